#!/usr/bin/env bash
# The headless runner's peak resident memory and time on scripts of the largest size
# it takes (8 MiB): reading one of long `type` lines, one of the shortest lines that
# make a step, and one that includes a file many times (each with a first line that
# fails, so only the reading counts), then playing the whole `type` script.
# Figures only: the goal (a few times the script's size) is not asserted here.
#
# usage: headless_memory.sh PROGRAM DATA_FOLDER
set -euo pipefail
game=$1 data=$2
[[ -x /usr/bin/time ]] || { echo "headless memory: needs /usr/bin/time (Debian: time)" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/gaffer-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
limit=$((8 << 20))

# fill FILE LINE [FIRST]: FILE of FIRST, then LINE again and again, up to 8 MiB.
fill() {
  local file=$1 line=$2 first=${3:-}
  awk -v line="$line" -v first="$first" -v limit="$limit" 'BEGIN {
    size = 0
    if (first != "") { print first; size = length(first) + 1 }
    while (size + length(line) + 1 <= limit) { print line; size += length(line) + 1 }
  }' >"$file"
}
fill "$work/type.script" "type $(printf 'ABCDEFGHIJ%.0s' {1..7})"
fill "$work/type-read.script" "type $(printf 'ABCDEFGHIJ%.0s' {1..7})" "expect NOT SHOWN"
fill "$work/keys-read.script" "up A" "expect NOT SHOWN"
# Half of it a block of 'up A' lines, half includes of an empty file.
fill "$work/block" "up A"
head -c $((limit / 2)) "$work/block" >"$work/half.block"
touch "$work/empty.block"
printf 'expect NOT SHOWN\ninclude half.block\n' >"$work/includes-read.script"
awk -v limit="$limit" 'BEGIN { for (size = 64; size + 20 <= limit / 2; size += 20) print "include empty.block" }' \
  >>"$work/includes-read.script"

# measure WHAT SCRIPT STATUS [BYTES]: peak memory and time of one run, which must end
# with STATUS; BYTES, what it reads in all (default: the script's size).
measure() {
  local what=$1 script=$2 expected=$3 bytes=${4:-$(stat -c %s "$2")} status=0
  /usr/bin/time -f "%M %e" -o "$work/time" "$game" --headless "$script" --data "$data" >/dev/null 2>"$work/err" || status=$?
  if ((status != expected)); then
    echo "headless memory: $what ended with status $status: $(head -c 300 "$work/err")" >&2
    return 1
  fi
  read -r kib seconds < <(tail -n 1 "$work/time")  # after "Command exited with ..." where not 0
  awk -v what="$what" -v kib="$kib" -v s="$seconds" -v size="$bytes" 'BEGIN {
    printf "%-40s %5.0f MiB resident at most (%.1f times the script), %.2f s\n", what, kib / 1024, kib * 1024 / size, s
  }'
}
measure "reading 8 MiB of long type lines:" "$work/type-read.script" 1
measure "reading 8 MiB of 'up A' lines:" "$work/keys-read.script" 1
measure "reading 8 MiB by include:" "$work/includes-read.script" 1 \
  $(($(stat -c %s "$work/includes-read.script") + $(stat -c %s "$work/half.block")))
measure "playing 8 MiB of long type lines:" "$work/type.script" 0
