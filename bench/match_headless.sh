#!/usr/bin/env bash
# Frames per second of a watched SHORT game headless (goal: at least 100,000 on the
# EGA): tests/e2e/match_short.script recorded once, then its replay timed five times
# (`--replay --no-window`, which costs the game's frames and nothing else); the frames
# are the recording's. Median and range of the five.
#
# usage: match_headless.sh PROGRAM DATA_FOLDER
set -euo pipefail
game=$1 data=$2
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/bench/stats.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/gaffer-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

"$game" --headless "$root/tests/e2e/match_short.script" --data "$data" --record "$work/short.rec" >/dev/null 2>&1 ||
  { echo "match headless: the match script failed" >&2; exit 1; }
frames=$(recorded_frames "$work/short.rec")
rates=() times=()
for _ in 1 2 3 4 5; do
  start=$EPOCHREALTIME
  "$game" --replay "$work/short.rec" --no-window --data "$data" >/dev/null 2>&1 ||
    { echo "match headless: the replay failed" >&2; exit 1; }
  t=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.4f", b - a }')
  times+=("$t")
  rates+=("$(awk -v n="$frames" -v t="$t" 'BEGIN { printf "%.0f", n / t }')")
done
echo "watched SHORT game headless: $frames frames in $(median_range "${times[@]}") s = $(median_range "${rates[@]}") frames per second, median (range) of 5 (goal >= 100000)"
