#!/bin/sh
# Runs one of the shell's scripts against the real program with a fresh save folder.
# Beside SCRIPT: NAME.save.json, if there, is the save file the run starts with; each line
# of NAME.after, if there, must appear in the save file the run leaves.
set -u
bramble=$1
script=$2
base=${script%.script}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
if [ -f "$base.save.json" ]; then cp "$base.save.json" "$data/Bramble_v4.json"; fi
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bramble" --data-dir "$data" --script "$script" || exit $?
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
