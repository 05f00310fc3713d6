#!/usr/bin/env bash
# Frames per second of an idle main menu in the headless runner (goal: at least 20,000).
# Times menu.script three times with and without a final idle "wait N" and divides N by
# the difference of the medians, so start-up and the club choice do not count. N grows
# tenfold until that difference is at least a second, so that the start-up's noise (a
# few milliseconds) is under 1% of it.
#
# usage: headless_fps.sh PROGRAM DATA_FOLDER
set -euo pipefail
game=$1 data=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/stats.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/gaffer-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

# The script's includes are read from here.
sed -e "s|^include \([^/\"]\)|include $here/\1|" -e "s|^include \"\([^/]\)|include \"$here/\1|" "$here/menu.script" \
  >"$work/reach.script"

# run SCRIPT: prints the seconds the run took.
run() {
  local start=$EPOCHREALTIME status=0
  "$game" --headless "$1" --data "$data" >"$work/out" 2>&1 || status=$?
  local end=$EPOCHREALTIME
  if ((status != 0)); then
    echo "headless fps: $1 ended with status $status: $(head -c 300 "$work/out")" >&2
    return 1
  fi
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}

reach=()
for _ in 1 2 3; do reach+=("$(run "$work/reach.script")"); done
frames=200000
while :; do
  { cat "$work/reach.script"; echo "wait $frames"; } >"$work/full.script"
  idle=()
  for i in 0 1 2; do idle+=("$(awk -v a="${reach[$i]}" -v b="$(run "$work/full.script")" 'BEGIN { printf "%.6f", b - a }')"); done
  d=$(median "${idle[@]}")
  if awk -v d="$d" 'BEGIN { exit !(d >= 1) }' || ((frames >= 200000000)); then break; fi
  frames=$((frames * 10))
done
rates=()
for t in "${idle[@]}"; do rates+=("$(awk -v n="$frames" -v t="$t" 'BEGIN { printf "%.0f", (t > 0 ? n / t : 0) }')"); done
echo "headless menu: $frames idle frames in $(awk -v d="$d" 'BEGIN { printf "%.2f", d }') s = $(median_range "${rates[@]}") frames per second, median (range) of 3 (goal >= 20000)"
