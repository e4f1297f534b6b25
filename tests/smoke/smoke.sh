#!/usr/bin/env bash
# End-to-end: the real program in a real window under Xvfb, played with the
# keyboard alone. The rules window comes up, Tab, Tab and Enter press Start,
# question 1's banner reaches the screen as the off-screen render draws it, an
# answer key is taken, the game ends, the credits roll and Ctrl+N starts the
# next game, and Alt+F4 ends the program cleanly.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"

program=$1
golden_dir=$2
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: skipped"; exit 77; }

run_inside_xvfb 1280x1024x24 "$@"

make_work_folder
"$program" >"$work/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT


rules=$(find_window 'ПРАВИЛА ИГРЫ')
main=$(find_window '^Бранновик\?$')
geometry=$(xdotool getwindowgeometry "$main" | sed -n 's/ *Geometry: //p')
[ "$geometry" = "777x570" ] || { echo "main window is $geometry, not 777x570"; exit 1; }

# The start scene above the rules window.
import -window "$main" "$work/start.png"
same_as_golden 777x115+0+0 "$work/start.png" start-scene

shot() { import -window "$main" "$work/$1.png"; }

# Keys from here on go to whatever window the desktop gives them: no clicks.
xdotool windowfocus --sync "$rules"
# Tab goes round the two buttons only: Start, Exit, Start.
xdotool key Tab Tab Return
# The banner shows 1500 ms after Start and answer D 4500 ms later.
banner=281x36+520+32
sleep 1.4
wait_until_like_golden "$banner" question-1 banner
sleep 5
shot question
answers=777x98+0+472
slot_a=417x49+0+472

# Alt+A is no answer; a plain A is taken by the main window without a click.
xdotool key alt+a
sleep 0.5
shot after-alt
same_region "$answers" "$work/question.png" "$work/after-alt.png" || { echo "Alt+A answered"; exit 1; }
# Ctrl+Alt+F first, so that a right answer leads to question 15 and the game ends soon.
xdotool key ctrl+alt+f a
sleep 0.3
shot chosen
same_region "$slot_a" "$work/question.png" "$work/chosen.png" && { echo "the answer key was not taken"; exit 1; }

# The final screen shows the light-burst strip; keys typed meanwhile answer question 15.
strip=777x14+0+448
convert "$golden_dir/lost-screen.png" "$work/lost.png"
for _ in $(seq 1 80); do
    shot now
    same_region "$strip" "$work/now.png" "$work/lost.png" && break
    xdotool key a
    sleep 0.5
done
same_region "$strip" "$work/now.png" "$work/lost.png" || { echo "no final screen"; exit 1; }
cp "$work/now.png" "$work/final.png"

# The first slide comes 4444 ms after the final screen, and Ctrl+N works from
# then on; the prompt blinks by 5394 ms. Look for five seconds at least: after a
# won game the background changes every 500 ms, which alone changes both areas.
# The screenshot of the final screen may precede its last repaint, so wait
# until both areas have changed rather than for one and then the other.
prompt=385x25+376+416
slide=449x41+312+104
polls=0
for polls in $(seq 1 60); do
    sleep 0.2
    shot slide
    [ "$polls" -ge 25 ] || continue
    same_region "$prompt" "$work/final.png" "$work/slide.png" ||
        same_region "$slide" "$work/final.png" "$work/slide.png" || break
done
same_region "$prompt" "$work/final.png" "$work/slide.png" && { echo "no prompt after $polls looks"; exit 1; }
same_region "$slide" "$work/final.png" "$work/slide.png" && { echo "no credits slide after $polls looks"; exit 1; }

# Ctrl+N starts the next game at question 1.
xdotool key ctrl+n
wait_until_like_golden "$banner" question-1 new-game

kill -0 $pid || { echo "the program ended early"; cat "$work/program.log"; exit 1; }

# Alt+F4 during the presentation ends the program once the presentation is over:
# exit code 0 and not a word (a sanitizer build would report leaks here).
xdotool key alt+F4
(sleep 10 && kill $pid 2>/dev/null) &
watchdog=$!
status=0
wait $pid || status=$?
kill $watchdog 2>/dev/null || true
[ "$status" = 0 ] || { echo "the program ended with $status (143: Alt+F4 did not end it)"; cat "$work/program.log"; exit 1; }
[ -s "$work/program.log" ] && { echo "the program said:"; cat "$work/program.log"; exit 1; }
echo "rules window by Tab and Enter, question 1, an answer without a click, the final screen, a credits slide, the prompt, Ctrl+N and Alt+F4 seen on the real screen"
