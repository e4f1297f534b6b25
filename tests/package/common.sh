# shellcheck shell=bash
# Sourced by the package tests.

# A missing tool skips the test (exit 77) on a developer's machine, but fails it
# in CI, where tools/install-deps --tests has installed everything.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null && continue
        echo "$tool is missing: install the packages of tools/install-deps --tests"
        [ -n "${CI:-}" ] && exit 1
        exit 77
    done
}

# The window icon's size and the sizes drawn anew for the desktop's menus.
icon_sizes=(32 48 64 128 256)

# Packs the build with cpack in the folder FOLDER/out and prints the path of
# the one package it writes.
pack_deb() { # cpack command, cpack config, folder
    "$1" --config "$2" -B "$3/out" >"$3/cpack.log" 2>&1 || { cat "$3/cpack.log" >&2; exit 1; }
    local debs=("$3"/out/*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        echo "cpack wrote no single package" >&2
        exit 1
    fi
    echo "${debs[0]}"
}

# Where the command that starts the game and the program beside its slot
# bitmaps are installed, under the prefix.
launcher_dir=games
program_dir=lib/games/brannovik

# The files an installation puts under its prefix.
installed_files() { # app id
    echo "$launcher_dir/brannovik"
    echo $program_dir/brannovik
    echo $program_dir/brannovik-setformats.so
    echo $program_dir/11.bmp
    echo $program_dir/21.bmp
    echo $program_dir/31.bmp
    echo "share/applications/$1.desktop"
    echo "share/metainfo/$1.metainfo.xml"
    echo share/man/man6/brannovik.6.gz
    echo share/brannovik/examples/questions.csv
    echo share/doc/brannovik/changelog.gz
    echo share/doc/brannovik/copyright
    local size
    for size in "${icon_sizes[@]}"; do
        echo "share/icons/hicolor/${size}x${size}/apps/$1.png"
    done
}
