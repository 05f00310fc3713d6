#!/usr/bin/env bash
# The headless runner and the drive folders under abuse: scripts that are not scripts
# (and scripts that include them),
# a bad TMPDIR, a signal mid-run (also into a script that lets no frame pass), a second
# copy on the same drive folders, the temporary files of saves that never finished,
# and drive folders that cannot be used.
# usage: runner_abuse.sh PROGRAM DATA_FOLDER [EXTENSION]   (the build's data files: EGA, the default, or CGA)
set -uo pipefail
binary=$1 data=$2 ext=${3:-EGA}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

printf 'wait 5\n' >"$work/short.script"
printf 'wait 100000000\n' >"$work/long.script"
printf 'frobnicate\n' >"$work/bad.script"
head -c $((9 << 20)) /dev/zero | tr '\0' '#' >"$work/huge.script"
mkdir "$work/private-tmp"
mkfifo "$work/pipe"
printf 'include pipe\n' >"$work/includes-a-pipe.script"
printf 'include /dev/zero\n' >"$work/includes-zero.script"
printf 'include huge.script\n' >"$work/includes-huge.script"
printf 'wait 1\ninclude includes-itself.script\n' >"$work/includes-itself.script"

# expect_refusal WHAT SCRIPT TEXT: exit 2 and TEXT on standard error, no hang, and no
# temporary folder left behind.
expect_refusal() {
  local what=$1 script=$2 text=$3 status=0
  TMPDIR=$work/private-tmp timeout 60 "$binary" --headless "$script" --data "$data" 2>"$work/err" >/dev/null || status=$?
  [ "$status" -eq 2 ] || fail "$what: exit status $status, expected 2"
  grep -qF -- "$text" "$work/err" || fail "$what: no message \"$text\" (got: $(cat "$work/err"))"
  [ -z "$(ls -A "$work/private-tmp")" ] || fail "$what: left $(ls "$work/private-tmp") behind"
}
expect_refusal "a folder" "$work" "is not a regular file"
expect_refusal "/dev/zero" /dev/zero "is not a regular file"
expect_refusal "an oversized file" "$work/huge.script" "larger than 8 MiB"
expect_refusal "a missing script" "$work/no-such.script" "cannot read script"
expect_refusal "a bad script" "$work/bad.script" "unknown command"
expect_refusal "an include of a pipe" "$work/includes-a-pipe.script" "includes-a-pipe.script:1: script $work/pipe is not a regular file"
expect_refusal "an include of /dev/zero" "$work/includes-zero.script" "includes-zero.script:1: script /dev/zero is not a regular file"
expect_refusal "an include of an oversized file" "$work/includes-huge.script" "larger than 8 MiB"
expect_refusal "a script that includes itself" "$work/includes-itself.script" "an include cycle"
# A step's text may not be empty: refused when read, naming the line.
for lines in 'until ""' 'until "" 50' 'expect ""' 'absent ""' 'at 10 20 ""' 'clickon ""' 'when ""\nend' 'unless ""\nend'; do
  printf "wait 1\\n$lines\\n" >"$work/empty-text.script"
  expect_refusal "$lines" "$work/empty-text.script" "empty-text.script:2: "
done

# A TMPDIR that is missing, relative or a file: the run falls back to /tmp.
touch "$work/a-file"
for tmp in "$work/missing" relative/path "$work/a-file"; do
  status=0
  TMPDIR=$tmp timeout 60 "$binary" --headless "$work/short.script" --data "$data" 2>"$work/err" >/dev/null || status=$?
  [ "$status" -eq 0 ] || fail "TMPDIR=$tmp: exit status $status ($(cat "$work/err"))"
done

