#!/bin/sh
# A catalogue that lists eleven objects for a level stops the start before any window,
# naming the file and the reason.
set -u
bramble=$1
assets=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/levels"
ln -s "$assets/screens" "$dir/screens"
ln -s "$assets/art" "$dir/art"
for f in "$assets"/levels/*.json; do ln -s "$f" "$dir/levels/"; done
rm "$dir/levels/catalogue.json"
sed 's/"clock", "feather", /"feather", /' "$assets/levels/catalogue.json" > "$dir/levels/catalogue.json"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bramble" --assets "$dir" --data-dir "$dir/save" 2> "$dir/err"
rc=$?
cat "$dir/err"
if [ $rc -eq 0 ]; then echo "FAIL the game started"; exit 1; fi
grep -q "levels/catalogue.json: level 4: it must list 12 objects, not 11" "$dir/err" || { echo "FAIL no reason given"; exit 1; }
echo "ok refused: exit $rc"
