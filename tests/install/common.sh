# Shared by the install tests: checks on an installed tree ROOT/PREFIX.
fail() { echo "FAIL $*" >&2; exit 1; }

# The emoji pictures every layout names, one name a line.
emoji_names() { grep -rhoE 'emoji:[A-Za-z0-9_.-]+' "$1" --include='*.json' | sed 's/^emoji://' | sort -u; }

# Checks a list of installed paths (one a line, relative to the prefix, from stdin) for
# everything the game needs to run and to show up in a desktop's menus.
check_contents() {
  local assets=$1 listing
  listing=$(cat)
  has() { grep -qxF -- "$1" <<<"$listing" || fail "not installed: $1"; }
  has bin/bramble
  has share/applications/org.bramblemanor.BrambleManor.desktop
  has share/icons/hicolor/scalable/apps/org.bramblemanor.BrambleManor.svg
  has share/metainfo/org.bramblemanor.BrambleManor.metainfo.xml
  has share/bramble/emoji/LICENSE
  local f
  for f in CS FS HS beep1 grunge song1; do has "share/bramble/sounds/$f.wav"; done
  (cd "$assets" && find . -type f | sed 's|^\./||') | while read -r f; do
    has "share/bramble/assets/$f"
  done
  emoji_names "$assets" | while read -r name; do
    grep -qxE -- "share/bramble/emoji/(modern|flat)/$name\.svg" <<<"$listing" ||
      fail "emoji picture not installed: $name"
  done
}

# Runs the installed program from a folder that holds nothing of the game, with the
# repo's folders out of reach, and checks that it plays from its own data.
check_runs() {
  local prefix=$1 work
  work=$(mktemp -d)
  printf '%s\n' 'expect-screen 2' 'tap play_btn' 'expect-screen 3' 'quit' >"$work/play.script"
  (cd "$work" && "$prefix/bin/bramble" --verbose --seed 1 --host none --data-dir "$work/save" \
    --script play.script) >"$work/out" 2>"$work/err" || {
    cat "$work/out" "$work/err"
    fail "the installed game did not run"
  }
  grep -qF "assets from $prefix/share/bramble/assets" "$work/err" ||
    fail "the installed game read other assets: $(grep 'assets from' "$work/err")"
  grep -q 'first frame drawn' "$work/err" || fail "no frame drawn"
  if grep 'plays silently:' "$work/err"; then fail "the installed sounds were not found"; fi
  rm -rf "$work"
}
