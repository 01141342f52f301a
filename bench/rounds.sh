#!/usr/bin/env bash
# Peak resident memory through whole rounds of play: every room entered in the order of
# play, zoomed in and out, won with eight finds, back to the map; one round, then two.
# Usage: bash bench/rounds.sh [BUILD]   (prints "figure:" lines)
set -uo pipefail
build="${1:-build}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
order="1 15 16 17 4 5 6 7 8 9 3 2 13 14 11 12 10 18 19 20"

round() {
  for n in $order; do
    printf 'tap lvl%s\nwait 200\ntap tap%s\ntap zoom_btn\nwait 400\ntap zoom_btn\nwait 100\n' "$n" "$n"
    printf 'tap-clue 1\n%.0s' 1 2 3 4 5  # the first five refill slot 1, then it stays empty
    printf 'tap-clue %s\n' 2 3 4
    printf 'wait 2200\nexpect-screen 4\n'
  done
}

peak_after() {  # rounds
  local rounds=$1 data="$tmp/save$1"
  mkdir -p "$data"
  { printf 'tap play_btn\ntap play_btn\n'; for _ in $(seq "$rounds"); do round; done; printf 'quit\n'; } > "$tmp/rounds$rounds.script"
  "$build/bramble" --verbose --host none --seed 1 --data-dir "$data" --script "$tmp/rounds$rounds.script" \
    2>"$tmp/err$rounds" >"$tmp/out$rounds"
  if grep -q '^FAIL' "$tmp/out$rounds"; then grep '^FAIL' "$tmp/out$rounds" | head -3 >&2; fi
  grep "memory:" "$tmp/err$rounds" | tail -1 >&2
  sed -n 's/.*peak memory \([0-9]*\) MB.*/\1/p' "$tmp/err$rounds"
}

one=$(peak_after 1)
two=$(peak_after 2)
echo "figure: peak_rss_one_round_mb = $one MB (goal <= 120)"
echo "figure: peak_rss_two_rounds_mb = $two MB (goal <= 120)"
echo "figure: second_round_growth_mb = $((two - one)) MB (goal <= 10)"
