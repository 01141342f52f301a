#!/usr/bin/env bash
# Runs every libFuzzer program of a fuzz build for SECONDS each, on a copy of its seed
# corpus (what it learns stays in the build folder). A crash input is left in
# BUILD/fuzz/found/NAME/; copy it to fuzz/regressions/NAME/ and mend the reader.
# Usage: bash fuzz/run.sh BUILD SECONDS
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build=$1 seconds=${2:-10}
status=0
for corpus in "$here"/corpus/*/; do
  name=$(basename "$corpus")
  program="$build/fuzz/${name}_fuzz"
  [[ -x $program ]] || { echo "fuzz: $program is not built" >&2; exit 1; }
  work="$build/fuzz/corpus/$name" found="$build/fuzz/found/$name"
  mkdir -p "$work" "$found"
  cp -n "$corpus"* "$work"/ 2>/dev/null
  inputs=("$work")
  [[ -d $here/regressions/$name ]] && inputs+=("$here/regressions/$name")
  echo "== $name: ${seconds} s"
  if ! "$program" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$found/" -print_final_stats=1 "${inputs[@]}" 2>"$build/fuzz/$name.log"; then
    tail -40 "$build/fuzz/$name.log"
    echo "fuzz: $name found a fault; its input is in $found/" >&2
    status=1
  else
    grep -E 'stat::number_of_executed_units|Done [0-9]+ runs' "$build/fuzz/$name.log" | tail -1
  fi
done
exit $status
