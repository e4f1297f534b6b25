# shellcheck shell=bash
# Sourced by the smoke tests.

# Window names are UTF-8: xdotool matches them only in a UTF-8 locale, whatever the caller's.
export LC_ALL=C.UTF-8

# Runs the calling script again inside an Xvfb display of its own with a screen of
# SIZE (WxHxDEPTH), unless it already runs inside one. Xvfb listens only on the
# socket in this file system's /tmp: runs in containers or chroots that share the
# network never take one another's display.
run_inside_xvfb() { # size, the script's arguments
    local size=$1
    shift
    [ -n "${SMOKE_INSIDE_XVFB:-}" ] && return
    SMOKE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 $size -nolisten local" "$0" "$@"
}

# A scratch folder in `work`, holding an empty data folder: a developer's own slot
# bitmaps never change what runs.
make_work_folder() {
    work=$(mktemp -d)
    export XDG_DATA_HOME=$work/data
    mkdir "$XDG_DATA_HOME"
}
