#!/usr/bin/env bash
# Two copies of the game save in a loop on one drive folder while a third process
# copies GAME.DAT every few milliseconds: every copy taken must be a sound save.
# usage: two_copies.sh SOCCER_EGA DATA_FOLDER GAME_FILE_CHECK
set -uo pipefail
binary=$1 data=$2 checker=$3
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

{
  echo 'until "CHOOSE TEAM" 2000'
  echo 'line 4 20'
  echo 'wait 5'
  echo 'repeat 3000'
  echo '  button 3'
  echo '  line 5'
  echo '  when "OVERWRITE?"'
  echo '    line 6'
  echo '  end'
  echo 'end'
} >"$work/save_loop.script"

mkdir -p "$work/drives/A" "$work/copies"
"$binary" --headless "$work/save_loop.script" --data "$data" --drives "$work/drives" 2>/dev/null &
first=$!
"$binary" --headless "$work/save_loop.script" --data "$data" --drives "$work/drives" 2>/dev/null &
second=$!

n=0
while kill -0 "$first" 2>/dev/null || kill -0 "$second" 2>/dev/null; do
  cp "$work/drives/A/GAME.DAT" "$work/copies/$n.DAT" 2>/dev/null && n=$((n + 1))
  sleep 0.002
done
wait "$first"; s1=$?
wait "$second"; s2=$?
[ "$s1" -eq 0 ] && [ "$s2" -eq 0 ] || { echo "FAIL: the copies ended with $s1 and $s2"; exit 1; }
[ "$n" -ge 20 ] || { echo "FAIL: only $n copies of GAME.DAT were taken"; exit 1; }
leftovers=$(find "$work/drives" -name '*.$$$' | wc -l)
[ "$leftovers" -eq 0 ] || { echo "FAIL: $leftovers temporary files left"; exit 1; }
if ! "$checker" "$work"/copies/*.DAT; then
  echo "FAIL: of $n copies, the ones above were not sound"
  exit 1
fi
echo "PASS: $n copies of GAME.DAT, every one a sound save"
