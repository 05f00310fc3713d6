#!/usr/bin/env bash
# What a replay takes, whatever the recording holds. Recordings the game writes (a
# watched game, quick typing, a game quit) play again to the same recording. A chunk
# that claims more retraces than a chunk covers (a file of a few hundred bytes that
# would play for days) is damage, found before the game starts; so is a header that
# names a build the program does not know, or its own build in another way. Two saved files that
# the game's DOS takes for one are refused, naming them. Under a limit of 1 GiB on the
# address space, a recording of 128 MiB of nothing but events plays to its end, and
# with a byte damaged in its last chunk it stops there, saying so: status 2, not an abort.
# usage: recording_limits.sh PROGRAM DATA_FOLDER FORGE_RECORDING SANITIZED(yes|no)
set -uo pipefail
binary=$(readlink -f "$1") data=$(readlink -f "$2") forge=$(readlink -f "$3") sanitized=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

# run NAME ARGS...: the program in $work with ARGS, output in NAME.out and NAME.err, its
# status in $status. A replay that ran on for long would be the fault itself: the
# deadline is generous, and says so.
run() {
  ran=$1
  shift
  status=0
  (cd "$work" && exec timeout 300 "$binary" --data "$data" "$@") >"$work/$ran.out" 2>"$work/$ran.err" || status=$?
  [ "$status" -ne 124 ] || fail "$ran: still running after 300 s"
}
said() { cat "$work/$ran.err"; }
expect_refusal() {
  [ "$status" -eq 2 ] || fail "$1: exit status $status, expected 2 ($(said))"
  grep -qF -- "$2" "$work/$ran.err" || fail "$1: no message \"$2\" (got: $(said))"
}
expect_played() {
  [ "$status" -eq 0 ] || fail "$1: exit status $status, expected 0 ($(said))"
  [ -s "$work/$ran.err" ] && fail "$1: said $(said)"
}
byte() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }
flip() {
  printf "$(printf '\\%03o' $(($(byte "$1" "$2") ^ 255)))" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

# Sessions of several kinds, recorded and played again: the same recording.
for script in match_short typing_quickly quit; do
  run "record_$script" --headless "$here/$script.script" --record "$work/$script.rec"
  [ "$status" -eq 0 ] || { fail "recording $script: exit status $status ($(said))"; continue; }
  run "replay_$script" --replay "$work/$script.rec" --no-window --record "$work/$script.again"
  expect_played "replaying $script"
  cmp -s "$work/$script.rec" "$work/$script.again" || fail "replaying $script: recorded again, another recording"
done
start=$work/quit.rec
[ -s "$start" ] || { fail "no recording to forge from"; exit 1; }

# One chunk over retraces 0 to LAST, then the end mark.
for last in 60 1099511627776 18446744073709551615; do
  "$forge" span "$start" "$work/span.rec" "$last" || fail "forging a chunk to retrace $last"
  run "span_$last" --replay "$work/span.rec" --no-window --drives "$work/span_drives"
  expect_refusal "a chunk of retraces 0 to $last" "the replay stops: the recording is damaged at its start"
done
[ "$(stat -c %s "$work/span.rec")" -lt 2000 ] || fail "the forged chunk's file is not small"
# A whole chunk's retraces, as the recorder writes: played to its end.
"$forge" span "$start" "$work/span.rec" 59 || fail "forging a chunk to retrace 59"
run span_59 --replay "$work/span.rec" --no-window
expect_played "a chunk of retraces 0 to 59"

# The build a recording names is one the program knows by that very name, or it is refused
# before anything is made; named right, the forged header plays.
for build in VGA ega "EGA CGA" ""; do
  rm -rf "$work/build_drives"
  "$forge" build "$start" "$work/build.rec" "$build" || fail "forging a recording of the build '$build'"
  run "build_$build" --replay "$work/build.rec" --no-window --drives "$work/build_drives"
  expect_refusal "a recording of the build '$build'" \
    "cannot replay $work/build.rec: its header has a line this program does not read: build $build"
  [ -e "$work/build_drives" ] && fail "a recording of the build '$build': the drives were made"
done
recorded=$(sed -n 's/^build //p;/^crc /q' "$start")
"$forge" build "$start" "$work/build.rec" "$recorded" || fail "forging a recording of the build '$recorded'"
cmp -s "$start" "$work/build.rec" || fail "forged with its own build, the header is not the recorded one"
run build_own --replay "$work/build.rec" --no-window
expect_played "a recording forged with its own build"

# Saved files the game's DOS, which upper-cases names, takes for one.
for names in "GAME.DAT GAME.DAT|GAME.DAT on drive A: twice" "GAME.DAT game.dat|both GAME.DAT and game.dat on drive A:"; do
  read -r first second <<<"${names%%|*}"
  "$forge" names "$start" "$work/names.rec" "$first" "$second" || fail "forging $first and $second"
  run names --replay "$work/names.rec" --no-window --drives "$work/names_drives"
  expect_refusal "saved files $first and $second" "cannot replay $work/names.rec: its saved games hold ${names#*|}"
  [ -e "$work/names_drives" ] && fail "saved files $first and $second: the drives were made"
done
rm -rf "$work/names_drives"
"$forge" names "$start" "$work/names.rec" GAME.DAT GAME0001.DAT || fail "forging two saved files"
run names --replay "$work/names.rec" --no-window --drives "$work/names_drives"
expect_played "two saved files of their own names"
[ "$(od -An -tu1 "$work/names_drives/A/GAME0001.DAT" | tr -s ' ')" = " 4 5 6" ] || fail "the second saved file was not put back"

# A recording of nothing but events, under a limit on the address space.
if [ "$sanitized" = yes ]; then
  echo "(the limit on the address space is left out: a sanitizer's shadow memory does not fit under it)"
else
  "$forge" events "$start" "$work/events.rec" 128 || fail "forging 128 MiB of events"
  run_limited() {
    ran=$1
    shift
    status=0
    (cd "$work" && ulimit -v 1048576 && exec timeout 300 "$binary" --data "$data" "$@") \
      >"$work/$ran.out" 2>"$work/$ran.err" || status=$?
    [ "$status" -ne 124 ] || fail "$ran: still running after 300 s"
  }
  run_limited events --replay "$work/events.rec" --no-window
  expect_played "128 MiB of events under 1 GiB of address space"
  # A byte of the last chunk's events damaged: found before the replay starts, said where it plays to.
  size=$(stat -c %s "$work/events.rec")
  flip "$work/events.rec" $((size - 1000))
  run_limited events_damaged --replay "$work/events.rec" --no-window
  expect_refusal "128 MiB of events, its last chunk damaged" "the replay stops: the recording is damaged after retrace 59"
fi

[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))
