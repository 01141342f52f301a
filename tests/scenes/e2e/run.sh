#!/bin/sh
# Runs one of the hunt's scripts against the real program with a fresh save folder and a
# fixed seed, so the listed order is the same on every run.
set -u
bramble=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bramble" --data-dir "$data" --seed 7 --script "$script"
