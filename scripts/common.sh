# shellcheck shell=bash
# Sourced by every script: strict mode, the project's root, and what several of them do.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# configure PRESET
configure() {
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure "$preset"
    cmake --build "$root/build/$preset" --parallel "$jobs" --target "${@:-all}" -- --quiet
}

# Keeps Wine quiet, and keeps it from offering downloads, adding menu entries to the user's desktop
# or starting a debugger on a crash.
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d"

# What a prefix is made by: Wine's version, and whether its 32-bit half is there, since a prefix made
# without that half never runs a 32-bit program.
wine_build() {
    wine --version 2>/dev/null
    [[ $(dpkg-query -W -f='${db:Status-Status}' wine32:i386 2>/dev/null) != installed ]] ||
        echo "with its 32-bit half"
}

# new_prefix FOLDER
# Making a Wine prefix is slow, so one is made once and the others share its program files.
new_prefix() {
    local template=$root/build/wine/template
    mkdir -p "$root/build/wine"
    (
        flock 9
        [[ $(cat "$template/version" 2>/dev/null) == "$(wine_build)" ]] && exit
        rm -rf "$template"
        env -u DISPLAY WINEPREFIX="$template" wineboot --init >"$template.log" 2>&1 9>&- ||
            fail "Wine could not make a prefix: $(cat "$template.log")"
        env WINEPREFIX="$template" wineserver --wait
        wine_build >"$template/version"
    ) 9>"$template.lock"

    cp -al "$template" "$1"
    (cd "$template" && cp --remove-destination --parents ./*.reg drive_c/windows/*.ini "$1")
}