# A signal mid-run ends the run with 128 + the signal, at once, and takes its temporary
# drive folder with it: also where the script loops without letting a frame pass.
printf 'repeat 2000000000\nrepeat 2000000000\nend\nend\n' >"$work/spins-empty.script"
printf 'repeat 2000000000\nrepeat 2000000000\nabsent NOWHERE\nend\nend\n' >"$work/spins-checking.script"
printf 'repeat 2000000000\nrepeat 2000000000\nwhen NOWHERE\nwait 1\nend\nend\nend\n' >"$work/spins-skipping.script"
# expect_signal_ends WHAT SCRIPT SIGNAL STATUS
expect_signal_ends() {
  local what=$1 script=$2 signal=$3 expected=$4 pid status=0
  TMPDIR=$work/private-tmp "$binary" --headless "$script" --data "$data" 2>/dev/null &
  pid=$!
  # Its drives claimed in the temporary folder, the run has its signal handlers.
  for _ in $(seq 300); do compgen -G "$work/private-tmp/*/.in-use" >/dev/null && break; sleep 0.1; done
  compgen -G "$work/private-tmp/*/.in-use" >/dev/null || fail "$what: the run made no temporary drive folder"
  sleep 0.2  # most likely into the script's loop by now; earlier, it must end all the same
  kill -"$signal" "$pid"
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$what: still running 30 s after SIG$signal"
    kill -KILL "$pid"
  fi
  wait "$pid" 2>/dev/null || status=$?
  [ "$status" -eq "$expected" ] || fail "$what: exit status $status, expected $expected"
  [ -z "$(ls -A "$work/private-tmp")" ] || fail "$what: left $(ls "$work/private-tmp") behind"
  rm -rf "${work:?}"/private-tmp/*
}
expect_signal_ends "SIGTERM into a wait" "$work/long.script" TERM 143
expect_signal_ends "SIGTERM into an empty loop" "$work/spins-empty.script" TERM 143
expect_signal_ends "SIGINT into an empty loop" "$work/spins-empty.script" INT 130
expect_signal_ends "SIGTERM into a loop of checks" "$work/spins-checking.script" TERM 143
expect_signal_ends "SIGTERM into a loop of skipped blocks" "$work/spins-skipping.script" TERM 143

# A second copy on drive folders in use says so, once, runs on, and leaves the first
# copy's temporary files alone.
# The first copy has claimed the folders and cleared what saves cut off left when a
# stale file of its own is gone: only then is a save of its under way made.
mkdir -p "$work/shared/A"
echo "a save cut off" >"$work/shared/A/GAME0001.\$\$\$"
"$binary" --headless "$work/long.script" --data "$data" --drives "$work/shared" 2>/dev/null &
pid=$!
for _ in $(seq 300); do [ -e "$work/shared/.in-use" ] && [ ! -e "$work/shared/A/GAME0001.\$\$\$" ] && break; sleep 0.1; done
[ ! -e "$work/shared/A/GAME0001.\$\$\$" ] || fail "the first copy did not clear a save cut off within 30 s"
echo "the first copy's save under way" >"$work/shared/A/GAME0009.\$\$\$"
status=0
"$binary" --headless "$work/short.script" --data "$data" --drives "$work/shared" 2>"$work/err" >/dev/null || status=$?
kill -TERM "$pid"; wait "$pid" 2>/dev/null
[ "$status" -eq 0 ] || fail "second copy: exit status $status"
[ "$(grep -c "in use by another copy" "$work/err")" -eq 1 ] || fail "second copy: not told once ($(cat "$work/err"))"
[ -e "$work/shared/A/GAME0009.\$\$\$" ] || fail "second copy: removed the first copy's save under way"

# Saves killed midway left their temporary files: the next start removes them, and no
# file of the player's, whatever its extension.
stale=(A/GAME0007.\$\$\$ A/GAME00AF.\$\$\$ B/GAMEFFFF.\$\$\$)
players=(A/NOTES.TXT A/NOTES.\$\$\$ A/GAME.\$\$\$ A/game0001.\$\$\$ A/GAME00af.\$\$\$ A/GAME00001.\$\$\$ B/BACKUP.\$\$\$)
mkdir -p "$work/stale/A" "$work/stale/B"
for file in "${stale[@]}" "${players[@]}"; do echo "a file" >"$work/stale/$file"; done
"$binary" --headless "$work/short.script" --data "$data" --drives "$work/stale" 2>/dev/null >/dev/null
for file in "${stale[@]}"; do [ ! -e "$work/stale/$file" ] || fail "the stale temporary file $file was not removed"; done
for file in "${players[@]}"; do [ -e "$work/stale/$file" ] || fail "the player's file $file was removed"; done

# Drive folders that cannot be made or claimed: the game says what failed, not that
# another copy uses them, and plays on; a save then shows a disk error, but where only
# the claim failed, the folders are there and it saves.
printf 'include %s/blocks/new_game.block\ninclude %s/blocks/save.block\n' "$here" "$here" >"$work/save.script"
mkdir -p "$work/lockless/.in-use"
long=$work/$(printf 'x%.0s' {1..300})
cases=("$work/a-file|Not a directory|expect \"MS-DOS ERROR NUMBER:5\""
       "$work/a-file/drives|Not a directory|expect \"MS-DOS ERROR NUMBER:5\""
       "$long|File name too long|expect \"MS-DOS ERROR NUMBER:5\""
       "/proc/gaffer-drives|No such file or directory|expect \"MS-DOS ERROR NUMBER:5\""
       "$work/lockless|$work/lockless/.in-use: Is a directory|absent \"** DISK ERROR **\"")
if [ "$(id -u)" -ne 0 ]; then  # root may write in a read-only folder
  mkdir "$work/read-only" && chmod 555 "$work/read-only"
  cases+=("$work/read-only/drives|Permission denied|expect \"MS-DOS ERROR NUMBER:5\"")
fi
for case in "${cases[@]}"; do
  IFS='|' read -r drives why check <<<"$case"
  { cat "$work/save.script"; echo "$check"; } >"$work/check.script"
  status=0
  "$binary" --headless "$work/check.script" --data "$data" --drives "$drives" 2>"$work/err" >/dev/null || status=$?
  [ "$status" -eq 0 ] || fail "drive folders in $drives: exit status $status ($(cat "$work/err"))"
  grep -qF "cannot use the drive folders in $drives: $why" "$work/err" ||
    fail "drive folders in $drives: not told that $why ($(cat "$work/err"))"
  if grep -q "in use by another copy" "$work/err"; then fail "drive folders in $drives: told of another copy"; fi
done

# A damaged data folder is reported on standard error, as the window does.
mkdir "$work/no-data"
"$binary" --headless "$work/short.script" --data "$work/no-data" --drives "$work/d" 2>"$work/err" >/dev/null
grep -q "^$(basename "$binary"): TITLE.$ext: cannot open" "$work/err" || fail "missing data files were not reported ($(cat "$work/err"))"

[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))
