#!/usr/bin/env bash
# `cmake --install` to a prefix: every file in its usual place, valid desktop metadata,
# and the installed game runs from any folder. Usage: install_test.sh BUILD ASSETS
set -euo pipefail
build=$1 assets=$2
. "$(dirname "$0")/common.sh"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
(cd "$prefix" && find . -type f | sed 's|^\./||') | check_contents "$assets"
desktop-file-validate "$prefix/share/applications/org.bramblemanor.BrambleManor.desktop" ||
  fail "the .desktop file is not valid"
appstreamcli validate --no-net "$prefix/share/metainfo/org.bramblemanor.BrambleManor.metainfo.xml" ||
  fail "the AppStream metadata is not valid"
check_runs "$prefix"
echo "ok installed to a prefix and ran from another folder"
