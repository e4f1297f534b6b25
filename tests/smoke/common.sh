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

# The first visible window whose name matches the pattern, within 20 s.
find_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

# Starts openbox (its process in `wm`) and returns once it manages the screen.
start_openbox() {
    openbox >"$work/openbox.log" 2>&1 &
    # shellcheck disable=SC2034 # the caller's trap ends it
    wm=$!
    for _ in $(seq 1 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && break
        sleep 0.1
    done
}

# Same pixels as the off-screen render in `golden_dir`: the compared area of a
# screenshot differs from the golden image in at most a few pixels.
same_as_golden() { # area, screenshot, golden name
    convert "$2" -crop "$1" +repage "$work/seen.png"
    # shellcheck disable=SC2154 # the caller's folder of golden images
    convert "$golden_dir/$3.png" -crop "$1" +repage "$work/expected.png"
    local differing
    differing=$(compare -metric AE -fuzz 10% "$work/seen.png" "$work/expected.png" null: 2>&1 || true)
    [ "$differing" -le 50 ] || { echo "$1 of the real window differs from $3 in $differing pixels"; return 1; }
}

# True when the area is the same in both images.
same_region() { # area, two images
    convert "$2" -crop "$1" +repage "$work/a.png"
    convert "$3" -crop "$1" +repage "$work/b.png"
    [ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)" = 0 ]
}

# Takes screenshots with the caller's `shot NAME` until the area matches the
# golden image, for up to 8 s: a loaded machine can draw a step a little
# after its instant.
wait_until_like_golden() { # area, golden name, screenshot name
    for _ in $(seq 1 80); do
        shot "$3"
        same_as_golden "$1" "$work/$3.png" "$2" >/dev/null && return 0
        sleep 0.1
    done
    echo "$3:"
    same_as_golden "$1" "$work/$3.png" "$2"
}

# Where weston shows the window titled $1, polled through the caller's
# `place_of TITLE` for up to 20 s.
wait_for_place() { # title
    local place=""
    for _ in $(seq 1 100); do
        place=$(place_of "$1")
        [ -n "$place" ] && { echo "$place"; return 0; }
        sleep 0.2
    done
    return 1
}

# Weston under the running Xvfb, on its X11 back end: a plain desktop of one
# colour, no panel, no lock, no on-screen keyboard, with the [output] sections
# given, and --debug for the scene graph, where weston tells where each window
# and output is. It and the program meet in a runtime folder and on a socket of
# their own. Its process is in `weston`.
start_weston() { # socket name, weston.ini's output sections, weston's own options...
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    export WAYLAND_DISPLAY=$1
    printf '%s\n' '[core]' 'idle-time=0' '[shell]' 'background-color=0xff203040' 'panel-position=none' \
        'locking=false' '[input-method]' 'path=' "$2" >"$work/weston.ini"
    shift 2
    weston --debug --config="$work/weston.ini" --backend=x11-backend.so --use-pixman \
        --socket="$WAYLAND_DISPLAY" "$@" >"$work/weston.log" 2>&1 &
    # shellcheck disable=SC2034 # the caller's trap ends it
    weston=$!
}

# The X11 window that shows weston's output $1 (any output without a name).
# shellcheck disable=SC2120 # called without a name where weston has one output
weston_window() { xwininfo -root -children | sed -n "s/^ *\(0x[0-9a-f]*\) \"Weston Compositor${1:+ - $1\"}.*/\1/p"; }

# Weston's socket is up, within 10 s.
wait_for_weston_socket() {
    timeout 10 bash -c "until [ -S '$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY' ]; do sleep 0.1; done"
}

# What a failure under weston prints: the reason, what the program said beside
# its protocol log, and weston's last lines.
report_weston_failure() {
    echo "$1"
    echo "--- the program said (besides the protocol log):"
    { grep -hv '^\[' "$work"/*.err "$work/program.log" 2>/dev/null || true; } | tail -n 20
    echo "--- weston said:"
    tail -n 20 "$work/weston.log"
}
