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

# The files an installation puts under its prefix.
installed_files() { # app id
    echo bin/brannovik
    echo lib/brannovik/brannovik
    echo lib/brannovik/11.bmp
    echo lib/brannovik/21.bmp
    echo lib/brannovik/31.bmp
    echo "share/applications/$1.desktop"
    echo "share/metainfo/$1.metainfo.xml"
    local size
    for size in "${icon_sizes[@]}"; do
        echo "share/icons/hicolor/${size}x${size}/apps/$1.png"
    done
}
