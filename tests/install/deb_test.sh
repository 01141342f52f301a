#!/usr/bin/env bash
# `cpack -G DEB`: the package carries the program, assets, sounds, the emoji pictures the
# game uses with their licence, and the desktop files; it declares its libraries; and its
# contents, unpacked anywhere, run. Usage: deb_test.sh BUILD ASSETS
set -euo pipefail
build=$1 assets=$2
. "$(dirname "$0")/common.sh"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"
  fail "cpack -G DEB failed"
}
deb=$(ls "$out"/*.deb)
# "./usr/share/x" -> "share/x", directories left out.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed -n 's|^\./usr/||p' | check_contents "$assets"

depends=$(dpkg-deb -f "$deb" Depends)
depended=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for lib in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 librsvg2-2 libcairo2 libstdc++6 \
  fonts-liberation fonts-paratype fonts-linuxlibertine; do
  grep -qxF "$lib" <<<"$depended" || fail "the package does not depend on $lib: $depends"
done

dpkg-deb -x "$deb" "$out/root"
check_runs "$out/root/usr"
echo "ok $(basename "$deb"): contents, dependencies, runs unpacked"
