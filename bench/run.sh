#!/usr/bin/env bash
# Runs the benchmarks of a build folder (it builds nothing) and prints the figures that
# README.md's "Performance" section quotes. Usage: bash bench/run.sh [BUILD]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-build}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

need() { [[ -x "$build/$1" ]] || { echo "run.sh: $build/$1 is not built (make build first)" >&2; exit 1; }; }
need bramble
need bench/platform_bench

echo "== Frames at 1920 x 1080 (offscreen driver)"
"$build/bench/platform_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true |
  tee "$tmp/frames.txt"
awk '$1 ~ /^BM_PictureOnlyFrame.*_median$/ { p = $2 } $1 ~ /^BM_LevelFrame.*_median$/ { l = $2 }
     END { if (p > 0) printf "level frame / picture-only frame (medians): %.2f (target at most 2.0)\n", l / p }' \
  "$tmp/frames.txt"

echo
echo "== Start to the first drawn frame (bramble, 10 runs)"
echo "quit" > "$tmp/quit.script"
for i in $(seq 10); do
  "$build/bramble" --verbose --seed 1 --data-dir "$tmp/save" --script "$tmp/quit.script" 2>&1 >/dev/null |
    sed -n 's/.*first frame drawn \([0-9]*\) ms.*/\1/p'
done | sort -n > "$tmp/start.txt"
awk '{ v[NR] = $1 } END { printf "first frame: median %d ms, fastest %d ms, slowest %d ms (target at most 250 ms)\n",
     v[int((NR + 1) / 2)], v[1], v[NR] }' "$tmp/start.txt"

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
