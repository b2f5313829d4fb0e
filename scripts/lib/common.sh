# shellcheck shell=bash
# Folders, logging and failure reports, shared by all scripts.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD=$ROOT/build
LOGS=$BUILD/logs
mkdir -p "$LOGS"

fail() {
    echo "error: $*" >&2
    exit 1
}

# step NAME DESCRIPTION COMMAND...
# Runs a command or function with its output in a log; a failure ends the script with one line.
step() {
    local log=$LOGS/$1.log description=$2 status
    shift 2
    echo "== $description"
    # Not "command || fail": the shell ignores errexit inside a function that is called that way.
    set +e
    (set -e; "$@") >"$log" 2>&1
    status=$?
    set -e
    ((status == 0)) || fail "$description failed; see $log"
}
