# shellcheck shell=bash
# Builds ICU and Xerces-C for Windows from Debian's source packages, into build/deps.

DEPS=$BUILD/deps
DEPS_WORK=$BUILD/deps-work

# Prints the machine's own package sources for Debian's "main", as source-package entries.
# The security suite is left out: mirrors may lack its source files, and point releases take its fixes in.
debian_source_entries() {
    # shellcheck disable=SC2016  # apt expands these
    apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
        'Identifier: Packages' |
        awk '$2 ~ /^(bookworm|stable|oldstable)$/ && $3 == "main" { print "deb-src", $0 }' | sort -u
}

# Source indexes are usually switched off, so they go into an apt state of our own.
fetch_sources() {
    local state=$DEPS_WORK/apt
    mkdir -p "$state"/{lists/partial,cache,parts}
    debian_source_entries >"$state/sources.list"
    local apt=(apt-get -o "Dir::Etc::SourceList=$state/sources.list" -o "Dir::Etc::SourceParts=$state/parts"
        -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache" -o Acquire::Retries=3)
    "${apt[@]}" update || true # a vendor's source without source packages is no reason to stop
    cd "$DEPS_WORK" || return
    "${apt[@]}" source icu xerces-c
    mv icu-*/ icu
    mv xerces-c-*/ xerces-c
}

# cross_install SOURCE BINARY OPTION...
cross_install() {
    cmake -S "$1" -B "$2" -G Ninja --toolchain "$ROOT/cmake/Toolchain.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$DEPS" "${@:3}"
    cmake --build "$2"
    cmake --install "$2" --strip
}

build_icu() {
    cross_install "$ROOT/cmake/icu" "$DEPS_WORK/icu-build" -DICU_ROOT="$DEPS_WORK/icu"
}

build_xerces() {
    # Only the library: not the samples, tests and documents.
    sed -i -E '/^add_subdirectory\((doc|tests|samples)\)/d' "$DEPS_WORK/xerces-c/CMakeLists.txt"
    cross_install "$DEPS_WORK/xerces-c" "$DEPS_WORK/xerces-c-build" -DBUILD_SHARED_LIBS=OFF -Dnetwork=OFF \
        -Dtranscoder=windows -Dmessage-loader=inmemory -Dmutex-manager=windows -Dxmlch-type=wchar_t
    install -D -m 644 -t "$DEPS/licenses/xerces-c" "$DEPS_WORK"/xerces-c/{LICENSE,NOTICE}
}

need_dependencies() {
    local recipe
    recipe=$(cat "${BASH_SOURCE[0]}" "$ROOT"/cmake/icu/* "$ROOT/cmake/Toolchain.cmake" | sha256sum)
    [[ $(cat "$DEPS/recipe" 2>/dev/null) != "$recipe" ]] || return 0
    rm -rf "$DEPS" "$DEPS_WORK"
    step sources "Fetching the sources of ICU and Xerces-C" fetch_sources
    step icu "Building ICU" build_icu
    step xerces "Building Xerces-C" build_xerces
    rm -rf "$DEPS_WORK"
    echo "$recipe" >"$DEPS/recipe"
}
