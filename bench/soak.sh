#!/usr/bin/env bash
# A long soak on demand (not part of ./test): random play through the real screens,
# watched games included, in the sanitizer build, with fresh seeds, five seasons a
# seed (even seeds on the CGA, odd ones on the EGA); the world's invariants and a
# save-and-load round trip are checked at every season end, and any sanitizer report
# ends a run. Each seed also plays GAFFER_FUZZED_FRAMES frames (default 1000000) that
# load bent saves again and again: no hang (a watchdog), no fault, and every game it
# would save readable.
# usage: bench/soak.sh [SEASONS (default 100)] [FIRST_SEED (default: from the clock)]
set -euo pipefail
cd "$(dirname "$0")/.."
seasons=${1:-100}
first=${2:-$(( $(date +%s) % 100000 + 1000 ))}
runs=$(( (seasons + 4) / 5 ))
last=$(( first + runs - 1 ))
jobs=$(nproc)

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs" --target autoplay_tests >/dev/null
binary=build/sanitize/tests/autoplay/autoplay_tests
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT

echo "soak: seeds $first-$last ($runs runs of five seasons), $jobs at a time"
start=$(date +%s)
seq "$first" "$last" | xargs -P "$jobs" -I{} sh -c \
  "GAFFER_AUTOPLAY_SEEDS={}-{} GAFFER_FUZZED_FRAMES=${GAFFER_FUZZED_FRAMES:-1000000} $binary >$log/{}.log 2>&1; echo \$? >$log/{}.status"
elapsed=$(( $(date +%s) - start ))

played=$(cat "$log"/*.log | sed -n 's/.*seasons played: \([0-9]*\).*/\1/p' | awk '{ s += $1 } END { print s + 0 }')
frames=$(cat "$log"/*.log | sed -n 's/.*frames played: \([0-9]*\).*/\1/p' | awk '{ s += $1 } END { print s + 0 }')
loads=$(cat "$log"/*.log | sed -n 's/.*bent saves loaded: \([0-9]*\).*/\1/p' | awk '{ s += $1 } END { print s + 0 }')
watched=$(cat "$log"/*.log | sed -n 's/.*games watched: \([0-9]*\).*/\1/p' | awk '{ s += $1 } END { print s + 0 }')
faults=0
for status in "$log"/*.status; do
  if [ "$(cat "$status")" != 0 ]; then
    faults=$((faults + 1))
    seed=$(basename "$status" .status)
    echo "fault with seed $seed:"
    grep -E "Failure|ERROR|runtime error|Sanitizer" -A5 "$log/$seed.log" | head -40
  fi
done
echo "seasons played: ${played:-0}, frames: ${frames:-0}, bent saves loaded: $loads, games watched in those runs: $watched, faults: $faults, in ${elapsed}s"
[ "$faults" -eq 0 ]
