# shellcheck shell=bash
# Configures and builds the project with a preset of CMakePresets.json.

# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$ROOT/scripts/lib/packages.sh"
source "$ROOT/scripts/lib/dependencies.sh"

# configure_project PRESET
configure_project() {
    need_build_packages
    need_dependencies
    [[ -f $BUILD/$1/build.ninja ]] ||
        step "configure-$1" "Configuring the $1 build" cmake -S "$ROOT" --preset "$1"
}

# build_project PRESET [TARGET...]
build_project() {
    configure_project "$1"
    step "build-$1" "Making the $1 build" cmake --build "$BUILD/$1" -- "${@:2}"
}
