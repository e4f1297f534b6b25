#!/usr/bin/env bash
# End-to-end of the hall: the real program started with --hall and a vote of
# 5 s under openbox (Xvfb at 1600 x 1000) and two phones, headless chromiums,
# beside it. The QR code on the screen gives the page's address with the
# room's join key; one phone joins by it and follows the countdown. The other
# types the address and the six-digit room code (the program's trace says
# it, BRANNOVIK_HALL_TRACE). On question 1 neither votes, and the
# contestant's key waits out the vote; on question 2 the last vote ends the
# vote at once. The game then goes full screen, where the room's bars stay
# until the board covers the screen. The scenario itself is hall_browser.py.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"

program=$1
here=$(dirname "$0")
python=/usr/bin/python3
for tool in xvfb-run openbox xprop xwininfo xdotool import zbarimg /usr/bin/chromium /usr/bin/chromedriver; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: skipped"; exit 77; }
done
"$python" -c 'import selenium' 2>/dev/null || { echo "selenium is missing: skipped"; exit 77; }

run_inside_xvfb 1600x1000x24 "$@"

make_work_folder
shots=$work/shots
mkdir "$shots"
pid=""
wm=""
browser=""
passed=""
# The scenario runs in a process group of its own, so that chromedriver and
# chromium end with it however it ends. After a failure the screenshots stay
# for a look.
finish() {
    [ -z "$browser" ] || kill -- "-$browser" 2>/dev/null
    kill "$pid" "$wm" 2>/dev/null
    if [ -n "$passed" ]; then
        rm -rf "$work"
    else
        find "$work" -mindepth 1 -maxdepth 1 ! -name shots -exec rm -rf {} +
        echo "screenshots: $shots"
    fi
}
trap 'finish || true' EXIT
start_openbox

fail() {
    echo "$1"
    echo "--- the program said:"
    cat "$work/program.log"
    exit 1
}

BRANNOVIK_HALL_TRACE=1 "$program" --hall --hall-address 127.0.0.1 --hall-time 5 "$here/hall-set.csv" \
    >"$work/program.log" 2>&1 &
pid=$!
hall=$(find_window '^Бранновик — игра с залом$')
main=$(find_window '^Бранновик\?$')
rules=$(find_window 'ПРАВИЛА ИГРЫ')
[ -n "$hall" ] || fail "no hall window"
[ -n "$main" ] || fail "no main window"
[ -n "$rules" ] || fail "no rules window"

# On a screen this narrow the hall window stands at its right edge, a little
# over the main window, and the rules window is centred over the main one; X
# keeps no pixels of a covered part of a window. Side by side, each shows whole
# in the screenshots the scenario compares.
timeout 10 xdotool windowmove --sync "$main" 10 30 windowmove --sync "$rules" 10 650 \
    windowmove --sync "$hall" 1170 30 || fail "the windows did not move apart"

# The QR code, read off the whole screen once the hall window has drawn it.
address=""
SECONDS=0
while [ -z "$address" ] && [ "$SECONDS" -lt 15 ]; do
    import -window root "$shots/screen-qr.png"
    address=$(zbarimg --raw -q "$shots/screen-qr.png" 2>/dev/null) || sleep 0.2
done
[ -n "$address" ] || fail "no QR code on the screen: $shots/screen-qr.png"
[[ "$address" =~ ^http://127\.0\.0\.1:[0-9]+/\?key=[0-9a-f]{16}$ ]] ||
    fail "the QR code holds \"$address\", not http://127.0.0.1:PORT/?key=<16 hex digits>"
# The code typed by hand, as the trace gives it; the strip's golden images show it written.
code=$(sed -n 's/^hall room \([0-9]\{6\}\)$/\1/p' "$work/program.log")
[ -n "$code" ] || fail "the trace gives no six-digit room code"

# A second hall on the same port is refused before it opens any window of the
# game: one line and status 2, and, with standard error no terminal as when
# started from the desktop, an error box saying just that.
port=${address#http://127.0.0.1:}
port=${port%%/*}
"$program" --hall --hall-address 127.0.0.1 --hall-port "$port" 2>"$work/refusal.txt" &
second=$!
box=$(find_window '^Бранновик$')
[ -n "$box" ] || fail "no error box for a port that is taken"
[ "$(xdotool search --onlyvisible --name 'ПРАВИЛА ИГРЫ' | wc -l)" = 1 ] || fail "the refused game opened its rules window"
xdotool windowfocus --sync "$box" key Return
status=0
wait "$second" || status=$?
[ "$status" = 2 ] || fail "a hall on a port that is taken ended with $status"
grep -qx "brannovik: порт $port занят" "$work/refusal.txt" || fail "a taken port: $(cat "$work/refusal.txt")"

setsid "$python" -B "$here/hall_browser.py" "$address" "$code" "$main" "$rules" "$hall" "$shots" &
browser=$!
status=0
wait "$browser" || status=$?
browser=""
kill -0 "$pid" 2>/dev/null || fail "the program ended during the game"
[ "$status" = 0 ] || fail "the scenario failed"
passed=yes
echo "hall: QR code $address read off the screen; a phone joined by it and saw the countdown, another typed the code $code; the contestant's key waited out the 5 s vote; the last phone's vote ended the next one at once; the bars stayed until the board covered the full screen"
