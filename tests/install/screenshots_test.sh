#!/usr/bin/env bash
# The README's screenshot script still reaches every moment it pictures: run in a
# scratch folder, it ends with status 0 and leaves each of its PNGs, 320x200.
#   screenshots_test.sh PROGRAM DATA SCRIPT
set -uo pipefail
program=$1 data=$2 script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/docs"
(cd "$work" && "$program" --data "$data" --headless "$script") >"$work/out" 2>&1
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: $script ended with status $status"; cat "$work/out"; exit 1; }
shots=$(sed -n 's/^screenshot //p' "$script")
[ -n "$shots" ] || { echo "FAIL: $script takes no screenshot"; exit 1; }
for shot in $shots; do
  size=$(od -An -tu4 --endian=big -j16 -N8 "$work/$shot" 2>/dev/null | xargs)
  [ "$size" = "320 200" ] || { echo "FAIL: $shot is not a 320x200 PNG"; exit 1; }
done
echo "ok: $(echo "$shots" | wc -l) screenshots"
