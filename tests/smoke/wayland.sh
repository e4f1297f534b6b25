#!/usr/bin/env bash
# End-to-end on Wayland: the real program on Qt's Wayland platform under weston,
# whose X11 back end runs inside Xvfb so that xdotool's keys reach weston and
# weston hands them to the focused window. The protocol log shows the rules
# window as a child of the main window; on screen the rules window has no title
# bar and the main window has Qt's, with its close box at the right; Enter
# starts the game, an answer key is taken without a click, and the close box
# ends the program.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"

program=$1
golden_dir=$2
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: skipped"; exit 77; }
for tool in weston weston-debug xdotool convert compare import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }
done

run_inside_xvfb 1280x1024x24 "$@"

make_work_folder
pid=""
weston=""
trap 'kill $pid $weston 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
    report_weston_failure "$1"
    exit 1
}

start_weston brannovik-smoke "" --width=1200 --height=900
for _ in $(seq 1 100); do
    output=$(weston_window "")
    [ -n "$output" ] && break
    sleep 0.1
done
[ -n "$output" ] || fail "weston's window did not come up"
wait_for_weston_socket || fail "weston's socket did not come up"
# Keys go to weston's window; the pointer rests in the output's far corner, off every title bar.
xdotool windowfocus --sync "$output"
xdotool mousemove --window "$output" 1199 899

# In the sanitizer build, libwayland-client's own arrays are still held at exit,
# after Qt has unloaded its Wayland plugin, so the report names no module that a
# suppression could match: leaks are not looked for in this one run.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" >"$work/program.log" 2>&1 &
pid=$!

# Where weston shows the window titled $1: its surface's corners, then those of
# its opaque part (the client area; the whole surface when it is fully opaque).
# Nothing while the window is not shown, or not drawn yet.
place_of() {
    weston-debug scene-graph 2>/dev/null | awk -v title="top-level window '$1' of" '
        index($0, title) { found = 1; next }
        found && /position:|opaque/ {
            line = $0
            gsub(/->/, " ", line)
            gsub(/[][(),:]/, " ", line)
            split(line, f, " ")
            if (line ~ /not opaque/) exit
            if (line ~ /fully/) { print surface, surface; exit }
            if (line ~ /position/) { surface = f[2] " " f[3] " " f[4] " " f[5]; next }
            print surface, f[2], f[3], f[4], f[5]; exit
        }'
}
rules_title='Бранновик? [ПРАВИЛА ИГРЫ]'
main_title='Бранновик?'
read -r rx ry rx2 ry2 _ <<<"$(wait_for_place "$rules_title")" || fail "no rules window"
read -r mx my mx2 my2 cx cy cx2 cy2 <<<"$(wait_for_place "$main_title")" || fail "no main window"

# The compositor knows the rules window belongs to the main window.
toplevel_titled() { grep -F ".set_title(\"$1\")" "$work/program.log" | head -n 1 | sed 's/.*-> \(xdg_toplevel@[0-9]*\).*/\1/'; }
rules_toplevel=$(toplevel_titled "$rules_title")
main_toplevel=$(toplevel_titled "$main_title")
[ -n "$rules_toplevel" ] || fail "the protocol log names no toplevel for the rules window"
[ -n "$main_toplevel" ] || fail "the protocol log names no toplevel for the main window"
grep -qF -- "-> $rules_toplevel.set_parent($main_toplevel)" "$work/program.log" ||
    fail "no set_parent of the rules window ($rules_toplevel) to the main window ($main_toplevel)"

# Frames. The rules window is its client area alone; the main window's surface
# adds Qt's title bar above its 777 x 570 client area, and a thin border.
[ "$((rx2 - rx))x$((ry2 - ry))" = 561x328 ] || fail "the rules window is $((rx2 - rx))x$((ry2 - ry)), not 561x328"
[ "$((cx2 - cx))x$((cy2 - cy))" = 777x570 ] || fail "the main window's client area is $((cx2 - cx))x$((cy2 - cy))"
title=$((cy - my))
border=$((cx - mx))
((title >= 20 && title <= 40)) || fail "the main window's title bar is $title pixels high"
((border <= 8 && mx2 - cx2 == border && my2 - cy2 == border)) || fail "the main window's border: $mx $my $mx2 $my2"

