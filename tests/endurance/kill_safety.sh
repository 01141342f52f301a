#!/usr/bin/env bash
# SIGKILL and the save file. Usage: kill_safety.sh BRAMBLE KILL_AT_RENAME_LIB SCRIPT
#  1. killed right after a timed win, the best is already on disk;
#  2. killed between writing the new save and renaming it over the old one, the old save
#     is whole, and the next start clears the temporary file away.
set -uo pipefail
bramble=$1 kill_lib=$2 script=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL $*" >&2; ls -la "$data" >&2; exit 1; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
save="$data/Bramble_v4.json"
best() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get("score1"))' "$1" 2>/dev/null; }

# 1. A win, then SIGKILL as soon as its best is on disk, while the game plays on.
"$bramble" --seed 7 --host none --data-dir "$data" --script "$script" >"$data/out" 2>&1 &
pid=$!
for _ in $(seq 600); do
  [[ $(best "$save") == 19940 ]] && break
  sleep 0.05
done
kill -KILL "$pid" 2>/dev/null || fail "the game ended before it could be killed"
wait "$pid"
[[ $? -eq 137 ]] || fail "the game was not killed by SIGKILL"
[[ $(best "$save") == 19940 ]] || fail "the best of the win is not on disk: $(cat "$save")"

# 2. The next save write killed before its rename: the old save survives whole.
old=$(cat "$save")
ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD="$kill_lib" \
  "$bramble" --seed 7 --host none --data-dir "$data" --script "$script" >"$data/out" 2>&1
[[ $? -eq 137 ]] || fail "the game was not killed at its rename"
[[ $(cat "$save") == "$old" ]] || fail "the save changed: $(cat "$save")"
ls "$data"/Bramble_v4.json.tmp-* >/dev/null 2>&1 || fail "no temporary file: the kill came too early"
echo quit >"$data/quit.script"
"$bramble" --seed 7 --host none --data-dir "$data" --script "$data/quit.script" >/dev/null 2>&1 ||
  fail "the next start failed"
[[ $(cat "$save") == "$old" ]] || fail "the next start lost the save"
if ls "$data"/Bramble_v4.json.tmp-* >/dev/null 2>&1; then fail "the temporary file was left"; fi
echo "ok killed after a win and in the middle of a write: the save is whole"
