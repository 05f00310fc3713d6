#!/usr/bin/env bash
# Wall time of one whole season played headless through the real screens, every game
# decided IMMEDIATELY (goal: under 0.5 s): the whole-season end-to-end script, median
# and range of five runs (the clock reads microseconds; the start-up's own noise is a
# few milliseconds).
#
# usage: season_time.sh PROGRAM DATA_FOLDER
set -euo pipefail
game=$1 data=$2
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/bench/stats.sh"
times=()
for _ in 1 2 3 4 5; do
  start=$EPOCHREALTIME
  "$game" --headless "$root/tests/e2e/season_whole.script" --data "$data" >/dev/null 2>&1 ||
    { echo "season time: the season script failed" >&2; exit 1; }
  times+=("$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.4f", b - a }')")
done
echo "one whole season headless (no watched game): $(median_range "${times[@]}") s, median (range) of 5 (goal < 0.5 s)"