shot() { import -window root "$work/$1.png"; }
crop() { convert "$work/$1.png" -crop "$2" +repage "$work/$3.png"; }
mean() { convert "$work/$1.png" -format "%[fx:$2]" info:; }
differing() { compare -metric AE -fuzz 10% "$work/$1.png" "$2" null: 2>&1 || true; }
# Same pixels as the off-screen render of the golden image: at most a few differ.
like_golden() { # screenshot, golden name, area in the golden, its left and top on screen
    local area=$3 size=${3%%+*} offset=${3#*+}
    convert "$golden_dir/$2.png" -crop "$area" +repage "$work/expected.png"
    crop "$1" "$size+$(($4 + ${offset%%+*}))+$(($5 + ${offset#*+}))" seen
    [ "$(differing seen "$work/expected.png")" -le 50 ]
}

# The rules window drawn: the golden rules window from its surface's first row
# (no title bar pushes it down), above the buttons, which are the desktop style's.
rules_drawn=""
for _ in $(seq 1 50); do
    shot rules
    like_golden rules rules-window 561x270+0+0 "$rx" "$ry" && { rules_drawn=1; break; }
    sleep 0.2
done
[ -n "$rules_drawn" ] || fail "the rules window does not show the rules from its top row: $(differing seen "$work/expected.png") pixels differ"

# Enter presses Start, which has the focus: the rules window goes, and 1500 ms
# later question 1's banner shows in the main window.
xdotool key Return
banner_shown=""
for _ in $(seq 1 50); do
    shot banner
    like_golden banner question-1 257x36+520+32 "$cx" "$cy" && { banner_shown=1; break; }
    sleep 0.2
done
[ -n "$banner_shown" ] || fail "Enter did not start the game: the banner differs in $(differing seen "$work/expected.png") pixels"
[ -z "$(place_of "$rules_title")" ] || fail "the rules window is still there"

# The main window's title bar, now the active one: a light band as wide as the
# window, whose right end holds the buttons (dark marks).
band_width=$((mx2 - mx))
crop banner "${band_width}x$((title - 2))+$mx+$((my + 1))" band
[ "$(mean band 'mean>0.7')" = 1 ] || fail "no light title bar above the main window"
crop banner "40x$((title - 2))+$((mx2 - border - 40))+$((my + 1))" buttons
[ "$(mean buttons 'minima.intensity<0.6')" = 1 ] || fail "no close box at the right end of the main window's title bar"

# An answer key typed during the presentation waits for it and is taken: slot A
# turns from dark to the orange of a chosen answer, and the game goes on past
# question 1 (its banner goes). A busy machine may take its screenshots too
# slowly to catch the orange, but never misses the game moving on.
xdotool key a
taken=""
for _ in $(seq 1 75); do
    shot answer
    crop answer "417x49+$cx+$((cy + 472))" slot
    [ "$(mean slot 'mean.r>0.4')" = 1 ] && { taken=1; break; }
    like_golden answer question-1 257x36+520+32 "$cx" "$cy" || { taken=1; break; }
    sleep 0.2
done
[ -n "$taken" ] || fail "the answer key was not taken"

# The close box ends the program once the running chain is over: exit code 0
# and not a word besides the protocol log.
# Weston's X11 output follows the pointer from the moment it enters the output: the pointer
# leaves the output and comes back, so that weston has it even if it was resting there before
# weston listened. The click comes once the main window has it.
entered=""
for _ in $(seq 1 10); do
    xdotool mousemove 1270 1010
    sleep 0.1
    xdotool mousemove --window "$output" $((mx2 - border - 12)) $((my + title / 2))
    sleep 0.2
    grep -q 'wl_pointer@[0-9]*\.enter' "$work/program.log" && { entered=1; break; }
done
[ -n "$entered" ] || fail "the pointer never entered the main window"
xdotool click 1
timeout 30 tail --pid="$pid" -f /dev/null || fail "the close box did not end the program"
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with $status"
grep -v '^\[' "$work/program.log" && fail "the program said the lines above"
echo "under weston: the rules window a child of the main window, without a title bar; the main window's title bar and close box; Enter, an answer key and the close box"
