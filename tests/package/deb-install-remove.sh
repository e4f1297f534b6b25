#!/usr/bin/env bash
# Packs the build into a Debian package with cpack, and installs and removes it with
# dpkg in a scratch root, which holds its own package database so that the
# real system is never touched: the package names its section, its libraries
# and its files, every file is in place after installing and all are gone
# after removing.
set -euo pipefail

cpack_command=$1
cpack_config=$2
app_id=$3
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"
require_tools dpkg dpkg-deb dpkg-shlibdeps

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
deb=$(pack_deb "$cpack_command" "$cpack_config" "$work")

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = brannovik ] || { echo "package name is $(field Package)"; exit 1; }
[ "$(field Section)" = games ] || { echo "section is $(field Section)"; exit 1; }
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    field Depends | grep -q "\b$library\b" || { echo "Depends lacks $library: $(field Depends)"; exit 1; }
done

root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# dpkg looks for ldconfig and start-stop-daemon, which a user's PATH may lack.
run_dpkg() {
    PATH=$PATH:/usr/local/sbin:/usr/sbin:/sbin dpkg --root="$root" --log=/dev/null \
        --force-not-root --force-depends --force-script-chrootless "$@" >"$work/dpkg.log" 2>&1 ||
        { cat "$work/dpkg.log"; exit 1; }
}

package_status() { dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}' brannovik 2>/dev/null || true; }

run_dpkg --install "$deb"
[ "$(package_status)" = "install ok installed" ] || { echo "after installing, brannovik is $(package_status)"; exit 1; }
for file in $(installed_files "$app_id"); do
    [ -e "$root/usr/$file" ] || { echo "the package did not install /usr/$file"; exit 1; }
done

run_dpkg --remove brannovik
left=$(find "$root" \( -type f -o -type l \) ! -path "$root/var/lib/dpkg/*")
[ -z "$left" ] || { echo "left after removing: $left"; exit 1; }
status=$(package_status)
[[ "$status" != *" installed" ]] || { echo "brannovik is still $status"; exit 1; }
