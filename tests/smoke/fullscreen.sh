#!/usr/bin/env bash
# End-to-end full screen under a window manager (openbox, under Xvfb at
# 1920 x 1080): started with --fullscreen, the rules window comes up scaled and
# centred; question 1 fills the screen as the off-screen render of the full
# screen draws it; a click on the black border does nothing and a click on
# answer C's slot where the screen shows it chooses C. Then, in a window, F11
# fills the screen and Esc brings back the window at its exact place and size,
# drawn as before.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"

program=$1
golden_dir=$2
for tool in xvfb-run openbox xprop xwininfo xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: skipped"; exit 77; }
done

run_inside_xvfb 1920x1080x24 "$@"

make_work_folder
pid=""
wm=""
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$work"' EXIT
start_openbox

fail() { echo "$1"; exit 1; }
client_geometry() { # x y width height of a window's client area
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
# Screenshots of `shown`: the whole screen, or the main window's client area.
shown=root
shot() { import -window "$shown" "$work/$1.png"; }
# Waits up to 5 s for the window manager to give a window that place and size.
wait_for_geometry() { # window, "x y width height"
    for _ in $(seq 1 50); do
        [ "$(client_geometry "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# The screens by name: Xvfb calls its one screen "screen"; the off-screen
# platform, given a list, has two.
[ "$("$program" --screen list)" = "screen 1920x1080" ] || fail "--screen list: $("$program" --screen list)"
# Standard error is no terminal here, as when started from the desktop: the
# refusal comes in an error box too.
"$program" --screen HDMI-9 2>"$work/refusal.txt" &
pid=$!
box=$(find_window '^Бранновик$')
xdotool windowfocus --sync "$box" key Return
status=0
wait $pid || status=$?
[ "$status" = 2 ] || fail "--screen HDMI-9 ended with $status"
grep -qx "brannovik: нет экрана «HDMI-9»; экраны: «screen»" "$work/refusal.txt" ||
    fail "--screen HDMI-9 said: $(cat "$work/refusal.txt")"
cat >"$work/screens.json" <<'SCREENS'
{"screens": [{"name": "HDMI-1", "x": 0, "y": 0, "width": 1920, "height": 1080},
             {"name": "VGA-2", "x": 1920, "y": 0, "width": 1024, "height": 768}]}
SCREENS
listed=$("$program" --screen list -platform "offscreen:configfile=$work/screens.json" 2>/dev/null)
[ "$listed" = $'HDMI-1 1920x1080\nVGA-2 1024x768' ] || fail "--screen list on two screens: $listed"

# Full screen at 1920 x 1080: the scene at 1080/570, from x 224 to 1696.
"$program" --fullscreen >"$work/program.log" 2>&1 &
pid=$!
rules=$(find_window 'ПРАВИЛА ИГРЫ')
main=$(find_window '^Бранновик\?$')
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "the window manager was not asked for full screen"
[ "$(client_geometry "$main")" = "0 0 1920 1080" ] || fail "full screen covers $(client_geometry "$main")"

# The rules window at the same scale, its frame centred over the scene.
read -r rx ry rwidth rheight <<<"$(client_geometry "$rules")"
[ "$rwidth x $rheight" = "1063 x 621" ] || fail "the rules window is $rwidth x $rheight, not 1063 x 621"
top=$(xprop -id "$rules" _NET_FRAME_EXTENTS | sed 's/.*= //' | cut -d, -f3 | tr -d ' ')
[ "$rx" = $(((1920 - 1063) / 2)) ] || fail "the rules window is at x $rx, not centred"
centre=$((ry - top + (rheight + top) / 2))
((centre >= 539 && centre <= 541)) || fail "the rules window's frame is not centred: client top $ry, title bar $top"
sleep 0.5
shot rules
convert "$work/rules.png" -crop "1063x621+$rx+$ry" +repage "$work/rules-window.png"
same_as_golden 1063x621+0+0 "$work/rules-window.png" rules-window-1920x1080

xdotool windowfocus --sync "$rules"
xdotool key Return
# The banner, the black borders and the answers' frames and letters as the
# full-screen golden image has them, once answer D is out (6 s after Start).
sleep 6
wait_until_like_golden 532x68+1209+61 question-1-1920x1080 question
for area in 224x1080+0+0 224x1080+1696+0 80x170+224+910 80x170+960+910; do
    same_as_golden "$area" "$work/question.png" question-1-1920x1080
done

# A click on the black border left of answer C does nothing; one on C's slot chooses C.
slot_a=790x70+224+894
slot_c=790x93+224+970
xdotool mousemove 100 1015 click 1
sleep 0.6
shot border
same_region 1472x186+224+894 "$work/question.png" "$work/border.png" || fail "a click on the border answered"
xdotool mousemove 603 1015 click 1
sleep 0.2
shot chosen
same_region "$slot_c" "$work/question.png" "$work/chosen.png" && fail "a click on answer C's slot did not choose it"
same_region "$slot_a" "$work/question.png" "$work/chosen.png" || fail "a click on answer C's slot changed answer A's"

kill $pid
wait $pid 2>/dev/null || true

# In a window, F11 and Esc.
"$program" >"$work/program.log" 2>&1 &
pid=$!
rules=$(find_window 'ПРАВИЛА ИГРЫ')
main=$(find_window '^Бранновик\?$')
xdotool windowfocus --sync "$rules"
xdotool key Return
windowed=$(client_geometry "$main")
shown=$main
sleep 6
wait_until_like_golden 281x36+520+32 question-1 windowed >/dev/null || fail "question 1 did not show in the window"
xdotool windowfocus --sync "$main"
xdotool key F11
wait_for_geometry "$main" "0 0 1920 1080" || fail "F11 did not fill the screen: $(client_geometry "$main")"
shown=root
wait_until_like_golden 532x68+1209+61 question-1-1920x1080 full >/dev/null || fail "F11: the scene is not scaled"
xdotool key Escape
wait_for_geometry "$main" "$windowed" || fail "Esc gave back $(client_geometry "$main"), not $windowed"
xprop -id "$main" WM_NORMAL_HINTS | grep -q 'program specified minimum size: 777 by 570' ||
    fail "Esc: the window's fixed size did not come back: $(xprop -id "$main" WM_NORMAL_HINTS)"
shown=$main
sleep 0.5
shot back
same_region 777x570+0+0 "$work/windowed.png" "$work/back.png" || fail "back in the window, the scene is not drawn as before"
echo "full screen: the rules window scaled and centred, question 1 as its golden image, clicks on the border and on answer C; F11 and Esc back to the window's place and size"
