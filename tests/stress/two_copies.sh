#!/usr/bin/env bash
# Two copies of the game save in a loop on one drive folder while a third process
# copies GAME.DAT every few milliseconds: every copy taken must be a sound save. Then a
# late starter: the first copy quits while a second one saves in a loop, and copies
# that start meanwhile must leave the second one's saves under way alone (it would
# show a disk error) and be told that another copy runs.
# usage: two_copies.sh SOCCER_EGA DATA_FOLDER GAME_FILE_CHECK
set -uo pipefail
binary=$1 data=$2 checker=$3
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

# save_loop REPEATS [LINE]: a new game, then REPEATS saves, each followed by LINE.
save_loop() {
  echo 'until "CHOOSE TEAM" 2000'
  echo 'line 4 20'
  echo 'wait 5'
  echo "repeat $1"
  echo '  button 3'
  echo '  line 5'
  echo '  when "OVERWRITE?"'
  echo '    line 6'
  echo '  end'
  [ $# -lt 2 ] || echo "  $2"
  echo 'end'
}
save_loop 3000 >"$work/save_loop.script"

mkdir -p "$work/drives/A" "$work/copies"
# Rounds of the two loops until at least 20 copies are taken, however fast the saves
# go beside the copying on this machine.
n=0 rounds=0
while [ "$n" -lt 20 ]; do
  [ "$rounds" -lt 50 ] || { echo "FAIL: only $n copies of GAME.DAT were taken in $rounds rounds"; exit 1; }
  rounds=$((rounds + 1))
  "$binary" --headless "$work/save_loop.script" --data "$data" --drives "$work/drives" 2>/dev/null &
  first=$!
  "$binary" --headless "$work/save_loop.script" --data "$data" --drives "$work/drives" 2>/dev/null &
  second=$!
  while kill -0 "$first" 2>/dev/null || kill -0 "$second" 2>/dev/null; do
    cp "$work/drives/A/GAME.DAT" "$work/copies/$n.DAT" 2>/dev/null && n=$((n + 1))
    sleep 0.002
  done
  wait "$first"; s1=$?
  wait "$second"; s2=$?
  [ "$s1" -eq 0 ] && [ "$s2" -eq 0 ] || { echo "FAIL: the copies ended with $s1 and $s2"; exit 1; }
  leftovers=$(find "$work/drives" -name '*.$$$' | wc -l)
  [ "$leftovers" -eq 0 ] || { echo "FAIL: $leftovers temporary files left"; exit 1; }
done
if ! "$checker" "$work"/copies/*.DAT; then
  echo "FAIL: of $n copies, the ones above were not sound"
  exit 1
fi
echo "$n copies of GAME.DAT, every one a sound save"

# Each save checked: a save whose temporary file another copy removed shows DISK ERROR 2.
save_loop 1000000 'absent "** DISK ERROR **"' >"$work/checked_save_loop.script"
printf 'wait 100000000\n' >"$work/long.script"
printf 'wait 5\n' >"$work/short.script"
late=$work/late
mkdir -p "$late/A"
"$binary" --headless "$work/long.script" --data "$data" --drives "$late" 2>/dev/null &
first=$!
for _ in $(seq 600); do [ -e "$late/.in-use" ] && break; sleep 0.05; done
"$binary" --headless "$work/checked_save_loop.script" --data "$data" --drives "$late" 2>"$work/second.err" &
second=$!
for _ in $(seq 600); do grep -q "in use by another copy" "$work/second.err" && break; sleep 0.05; done
grep -q "in use by another copy" "$work/second.err" || { echo "FAIL: the second copy was not told of the first"; exit 1; }
kill -TERM "$first"; wait "$first" 2>/dev/null
for _ in $(seq 600); do [ -e "$late/A/GAME.DAT" ] && break; sleep 0.05; done
starts=0
for _ in $(seq 10); do
  kill -0 "$second" 2>/dev/null || break
  "$binary" --headless "$work/short.script" --data "$data" --drives "$late" 2>"$work/late.err" >/dev/null
  grep -q "in use by another copy" "$work/late.err" || { echo "FAIL: a late starter was not told of the running copy"; exit 1; }
  starts=$((starts + 1))
done
kill -TERM "$second" 2>/dev/null
wait "$second"; s2=$?
[ "$s2" -eq 143 ] || { echo "FAIL: the saving copy ended with $s2 before it was stopped: $(cat "$work/second.err")"; exit 1; }
[ "$starts" -eq 10 ] || { echo "FAIL: the saving copy ended after $starts late starts"; exit 1; }
echo "PASS: $n copies of GAME.DAT, every one a sound save; $starts late starts left the running copy's saves alone"
