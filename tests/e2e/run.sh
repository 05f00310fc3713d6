#!/usr/bin/env bash
# Runs one end-to-end script through the headless runner on one build and checks its
# outcome. usage: run.sh PROGRAM EXTENSION DATA_FOLDER SCRIPT, where EXTENSION is the
# build's data file extension (EGA for soccer-ega, CGA for soccer-cga).
# Header lines of the script say what to expect; in each, @EXT@ stands for the extension:
#   #! builds: ega                the builds the script holds for (default: all); on
#                                 another the script is skipped (status 77)
#   #! options: --floppies 1      more host options
#   #! status: 3                  the exit status (default 0)
#   #! stdout: TEXT               standard output must contain TEXT
#   #! stderr: TITLE.@EXT@: cannot open   standard error must contain TEXT
#   #! data: fonts-only           run on a data folder holding only the build's font (FONT.@EXT@)
#   #! compare: A/GAME.DAT B/GAME.DAT   two files of the drives folder must be the same bytes
#   #! zeros: A/GAME.DAT 1000     a file of that many zero bytes in the drives folder before the run
set -uo pipefail
binary=$1 ext=$2 data=$3 script=$4
build=${ext,,}

header() { sed -n "s/^#! $1: //p" "$script" | sed "s/@EXT@/$ext/g"; }

builds=$(header builds)
if [ -n "$builds" ] && ! grep -qw -- "$build" <<<"$builds"; then
  echo "skipped: $script holds for the builds '$builds', not $build"
  exit 77
fi
options=$(header options)
expected_status=$(header status)
expected_status=${expected_status:-0}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$(header data)" = "fonts-only" ]; then
  mkdir "$work/data" && cp "$data/FONT.$ext" "$work/data/"
  data=$work/data
fi

while read -r file size; do
  [ -n "$file" ] || continue
  mkdir -p "$(dirname "$work/drives/$file")"
  head -c "$size" /dev/zero >"$work/drives/$file"
done < <(header zeros)

# shellcheck disable=SC2086
(cd "$work" && "$binary" --headless "$script" --data "$data" --drives "$work/drives" $options) \
  >"$work/stdout" 2>"$work/stderr"
status=$?

fail() {
  echo "FAIL: $script ($build build): $1"
  echo "--- stdout"; cat "$work/stdout"
  echo "--- stderr"; cat "$work/stderr"
  exit 1
}
[ "$status" -eq "$expected_status" ] || fail "exit status $status, expected $expected_status"
for stream in output error; do
  while IFS= read -r text; do
    [ -z "$text" ] || grep -qF -- "$text" "$work/std${stream:0:3}" || fail "standard $stream lacks: $text"
  done < <(header "std${stream:0:3}")
done
while read -r first second; do
  [ -n "$first" ] || continue
  cmp -s "$work/drives/$first" "$work/drives/$second" || fail "$first and $second differ"
done < <(header compare)
echo "ok: $script ($build build)"
