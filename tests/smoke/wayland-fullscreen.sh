#!/usr/bin/env bash
# End-to-end full screen on Wayland, under weston with two outputs of different
# sizes (its X11 back end inside Xvfb): --screen list names both outputs as Qt's
# Wayland platform does; with --fullscreen --screen on the second output the
# protocol log shows the main window asking for full screen on that output's
# wl_output, weston's scene graph shows the main window covering exactly that
# output, and the rules window comes up at that output's scale. Enter on the
# rules window takes it away.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"

program=$1
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: skipped"; exit 77; }
for tool in weston weston-debug xdotool xwininfo; do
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

# Weston's X11 back end names its outputs X1, X2, ...; different sizes tell which one is filled.
first=X1
first_size=1024x768
second=X2
second_size=800x600
start_weston brannovik-smoke-fullscreen \
    "$(printf '[output]\nname=%s\nmode=%s\n[output]\nname=%s\nmode=%s' "$first" "$first_size" "$second" "$second_size")" \
    --output-count=2
for _ in $(seq 1 100); do
    output=$(weston_window "$second")
    [ -n "$output" ] && [ -n "$(weston_window "$first")" ] && break
    sleep 0.1
done
[ -n "$output" ] || fail "weston's windows did not come up"
wait_for_weston_socket || fail "weston's socket did not come up"
# Keys go to the second output's window. Weston opens a window on the output that
# holds the pointer: it rests in the second output's far corner.
xdotool windowfocus --sync "$output"
xdotool mousemove --window "$output" $((${second_size%x*} - 1)) $((${second_size#*x} - 1))

export QT_QPA_PLATFORM=wayland
listed=$(timeout 20 "$program" --screen list 2>"$work/list.err") || fail "--screen list failed"
[ "$listed" = "$first $first_size"$'\n'"$second $second_size" ] || fail "--screen list under weston: $listed"

WAYLAND_DEBUG=client "$program" --fullscreen --screen "$second" >"$work/program.log" 2>&1 &
pid=$!

scene_graph() { weston-debug scene-graph 2>/dev/null; }
# The corners of the scene graph's entry whose heading holds $1, unless it is not
# opaque: a window not drawn yet.
corners_of() {
    scene_graph | awk -v heading="$1" '
        index($0, heading) { found = 1; next }
        found && /position:/ { gsub(/->/, " "); gsub(/[^-0-9]+/, " "); corners = $1 " " $2 " " $3 " " $4; next }
        found { if (!/not opaque/) print corners; exit }'
}
output_area() { corners_of "($1):"; }
# Where weston shows the window titled $1 (not the black surface behind a full-screen one).
place_of() { corners_of ", top-level window '$1' of"; }
rules_title='Бранновик? [ПРАВИЛА ИГРЫ]'
main_title='Бранновик?'
# The rules window comes once the main window is shown.
rules_place=$(wait_for_place "$rules_title") || fail "no rules window"
main_place=$(wait_for_place "$main_title") || fail "no main window"
read -r rx ry rx2 ry2 <<<"$rules_place"
read -r mx my mx2 my2 <<<"$main_place"

# The protocol log ties the second output's name to its wl_output through its xdg_output.
log=$work/program.log
xdg_output=$(grep -m 1 -F ".name(\"$second\")" "$log" | sed -n 's/.* \(zxdg_output_v1@[0-9]*\)\.name.*/\1/p')
[ -n "$xdg_output" ] || fail "the protocol log names no xdg_output $second"
wl_output=$(grep -m 1 -F "get_xdg_output(new id $xdg_output, " "$log" | sed -n 's/.*, \(wl_output@[0-9]*\))$/\1/p')
[ -n "$wl_output" ] || fail "the protocol log ties $xdg_output to no wl_output"
main_toplevel=$(grep -m 1 -F ".set_title(\"$main_title\")" "$log" | sed -n 's/.*-> \(xdg_toplevel@[0-9]*\).*/\1/p')
[ -n "$main_toplevel" ] || fail "the protocol log names no toplevel for the main window"
asked=$(sed -n "s/.*-> $main_toplevel\.set_fullscreen(\(.*\))$/\1/p" "$log" | sort -u)
[ "$asked" = "$wl_output" ] ||
    fail "the main window ($main_toplevel) asked for full screen on '${asked//$'\n'/, }', not on $second ($wl_output)"

# The main window covers exactly the second output.
read -r ox oy ox2 oy2 <<<"$(output_area "$second")"
[ "$ox $oy $ox2 $oy2" = "$mx $my $mx2 $my2" ] ||
    fail "the main window covers $mx,$my-$mx2,$my2, not $second's $ox,$oy-$ox2,$oy2"

# The rules window at the scale the game's scene has on that output, each edge rounded.
read -r width height <<<"$(awk -v w=$((ox2 - ox)) -v h=$((oy2 - oy)) 'BEGIN {
    s = w / 777 < h / 570 ? w / 777 : h / 570
    printf "%d %d\n", 561 * s + 0.5, 328 * s + 0.5 }')"
off_by() { echo $(($1 > $2 ? $1 - $2 : $2 - $1)); }
(($(off_by $((rx2 - rx)) "$width") <= 1 && $(off_by $((ry2 - ry)) "$height") <= 1)) ||
    fail "the rules window is $((rx2 - rx))x$((ry2 - ry)), not ${width}x$height"

# Enter presses Start, which has the focus: the rules window goes, the game stays.
xdotool key Return
rules_gone=""
for _ in $(seq 1 50); do
    [ -z "$(place_of "$rules_title")" ] && [ -n "$(place_of "$main_title")" ] && { rules_gone=1; break; }
    sleep 0.2
done
[ -n "$rules_gone" ] || fail "Enter did not take the rules window away"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
echo "under weston with $first $first_size and $second $second_size: --screen list; full screen on $second asked of $wl_output and covering it; the rules window ${width}x$height; Enter"
