#!/usr/bin/env bash
# End-to-end through a screen reader's ears: the real program under Xvfb on a
# private session bus with the at-spi2 bus, and an at-spi2 listener hearing the
# focus changes a reader speaks. Enter presses Start; the listener hears the
# question with its banner, then "A: ..." to "D: ..." as one focus change, and
# after an answer key the choice and the verdict. The rules window shows before
# Start and reports itself as not showing after it.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"

program=$1
listener=$(dirname "$0")/screen_reader_listener.py
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: skipped"; exit 77; }
command -v dbus-launch >/dev/null || { echo "dbus-launch is missing: install dbus-x11"; exit 1; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "the at-spi2 bus is missing: install at-spi2-core"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "pyatspi is missing: install python3-pyatspi"; exit 1; }

run_inside_xvfb 1280x1024x24 "$@"

make_work_folder

# A session bus of this run's own; it starts the at-spi2 bus when asked for it.
eval "$(dbus-launch --sh-syntax)"
pids=()
trap 'kill "${pids[@]}" "$DBUS_SESSION_BUS_PID" 2>/dev/null || true; rm -rf "$work"' EXIT

heard=$work/heard.txt
"$listener" focus 60 >"$heard" 2>"$work/listener.log" &
pids+=($!)
for _ in $(seq 1 100); do
    grep -qx listening "$heard" && break
    sleep 0.1
done
grep -qx listening "$heard" || { echo "the listener did not start:"; cat "$work/listener.log"; exit 1; }

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
pids+=($!)

rules_name='Бранновик? [ПРАВИЛА ИГРЫ]'
rules=$(find_window 'ПРАВИЛА ИГРЫ')

# Waits up to `$2` tenths of a second for a line of the listener's matching `$1`.
wait_to_hear() {
    for _ in $(seq 1 "$2"); do
        grep -qP "$1" "$heard" && return 0
        sleep 0.1
    done
    echo "not heard: $1; heard:"
    cat "$heard"
    exit 1
}

# The window and each of its children as "role<TAB>name<TAB>states".
rules_window() { "$listener" window "$rules_name"; }

# Before Start every part of the rules window shows: the check below sees states.
for _ in $(seq 1 50); do
    [ "$(rules_window | wc -l)" -ge 7 ] && break
    sleep 0.1
done
open=$(rules_window)
[ "$(grep -c $'\tshowing visible$' <<<"$open")" -ge 7 ] || { echo "the open rules window:"; echo "$open"; exit 1; }

# Keys from here on go to whatever window the desktop gives them: no clicks.
# Start has the focus, and the main window takes the keys after it.
xdotool windowfocus --sync "$rules"
xdotool key Return
wait_to_hear $'^object:state-changed:focused\t1\tA: .+ D: ' 150

# Closed, the rules window and everything in it show no more (or have left the tree).
closed=$(rules_window)
if grep -qP '\t(showing|visible)' <<<"$closed"; then
    echo "the closed rules window still shows:"
    echo "$closed"
    exit 1
fi

xdotool key a
wait_to_hear $'^object:state-changed:focused\t1\t(Верно|Неверно)' 100

# The announcements in order: the focus changes to an object, each pinned to
# both event types a reader speaks.
mapfile -t told < <(grep -oP $'^object:state-changed:focused\t1\t\\K.*' "$heard" | grep -A 3 -P '^1 ВОПРОС\. ')
expected=('^1 ВОПРОС\. .+' '^A: .+ B: .+ C: .+ D: .+' '^A: ' '^(Верно|Неверно\. Правильный ответ: [BCD]: .+)$')
[ ${#told[@]} = 4 ] || { echo "heard ${#told[@]} announcements from the question on:"; cat "$heard"; exit 1; }
for i in 0 1 2 3; do
    grep -qP "${expected[$i]}" <<<"${told[$i]}" || { echo "announcement $i is not ${expected[$i]}:"; cat "$heard"; exit 1; }
    grep -qxF $'focus:\t0\t'"${told[$i]}" "$heard" || { echo "no focus: event for ${told[$i]}"; cat "$heard"; exit 1; }
done
[[ ${told[1]} == "${told[2]}"* ]] || { echo "the choice \"${told[2]}\" is not answer A of \"${told[1]}\""; exit 1; }

echo "heard through at-spi2: \"${told[0]}\", then \"${told[1]}\", then \"${told[2]}\" and \"${told[3]}\"; the closed rules window does not show"
