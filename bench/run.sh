#!/usr/bin/env bash
# Runs the benchmarks of a build folder (it builds nothing) and prints the figures that
# README.md's "Performance" section quotes; each figure of the game's goals on a line of its
# own, "figure: NAME = VALUE UNIT (goal OP LIMIT)". Usage: bash bench/run.sh [BUILD]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-build}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

need() { [[ -x "$build/$1" ]] || { echo "run.sh: $build/$1 is not built (make build first)" >&2; exit 1; }; }
need bramble
need bench/platform_bench
need bench/game_frame_bench
need bench/start_bench
need bench/bare_start
need bench/playthrough_bench
build="$(cd "$build" && pwd)"  # the room scripts run from the repo's folder

echo "== Frames at 1920 x 1080 (offscreen driver)"
"$build/bench/platform_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true |
  tee "$tmp/frames.txt"
awk '$1 ~ /^BM_PictureOnlyFrame\/.*_median$/ { p = $2 } $1 ~ /^BM_LevelFrame\/.*_median$/ { l = $2 }
     $1 ~ /^BM_LevelFrameItemByItem\/.*_median$/ { all = $2 }
     END { if (p > 0) printf "level frame / picture-only frame (medians): %.2f (target at most 2.0); " \
                             "drawn item by item: %.2f\n", l / p, all / p }' \
  "$tmp/frames.txt"
echo
echo "== The busiest level screen of the game at 1920 x 1080 (offscreen driver)"
"$build/bench/game_frame_bench"

echo
echo "== Start to the first drawn frame of the main menu, whole process (10 runs each)"
echo "quit" > "$tmp/quit.script"
"$build/bench/start_bench" "$build/bench/bare_start" \
  "$build/bramble" --verbose --seed 1 --data-dir "$tmp/save" --script "$tmp/quit.script"

echo
echo "== Entering the busiest room's level at 1024 x 600"
(cd "$here/.." && bash bench/level_entry.sh "$build")

echo
echo "== Peak memory through rounds of all twenty rooms (bench/rounds.sh)"
bash "$here/rounds.sh" "$build" 2>"$tmp/rounds.err" | tee "$tmp/rounds.txt"
sed -n 's/^figure: peak_rss_one_round_mb = \([0-9]*\) MB.*/figure: peak_rss_mb = \1 MB (goal <= 120)/p' "$tmp/rounds.txt"

echo
echo "== A headless play-through of the twenty rooms and the mini game"
"$build/bench/playthrough_bench"

echo
echo "== Peak memory of a scripted tour (bench/tour.script)"
"$build/bramble" --verbose --seed 1 --data-dir "$tmp/save" --script "$here/tour.script" 2>"$tmp/tour.err" >"$tmp/tour.out"
grep -c '^ok' "$tmp/tour.out" | sed 's/^/lines passed: /'
grep '^FAIL' "$tmp/tour.out" || true
sed -n 's/.*peak memory \([0-9]*\) MB.*/peak memory: \1 MB (target at most 150 MB)/p' "$tmp/tour.err"

if [[ -x "$build/bench/art_bench" ]]; then
  echo
  echo "== The art layer (hit test target: under 20 us)"
  "$build/bench/art_bench"
fi

if [[ -x "$build/bench/bridge_bench" ]]; then
  echo
  echo "== A service call's round trip over --host stdio (target: median at most 1 ms)"
  "$build/bench/bridge_bench" | tee "$tmp/bridge.txt"
  sed -n 's/.*median_us=\([0-9.]*[a-z]*\).*/service call round trip: median \1 us/p' "$tmp/bridge.txt"
fi
