#!/usr/bin/env bash
# Packs the build into a Debian package with cpack and has lintian check it
# against Debian's policy: an error or a warning fails the test, and each is
# to be mended in the package, never hidden from lintian.
set -euo pipefail

cpack_command=$1
cpack_config=$2
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"
require_tools lintian dpkg-shlibdeps

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
deb=$(pack_deb "$cpack_command" "$cpack_config" "$work")
lintian --no-cfg --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; exit 1; }
