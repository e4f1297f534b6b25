#!/usr/bin/env bash
# Installs the build into a scratch folder as `cmake --install` does and checks
# what lands there: every file in its place, the launcher and the desktop
# entry's Exec leading to the program beside its slot bitmaps and handing it the
# file opened with it, the program reading a set through the launcher, the entry's Icon naming the installed icons, each of the
# size its folder names, desktop data that the desktop's own validators accept,
# the metainfo's launchable included, and a manual page of this version that
# renders without a warning.
set -euo pipefail

cmake_command=$1
build_dir=$2
app_id=$3
version=$4
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"
require_tools desktop-file-validate appstreamcli identify groff

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root "$cmake_command" --install "$build_dir" --prefix /usr >/dev/null
prefix=$root/usr

for file in $(installed_files "$app_id"); do
    [ -e "$prefix/$file" ] || { echo "not installed: /usr/$file"; exit 1; }
done

program=$prefix/$program_dir/brannovik
[ "$(readlink -f "$prefix/$launcher_dir/brannovik")" = "$program" ] || { echo "$launcher_dir/brannovik does not lead to $program"; exit 1; }
# Started through the launcher, the program finds the module of the set readers beside itself.
"$prefix/$launcher_dir/brannovik" --check "$prefix/share/brannovik/examples/questions.csv" >/dev/null ||
    { echo "the installed program does not read the example set"; exit 1; }
# Exec and TryExec name the launcher by its full path: they work without games/ on the path.
desktop_entry=$prefix/share/applications/$app_id.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop_entry")
for command in "${exec_line%% *}" "$(sed -n 's/^TryExec=//p' "$desktop_entry")"; do
    [ "$command" = "/usr/$launcher_dir/brannovik" ] || { echo "the desktop entry starts $command, not /usr/$launcher_dir/brannovik"; exit 1; }
done
[[ " $exec_line " == *" %f "* ]] || { echo "Exec=$exec_line does not pass on the file opened with it (%f)"; exit 1; }
# The action for a projector starts the same launcher full screen.
action=$(sed -n '/^\[Desktop Action fullscreen\]/,/^\[/p' "$desktop_entry")
grep -qx 'Name\[ru\]=Во весь экран' <<<"$action" || { echo "no action \"Во весь экран\": $action"; exit 1; }
grep -qx "Exec=/usr/$launcher_dir/brannovik --fullscreen %f" <<<"$action" || { echo "the full-screen action: $action"; exit 1; }
# The action for the room playing along from phones.
action=$(sed -n '/^\[Desktop Action hall\]/,/^\[/p' "$desktop_entry")
grep -qx 'Name\[ru\]=Игра с залом' <<<"$action" || { echo "no action \"Игра с залом\": $action"; exit 1; }
grep -qx "Exec=/usr/$launcher_dir/brannovik --hall %f" <<<"$action" || { echo "the hall's action: $action"; exit 1; }

icon_name=$(sed -n 's/^Icon=//p' "$desktop_entry")
for size in "${icon_sizes[@]}"; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon_name.png
    [ -f "$icon" ] || { echo "Icon=$icon_name has no ${size}x${size} picture"; exit 1; }
    drawn=$(identify -format '%wx%h' "$icon")
    [ "$drawn" = "${size}x${size}" ] || { echo "the ${size}x${size} icon is $drawn"; exit 1; }
done

report=$(desktop-file-validate "$desktop_entry" 2>&1) || true
[ -z "$report" ] || { echo "desktop-file-validate: $report"; exit 1; }
appstreamcli validate-tree --no-net --strict "$root"

manual=$prefix/share/man/man6/brannovik.6.gz
title=$(gzip -dc "$manual" | grep '^\.TH ')
[[ "$title" == *"\"brannovik $version\""* ]] || { echo "the manual page is not of version $version: $title"; exit 1; }
# -k passes the page through preconv, which reads its coding line.
report=$(gzip -dc "$manual" | groff -k -man -Tutf8 -ww -z 2>&1)
[ -z "$report" ] || { echo "groff on the manual page: $report"; exit 1; }
