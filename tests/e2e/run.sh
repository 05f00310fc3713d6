#!/usr/bin/env bash
# Runs one end-to-end script through the headless runner and checks its outcome.
# Header lines of the script say what to expect:
#   #! options: --floppies 1      more host options
#   #! status: 3                  the exit status (default 0)
#   #! stdout: TEXT               standard output must contain TEXT
#   #! data: fonts-only           run on a data folder holding only FONT.EGA
#   #! compare: A/GAME.DAT B/GAME.DAT   two files of the drives folder must be the same bytes
#   #! zeros: A/GAME.DAT 1000     a file of that many zero bytes in the drives folder before the run
set -uo pipefail
binary=$1 data=$2 script=$3

header() { sed -n "s/^#! $1: //p" "$script"; }
options=$(header options)
expected_status=$(header status)
expected_status=${expected_status:-0}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$(header data)" = "fonts-only" ]; then
  mkdir "$work/data" && cp "$data/FONT.EGA" "$work/data/"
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
  echo "FAIL: $script: $1"
  echo "--- stdout"; cat "$work/stdout"
  echo "--- stderr"; cat "$work/stderr"
  exit 1
}
[ "$status" -eq "$expected_status" ] || fail "exit status $status, expected $expected_status"
while IFS= read -r text; do
  [ -z "$text" ] || grep -qF -- "$text" "$work/stdout" || fail "standard output lacks: $text"
done < <(header stdout)
while read -r first second; do
  [ -n "$first" ] || continue
  cmp -s "$work/drives/$first" "$work/drives/$second" || fail "$first and $second differ"
done < <(header compare)
echo "ok: $script"
