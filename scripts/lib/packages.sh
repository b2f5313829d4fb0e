# shellcheck shell=bash
# The Debian packages that the project needs.

BUILD_PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-tools libwine-dev cmake ninja-build dpkg-dev
    icu-devtools googletest nlohmann-json3-dev)
RUN_PACKAGES=(wine wine64 fonts-wine fonts-liberation xvfb xauth)

install_packages() {
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
    # One unreachable third-party source must not stop us; if ours is down, the install says so.
    "${as_root[@]}" apt-get update || true
    "${as_root[@]}" apt-get install -y --no-install-recommends "$@"
}

# need_packages PACKAGE...: installs those that are missing.
need_packages() {
    local package missing=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} == 0)) || step packages "Installing ${missing[*]}" install_packages "${missing[@]}"
}

need_build_packages() { need_packages "${BUILD_PACKAGES[@]}"; }
need_run_packages() { need_packages "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"; }
