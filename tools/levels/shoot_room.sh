#!/bin/sh
# Screenshots of one level as the player sees it, with every room open:
#   tools/levels/shoot_room.sh N OUT_DIR [BUILD]
# writes OUT_DIR/level_NN.png (1024 x 600, intro panel tapped away) and
# OUT_DIR/level_NN_zoom.png (zoomed, dragged to the left edge).
set -eu
n=$1; out=$2; build=${3:-build}
mkdir -p "$out"
data=$(mktemp -d); trap 'rm -rf "$data"' EXIT
scores=$(for i in $(seq 1 20); do printf '"score%d": 100,' "$i"; done)
printf '{%s "lvl_num": 20, "mib": false}\n' "$scores" > "$data/Bramble_v4.json"
nn=$(printf %02d "$n")
cat > "$data/shoot.script" <<SCRIPT
tap play_btn
tap play_btn
tap lvl$n
tap tap$n
wait 300
shot $out/level_$nn.png
tap zoom_btn
wait 300
shot $out/level_${nn}_zoom.png
SCRIPT
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/bramble" --data-dir "$data" --seed 7 --script "$data/shoot.script" >/dev/null
