#!/usr/bin/env bash
# Saving over GAME.DAT where the host stands in the way. A read-only GAME.DAT (no write
# permission, whoever runs the game) is refused with DOS error 5; a file-size limit
# fails the save with a write fault, error 29, as a full disk does, and the game runs
# on. Either way the old file stays as it was and no temporary file is left. A save
# over a writable GAME.DAT replaces it and keeps its mode.
# usage: saves_on_the_host.sh PROGRAM DATA_FOLDER
set -uo pipefail
binary=$1 data=$2
blocks=$(cd "$(dirname "$0")/blocks" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

mkdir -p "$work/drives/A"
game=$work/drives/A/GAME.DAT
# The mode of the old GAME.DAT, the file-size limit in KiB, whether the old file stays,
# and what the screen shows after the save (a script line).
while read -r mode limit kept check; do
  what="GAME.DAT of mode $mode, file-size limit $limit"
  echo "the old game" >"$game"
  chmod "$mode" "$game"
  printf 'include %s/new_game.block\ninclude %s/save.block\n%s\n' "$blocks" "$blocks" "$check" >"$work/save.script"
  status=0
  (ulimit -f "$limit" && exec "$binary" --headless "$work/save.script" --data "$data" --drives "$work/drives") \
    >"$work/out" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "$what: exit status $status ($(cat "$work/out"))"
  [ "$(stat -c %a "$game")" = "$mode" ] || fail "$what: GAME.DAT is now of mode $(stat -c %a "$game")"
  if [ "$kept" = kept ]; then
    echo "the old game" | cmp -s - "$game" || fail "$what: the old GAME.DAT was not kept"
  else
    [ "$(stat -c %s "$game")" -eq 32717 ] || fail "$what: GAME.DAT is $(stat -c %s "$game") bytes, not a saved game"
  fi
  leftovers=$(find "$work/drives" -name '*.$$$')
  [ -z "$leftovers" ] || fail "$what: left $leftovers behind"
  rm -f "$work"/drives/A/*
done <<'CASES'
444 unlimited kept expect "MS-DOS ERROR NUMBER:5"
400 unlimited kept expect "MS-DOS ERROR NUMBER:5"
644 16 kept expect "MS-DOS ERROR NUMBER:29"
640 unlimited replaced absent "** DISK ERROR **"
600 unlimited replaced absent "** DISK ERROR **"
664 unlimited replaced absent "** DISK ERROR **"
CASES

[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))
