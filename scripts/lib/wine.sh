# shellcheck shell=bash
# A Wine prefix and an X display of our own, both stopped when the script ends.

export WINEPREFIX=$BUILD/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
export LC_ALL=C.UTF-8 # Wine derives the code page and the number format from it

display_pid=

stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w
    if [[ -n $display_pid ]]; then
        kill "$display_pid" 2>/dev/null || true
        wait "$display_pid" || true
    fi
}

start_display() {
    local log=$LOGS/display.log number
    exec {ready}< <(exec Xvfb -displayfd 1 -screen 0 1440x1000x24 -nolisten tcp -noreset 2>"$log")
    display_pid=$!
    read -r -t 60 -u "$ready" number || fail "Starting the X display failed; see $log"
    export DISPLAY=:$number
}

create_prefix() {
    wineboot --init
    # A crash must end the program, not wait behind a dialog.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
    wineserver -w
    touch "$WINEPREFIX/complete"
}

# start_wine [--own-display]
start_wine() {
    # Runs in one checkout take turns: they share the prefix, and each one stops its server.
    exec {lock}>"$BUILD/wine.lock"
    flock "$lock"
    trap stop_wine EXIT
    [[ ${1-} != --own-display ]] || start_display
    [[ -f $WINEPREFIX/complete ]] || step wine "Creating the Wine prefix" create_prefix
    wineserver -p
    # Debian's Wine does not find its own fonts; without this one it draws caption buttons and ticks as letters.
    ln -sf /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # Starts Wine's services now; otherwise they inherit, and hold open, the first program's output.
    wineboot >"$LOGS/wineboot.log" 2>&1 || fail "Starting Wine failed; see $LOGS/wineboot.log"
    # Our own display has no window manager, and Wine would wait two seconds for one whenever a window closes.
    local managed=Y
    [[ -z $display_pid ]] || managed=N
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d $managed /f >>"$LOGS/wineboot.log" 2>&1
    # The same goes for the desktop, which the first window starts (rundll32 makes a hidden one). An idle
    # program keeps it from closing between two tests.
    # shellcheck disable=SC2034  # only held open
    exec {idle}> >(exec wine cmd >/dev/null 2>&1)
    wine rundll32 >>"$LOGS/wineboot.log" 2>&1
}

# Prints the name that a file has for Windows programs.
windows_path() {
    local path
    path=$(realpath -m -- "$1")
    echo "Z:${path//\//\\}"
}
