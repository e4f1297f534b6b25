#!/usr/bin/env bash
# End-to-end under a real window manager (openbox, under Xvfb): the hints each
# window gives the window manager (type, Motif functions and decorations,
# class, icon), what openbox makes of them, and where the frames land: centred
# by the outer frame, and on a screen too low for the main window's frame, its
# title bar at the top edge, not above it. Then the rules window closed by the
# window manager leaves a main window that still closes, and the error box
# carries the icon too.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"

program=$1
app_id=$2
for tool in xvfb-run openbox xprop xwininfo xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: skipped"; exit 77; }
done

run_inside_xvfb 1024x590x24 "$@"

make_work_folder
pid=""
wm=""
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$work"' EXIT
start_openbox

# A copy beside no slot bitmaps: the first question cannot load its slots and
# the error box comes up.
cp "$program" "$work/brannovik"
start() {
    "$work/brannovik" >"$work/program.log" 2>&1 &
    pid=$!
}
fail() { echo "$1"; exit 1; }

# One number of a property that xprop prints as a list: property, window, index.
field() { xprop -id "$2" "$1" | sed 's/^[^=]*= //' | tr -d ' ' | cut -d, -f"$3"; }
has() { xprop -id "$2" "$1" | grep -q -- "$3"; }

# Motif hints: flags (1 functions, 2 decorations), functions (1 all, 8 minimise,
# 16 maximise, 32 close), decorations (1 all, 8 title, 32 minimise, 64 maximise).
check_motif() { # window, name, functions wanted, functions refused
    local flags functions
    flags=$(field _MOTIF_WM_HINTS "$1" 1)
    functions=$(field _MOTIF_WM_HINTS "$1" 2)
    ((flags & 1)) || fail "$2: the Motif hints leave its functions open"
    ((functions & $4)) && fail "$2: the Motif hints offer functions $((functions & $4))"
    ((functions & $3)) || [ "$3" = 0 ] || fail "$2: the Motif hints lack functions $3"
    if ((flags & 2)); then
        local decorations
        decorations=$(field _MOTIF_WM_HINTS "$1" 3)
        ((decorations & (1 | 32 | 64))) && fail "$2: the Motif hints ask for buttons it has not: $decorations"
    fi
    return 0
}

check_identity() { # window, name
    has WM_CLASS "$1" "\"brannovik\", \"$app_id\"" || fail "$2: WM_CLASS is $(xprop -id "$1" WM_CLASS)"
    has _NET_WM_ICON "$1" 'Icon (32 x 32)' || fail "$2 carries no 32 x 32 icon"
}

# Top-left corner of a window's frame, from its client area and the frame openbox gave it.
frame_origin() {
    local x y
    x=$(xwininfo -id "$1" | sed -n 's/ *Absolute upper-left X: *//p')
    y=$(xwininfo -id "$1" | sed -n 's/ *Absolute upper-left Y: *//p')
    echo "$((x - $(field _NET_FRAME_EXTENTS "$1" 1))) $((y - $(field _NET_FRAME_EXTENTS "$1" 3)))"
}
frame_size() {
    echo "$(($2 + $(field _NET_FRAME_EXTENTS "$1" 1) + $(field _NET_FRAME_EXTENTS "$1" 2))) \
$(($3 + $(field _NET_FRAME_EXTENTS "$1" 3) + $(field _NET_FRAME_EXTENTS "$1" 4)))"
}

start
rules=$(find_window 'ПРАВИЛА ИГРЫ')
main=$(find_window '^Бранновик\?$')

[ "$(xprop -id "$main" _NET_WM_WINDOW_TYPE)" = "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL" ] ||
    fail "main window: $(xprop -id "$main" _NET_WM_WINDOW_TYPE)"
has _NET_WM_WINDOW_TYPE "$rules" '= _NET_WM_WINDOW_TYPE_DIALOG' ||
    fail "rules window: $(xprop -id "$rules" _NET_WM_WINDOW_TYPE)"
check_motif "$main" "main window" 32 $((1 | 8 | 16))
check_motif "$rules" "rules window" 0 $((1 | 8 | 16 | 32))
check_identity "$main" "main window"
check_identity "$rules" "rules window"

# Openbox gives either window no maximise box and no resizing (both have a fixed
# size); it keeps minimise and close on every titled window whatever the hints say.
for window in "$main" "$rules"; do
    has _NET_WM_ALLOWED_ACTIONS "$window" 'MAXIMIZE\|RESIZE' && fail "openbox lets $window be resized"
done

# 590 rows leave no room for the main window's frame: its title bar starts at the top edge.
read -r x y <<<"$(frame_origin "$main")"
read -r width height <<<"$(frame_size "$main" 777 570)"
[ "$y" = 0 ] || fail "the main window's frame top is at $y, not 0"
[ "$x" = $(((1024 - width) / 2)) ] || fail "the main window's frame left is at $x, not centred"
read -r rx ry <<<"$(frame_origin "$rules")"
read -r rwidth rheight <<<"$(frame_size "$rules" 561 328)"
[ "$rx $ry" = "$((x + (width - rwidth) / 2)) $((y + (height - rheight) / 2))" ] ||
    fail "the rules window's frame is at $rx $ry, not centred over the main window's frame at $x $y"

# Openbox still closes the rules window on Alt+F4: no game starts, and the main
# window stays and still closes, which ends the program cleanly.
xdotool windowfocus --sync "$rules"
xdotool key alt+F4
timeout 10 bash -c "while xwininfo -id $rules | grep -q IsViewable; do sleep 0.1; done" ||
    fail "the rules window did not close"
xdotool windowfocus --sync "$main"
xdotool key alt+F4
timeout 10 tail --pid="$pid" -f /dev/null || fail "the main window did not close after the rules window"
wait "$pid" || fail "the program ended with $?"

# The error box: the application's title as caption, and the icon.
start
rules=$(find_window 'ПРАВИЛА ИГРЫ')
xdotool windowfocus --sync "$rules"
xdotool key Return
box=$(find_window '^Бранновик$')
check_identity "$box" "error box"
xdotool windowfocus --sync "$box"
xdotool key Return
main=$(find_window '^Бранновик\?$')
xdotool windowfocus --sync "$main"
xdotool key alt+F4
timeout 10 tail --pid="$pid" -f /dev/null || fail "the main window did not close after the error box"
echo "hints, classes and icons of both windows and the error box, openbox's frames and their centring checked"
