#!/usr/bin/env bash
# Frames per second of an idle main menu in the headless runner (goal: at least 20,000).
# Runs menu.script twice, with and without its final "wait N", and divides N by the
# difference of the two times, so start-up and the club choice do not count.
#
# usage: headless_fps.sh PROGRAM DATA_FOLDER
set -euo pipefail
game=$1 data=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/gaffer-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

full="$here/menu.script"
frames=$(tail -n 1 "$full" | awk '$1 == "wait" { print $2 }')
[[ -n "$frames" ]] || { echo "headless fps: the last line of $full is not a wait" >&2; exit 2; }
# The script less its idle wait, written elsewhere: its includes are read from here.
sed -e '$d' -e "s|^include \([^/\"]\)|include $here/\1|" -e "s|^include \"\([^/]\)|include \"$here/\1|" "$full" \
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

reach=$(run "$work/reach.script")
total=$(run "$full")
awk -v n="$frames" -v a="$reach" -v b="$total" 'BEGIN {
  d = b - a
  if (d <= 0) { print "headless fps: the idle part took no measurable time"; exit 1 }
  printf "headless menu: %d frames in %.2f s = %.0f frames per second (goal >= 20000)\n", n, d, n / d
}'
