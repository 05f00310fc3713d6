#!/usr/bin/env bash
# Wall time of one whole season played headless through the real screens (goal:
# under 0.5 s): the whole-season end-to-end script, best of five runs.
#
# usage: season_time.sh PROGRAM DATA_FOLDER
set -euo pipefail
game=$1 data=$2
script="$(cd "$(dirname "$0")/.." && pwd)/tests/e2e/season_whole.script"
best=""
for _ in 1 2 3 4 5; do
  start=$EPOCHREALTIME
  "$game" --headless "$script" --data "$data" >/dev/null 2>&1 || { echo "season time: the season script failed" >&2; exit 1; }
  end=$EPOCHREALTIME
  took=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }')
  if [[ -z "$best" ]] || awk -v t="$took" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$took; fi
done
echo "one whole season headless: $best s (goal < 0.5 s)"
