#!/bin/sh
# Screenshots of one level as the player sees it, with every room open:
#   tools/levels/shoot_room.sh N OUT_DIR [BUILD]
# writes OUT_DIR/level_NN.png (1024 x 600, pictures listed, intro panel tapped away),
# level_NN_zoom.png (zoomed), level_NN_names.png and level_NN_silhouettes.png (the list in
# the other two modes).
set -eu
n=$1; out=$2; build=${3:-build}
mkdir -p "$out"
data=$(mktemp -d); trap 'rm -rf "$data"' EXIT
scores=$(for i in $(seq 1 20); do printf '"score%d": 100,' "$i"; done)
printf '{%s "lvl_num": 20, "mib": false}\n' "$scores" > "$data/Bramble_v4.json"
nn=$(printf %02d "$n")
enter() {  # MODE_BUTTON
  printf 'tap play_btn\ntap %s\ntap lvl%s\ntap tap%s\nwait 300\n' "$1" "$n" "$n"
}
{
  enter play_btn
  printf 'shot %s/level_%s.png\ntap zoom_btn\nwait 300\nshot %s/level_%s_zoom.png\ntap home_btn\n' "$out" "$nn" "$out" "$nn"
  enter play_btn2
  printf 'shot %s/level_%s_names.png\ntap home_btn\n' "$out" "$nn"
  enter play_btn3
  printf 'shot %s/level_%s_silhouettes.png\n' "$out" "$nn"
} > "$data/shoot.script"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/bramble" --host none --data-dir "$data" --seed 7 --script "$data/shoot.script" >/dev/null
