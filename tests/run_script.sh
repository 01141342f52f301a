#!/bin/sh
# Runs one end-to-end script against the real program with a fresh save folder.
# Beside SCRIPT: NAME.save.json, if there, is the save file the run starts with; each line
# of NAME.after, if there, must appear in the save file the run leaves; NAME.kept, if there,
# asks that the starting save file be found kept aside, unchanged, as a .corrupt-* file.
# NAME.flags, if there, holds more flags for the program (say "--host none").
# The seed is fixed, so the rooms list their objects in the same order on every run.
set -u
bramble=$1
script=$2
base=${script%.script}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
if [ -f "$base.save.json" ]; then cp "$base.save.json" "$data/Bramble_v4.json"; fi
flags=""
if [ -f "$base.flags" ]; then flags=$(cat "$base.flags"); fi
# $flags is split into words on purpose.
# shellcheck disable=SC2086
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bramble" --data-dir "$data" --seed 7 $flags --script "$script" || exit $?
if [ -f "$base.after" ]; then
  while IFS= read -r line; do
    [ -z "$line" ] && continue
    if ! grep -qF -- "$line" "$data/Bramble_v4.json"; then
      echo "FAIL the save file lacks: $line"
      cat "$data/Bramble_v4.json"
      exit 1
    fi
  done < "$base.after"
fi
if [ -f "$base.kept" ]; then
  for kept in "$data"/Bramble_v4.json.corrupt-*; do
    if [ -f "$kept" ] && cmp -s "$kept" "$base.save.json"; then exit 0; fi
  done
  echo "FAIL the broken save file was not kept aside"
  ls "$data"
  exit 1
fi
