#!/usr/bin/env bash
# The memory a headless replay (--replay --no-window) takes at most, whatever the size of
# the recording: 64 MiB and 448 MiB of an idle pointer moving every frame (a clock step
# and a move a retrace, as a long session's chunks hold), and 448 MiB of chunks that hold
# nothing but events (each as large as a record may be). The recordings are forged
# (tests/e2e/forge_recording) from the start of a short recorded session. Prints the
# peak resident memory and the time of each replay. Goal: under 200 MB for any of them.
#
# usage: replay_memory.sh PROGRAM DATA_FOLDER FORGE_RECORDING
set -euo pipefail
game=$1 data=$2 forge=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$game" --data "$data" --headless "$here/../tests/e2e/quit.script" --record "$work/start.rec" >/dev/null

measure() {  # measure WHAT KIND MIB
  "$forge" "$2" "$work/start.rec" "$work/big.rec" "$3"
  local size status=0
  size=$(stat -c %s "$work/big.rec")
  /usr/bin/time -f "%M %e" -o "$work/time" "$game" --data "$data" --replay "$work/big.rec" --no-window || status=$?
  read -r kib seconds <"$work/time"
  printf '%-34s %4d MiB file: %4d MiB resident at most (%.2f times the file), %s s, status %d (goal < 200 MB)\n' \
    "$1" $((size / 1048576)) $((kib / 1024)) "$(awk -v k="$kib" -v s="$size" 'BEGIN { print k * 1024 / s }')" \
    "$seconds" "$status"
  rm -f "$work/big.rec"
}

measure "replaying an idle pointer:" idle 64
measure "replaying an idle pointer:" idle 448
measure "replaying chunks of events only:" events 448
