#!/usr/bin/env bash
# End-to-end: the real program in a real window under Xvfb. The rules window
# comes up, Enter presses Start, and question 1's banner reaches the screen
# as the off-screen render draws it.
set -euo pipefail

program=$1
golden_dir=$2
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: skipped"; exit 77; }

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
    SMOKE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
"$program" >"$work/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT

find_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

rules=$(find_window 'ПРАВИЛА ИГРЫ')
main=$(find_window '^Бранновик\?$')
geometry=$(xdotool getwindowgeometry "$main" | sed -n 's/ *Geometry: //p')
[ "$geometry" = "777x570" ] || { echo "main window is $geometry, not 777x570"; exit 1; }

# Same pixels as the off-screen render: the compared area differs in at most a few pixels.
same_as_golden() { # area, screenshot, golden name
    convert "$2" -crop "$1" +repage "$work/seen.png"
    convert "$golden_dir/$3.png" -crop "$1" +repage "$work/expected.png"
    local differing
    differing=$(compare -metric AE -fuzz 10% "$work/seen.png" "$work/expected.png" null: 2>&1 || true)
    [ "$differing" -le 50 ] || { echo "$1 of the real window differs from $3 in $differing pixels"; return 1; }
}

# The start scene above the rules window.
import -window "$main" "$work/start.png"
same_as_golden 777x115+0+0 "$work/start.png" start-scene

xdotool windowfocus --sync "$rules"
xdotool key Return
# The banner shows 1500 ms after Start; the question follows 1000 ms later.
sleep 2.1
import -window "$main" "$work/screen.png"

same_as_golden 281x36+520+32 "$work/screen.png" question-1
kill -0 $pid || { echo "the program ended early"; cat "$work/program.log"; exit 1; }
echo "rules window, Enter and the first banner seen on the real screen"
