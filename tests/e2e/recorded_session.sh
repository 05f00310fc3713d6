#!/usr/bin/env bash
# Recorded sessions from end to end. A career recorded on the headless runner plays
# again without a window to the same saved game, the same last screen and, recorded
# again, the same recording; a session the game itself ended plays to the same end.
# A recording cut short or with a byte damaged in a chunk plays up to there and is then
# refused; a damaged header, another build's recording, a changed or missing data file
# and drives that already hold files are refused before the game starts.
# usage: recorded_session.sh PROGRAM DATA_FOLDER [OTHER_PROGRAM]   (OTHER_PROGRAM: the
# other build, which must refuse PROGRAM's recordings)
set -uo pipefail
# The runs are made in a folder of their own: the paths given, made absolute.
binary=$(readlink -f "$1") data=$(readlink -f "$2") other=${3:+$(readlink -f "$3")}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

# run NAME PROGRAM ARGS...: runs in $work (where a core would be left), output in NAME.out
# and NAME.err; its status in $status, its name in $ran.
run() {
  ran=$1
  shift
  status=0
  (cd "$work" && exec timeout 60 "$@") >"$work/$ran.out" 2>"$work/$ran.err" || status=$?
}
# expect_refusal WHAT TEXT: the last run ended with status 2 and TEXT on standard error.
expect_refusal() {
  [ "$status" -eq 2 ] || fail "$1: exit status $status, expected 2 ($(cat "$work/$ran.err"))"
  grep -qF -- "$2" "$work/$ran.err" || fail "$1: no message \"$2\" (got: $(cat "$work/$ran.err"))"
}
# byte FILE OFFSET: the byte there, as a number.
byte() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }
# flip FILE OFFSET: every bit of that byte inverted, in place.
flip() {
  printf "$(printf '\\%03o' $(($(byte "$1" "$2") ^ 255)))" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

# The career, recorded.
run record "$binary" --data "$data" --headless "$here/recorded/career.script" --drives "$work/d1" \
  --record "$work/rec" --last-screen "$work/s1.png"
[ "$status" -eq 0 ] || { fail "recording: exit status $status ($(cat "$work/record.err"))"; exit 1; }
[ -s "$work/d1/A/GAME.DAT" ] || { fail "recording: the career saved no GAME.DAT"; exit 1; }

# Played again, and recorded again.
run replay "$binary" --data "$data" --replay "$work/rec" --no-window --drives "$work/d2" \
  --last-screen "$work/s2.png" --record "$work/rec2"
[ "$status" -eq 0 ] || fail "replay: exit status $status ($(cat "$work/replay.err"))"
[ -s "$work/replay.err" ] && fail "replay: said $(cat "$work/replay.err")"
cmp -s "$work/d1/A/GAME.DAT" "$work/d2/A/GAME.DAT" || fail "replay: another GAME.DAT than the recorded session's"
cmp -s "$work/s1.png" "$work/s2.png" || fail "replay: another last screen than the recorded session's"
cmp -s "$work/rec" "$work/rec2" || fail "replay: recorded again, another recording"

# The records after the header (the career starts with no saved games): the offset of
# each, its length, and the first retrace of a chunk.
header_end=$(($(grep -abom1 '^crc [0-9a-f]\{8\}$' "$work/rec" | cut -d: -f1) + 13))
read -ra bytes < <(od -An -v -tu1 "$work/rec" | tr -s ' \n' ' ')
size=${#bytes[@]}
varint() {  # varint OFFSET: the number there, in $value
  local at=$1 shift=0
  value=0
  while ((bytes[at] & 128)); do
    value=$((value | (bytes[at] & 127) << shift)) at=$((at + 1)) shift=$((shift + 7))
  done
  value=$((value | bytes[at] << shift))
}
starts=() firsts=() lengths=()
at=$header_end
while [ "$at" -lt "$size" ]; do
  length=$((bytes[at + 1] | bytes[at + 2] << 8 | bytes[at + 3] << 16 | bytes[at + 4] << 24))
  varint $((at + 5))
  starts+=("$at") lengths+=("$length") firsts+=("$value")
  at=$((at + 9 + length))
done
[ "$at" -eq "$size" ] || fail "the records do not end where the file does ($at, $size)"
[ "${#starts[@]}" -gt 10 ] || { fail "the recording holds only ${#starts[@]} records"; exit 1; }
# A chunk near the middle: what is before it is whole.
mid=$((${#starts[@]} / 2))
before=$((firsts[mid] - 1))
middle=$((starts[mid] + 5 + lengths[mid] / 2))

# played_to WHAT FILE: the replay recorded again is the original up to FILE's damaged
# chunk: the machine was handed the same input for every retrace before it.
played_to() {
  cmp -s -n "${starts[mid]}" "$work/rec" "$2" ||
    fail "$1: the replay was not handed the recorded input up to the damage"
  [ ! -e "$work"/core ] && ! ls "$work"/core.* >/dev/null 2>&1 || fail "$1: left a core"
}

# Cut short in the middle of a chunk.
head -c "$middle" "$work/rec" >"$work/cut"
run cut "$binary" --data "$data" --replay "$work/cut" --no-window --record "$work/cut.again"
expect_refusal "a cut recording" "the replay stops: the recording is cut short after retrace $before"
played_to "a cut recording" "$work/cut.again"
# What it recorded of that is itself a whole recording, ended where the replay stopped.
run again "$binary" --data "$data" --replay "$work/cut.again" --no-window
[ "$status" -eq 0 ] || fail "the cut replay recorded again: exit status $status ($(cat "$work/again.err"))"

# A byte damaged in that chunk's events.
cp "$work/rec" "$work/damaged"
flip "$work/damaged" "$middle"
run damaged "$binary" --data "$data" --replay "$work/damaged" --no-window --record "$work/damaged.again"
expect_refusal "a damaged chunk" "the replay stops: the recording is damaged after retrace $before"
played_to "a damaged chunk" "$work/damaged.again"

# A byte damaged in the header: refused before the game starts, nothing made.
cp "$work/rec" "$work/bad-header"
flip "$work/bad-header" 30
run bad_header "$binary" --data "$data" --replay "$work/bad-header" --no-window --drives "$work/d3" \
  --last-screen "$work/s3.png"
expect_refusal "a damaged header" "cannot replay $work/bad-header: its header is damaged"
[ -e "$work/d3" ] && fail "a damaged header: the drives were made"
[ -e "$work/s3.png" ] && fail "a damaged header: a last screen was written"

# The other build's program refuses it, naming the builds.
if [ -n "$other" ]; then
  recorded=$(sed -n 's/^build //p;/^crc /q' "$work/rec")
  here_build=$([ "$recorded" = EGA ] && echo CGA || echo EGA)
  run other "$other" --data "$data" --replay "$work/rec" --no-window --drives "$work/d4"
  expect_refusal "the other build" "it was recorded with the $recorded build"
  expect_refusal "the other build" "this is the $here_build build"
  [ -e "$work/d4" ] && fail "the other build: the drives were made"
fi

# A data file both builds read, changed by a byte, or gone.
file=SOCCER.DAT
grep -aq "^data $file " "$work/rec" || fail "the header does not name $file"
cp -r "$data" "$work/data"
flip "$work/data/$file" 100
run changed "$binary" --data "$work/data" --replay "$work/rec" --no-window
expect_refusal "a changed $file" "it was recorded with another $file than the one in the data folder"
rm "$work/data/$file"
run missing "$binary" --data "$work/data" --replay "$work/rec" --no-window
expect_refusal "a missing $file" "it was recorded with a data file $file that the data folder lacks"

# Drives that hold a file already: refused, and the file left as it was.
mkdir -p "$work/d5/B"
echo "the player's own" >"$work/d5/B/GAME.DAT"
run used_drives "$binary" --data "$data" --replay "$work/rec" --no-window --drives "$work/d5"
expect_refusal "drives in use" "a replay needs empty drive folders, and $work/d5/B is not empty"
[ "$(cat "$work/d5/B/GAME.DAT")" = "the player's own" ] || fail "drives in use: the file there was changed"

# Files that are not recordings, and a recording that cannot be written.
run not_one "$binary" --data "$data" --replay "$work/s1.png" --no-window
expect_refusal "a picture" "it is not a session recording of this program"
run none "$binary" --data "$data" --replay "$work/no-such" --no-window
expect_refusal "no file" "cannot read the recording $work/no-such"
run unwritable "$binary" --data "$data" --replay "$work/rec" --no-window --record "$work/no-such/rec"
expect_refusal "an unwritable recording" "cannot write the recording $work/no-such/rec"
# A disk that fills up under the recording: the session plays on, and is said not to be whole.
if [ -w /dev/full ]; then
  run full "$binary" --data "$data" --replay "$work/rec" --no-window --record /dev/full
  [ "$status" -eq 1 ] || fail "a full disk: exit status $status, expected 1"
  grep -qF "the recording /dev/full is not whole: No space left on device" "$work/full.err" ||
    fail "a full disk: not told ($(cat "$work/full.err"))"
fi

# A session the game ends itself (its quit): it ends so in the replay too, and the
# replay checks that it did.
run quit_record "$binary" --data "$data" --headless "$here/quit.script" --drives "$work/d6" --record "$work/quit"
[ "$status" -eq 0 ] || fail "recording a quit: exit status $status ($(cat "$work/quit_record.err"))"
run quit_replay "$binary" --data "$data" --replay "$work/quit" --no-window
[ "$status" -eq 0 ] || fail "replaying a quit: exit status $status ($(cat "$work/quit_replay.err"))"

[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))
