#!/usr/bin/env bash
# How a run without a window ends on a signal, and what it leaves. SIGTERM, SIGINT and
# SIGHUP end a script or a replay with 128 + the signal, on drives of its own or given
# with --drives, and close a recording being made (it plays again to its end); the saved
# games stay as they were, byte for byte. A temporary drive folder goes with its run;
# one left by a run killed with SIGKILL is removed by the next run, and a folder still
# held by a living run, another user's, a link or one of another name stays.
# usage: run_ends.sh PROGRAM DATA_FOLDER SIGNAL_WAITING
set -uo pipefail
binary=$(readlink -f "$1") data=$(readlink -f "$2") waiting=$(readlink -f "$3")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

printf 'wait 5\n' >"$work/short.script"
printf 'wait 100000000\n' >"$work/long.script"
mkdir "$work/private-tmp"

# wait_for WHAT SECONDS COMMAND...: until COMMAND succeeds; false (naming WHAT) after SECONDS.
wait_for() {
  local what=$1 deadline=$((SECONDS + $2))
  shift 2
  until "$@"; do
    ((SECONDS < deadline)) || { fail "$what: not so within the deadline"; return 1; }
    sleep 0.05
  done
}
gone() { ! kill -0 "$1" 2>/dev/null; }
# end_with PID SIGNAL: sends it and waits for the run to end; its status in $status.
end_with() {
  kill -"$2" "$1"
  wait_for "the run $1 ending after SIG$2" 60 gone "$1" || kill -KILL "$1"
  status=0
  wait "$1" 2>/dev/null || status=$?
}
# saves_of DRIVES: every file on the drives with its checksum.
saves_of() { (cd "$1" && { find A B -type f -print0 2>/dev/null || true; } | sort -z | xargs -0r sha256sum); }
# plays_to_its_end WHAT REC: the recording plays again, without a window, to its end.
plays_to_its_end() {
  local replayed=0
  timeout 300 "$binary" --data "$data" --replay "$2" --no-window >"$work/replayed.out" 2>&1 || replayed=$?
  ((replayed == 0)) || fail "$1: its recording does not play again (status $replayed: $(tail -n 2 "$work/replayed.out"))"
}

# The player's saves: a game saved on A:.
printf 'include %s/blocks/new_game.block\ninclude %s/blocks/save.block\n' "$here" "$here" >"$work/save.script"
"$binary" --data "$data" --headless "$work/save.script" --drives "$work/saves" >/dev/null 2>&1 ||
  fail "the game to keep was not saved"
[ -s "$work/saves/A/GAME.DAT" ] || fail "the game to keep left no GAME.DAT"
kept=$(saves_of "$work/saves")

echo "== a signal into a script on the player's drives: 128 + the signal, the recording closed"
for case in TERM:143 INT:130 HUP:129; do
  signal=${case%:*} expected=${case#*:}
  rm -f "$work/long.rec"
  "$binary" --data "$data" --headless "$work/long.script" --drives "$work/saves" --record "$work/long.rec" \
    >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  # Recording, the run has its handlers: the header is written after they are set.
  wait_for "a recording by the script" 60 test -s "$work/long.rec"
  end_with "$pid" "$signal"
  ((status == expected)) || fail "SIG$signal into a script: exit status $status, expected $expected"
  plays_to_its_end "SIG$signal into a script" "$work/long.rec"
  [ "$(saves_of "$work/saves")" == "$kept" ] || fail "SIG$signal into a script: the saves changed"
done

echo "== a signal into a replay without a window, waiting for it as it starts"
"$binary" --data "$data" --headless "$work/short.script" --record "$work/short.rec" >/dev/null 2>&1 ||
  fail "the recording to replay was not made"
for case in TERM:15:143 INT:2:130 HUP:1:129; do
  IFS=: read -r signal number expected <<<"$case"
  for drives in temporary given; do
    rm -rf "$work/replay-drives" "$work/replay.rec"
    args=()
    [ "$drives" == given ] && args=(--drives "$work/replay-drives")
    status=0
    TMPDIR=$work/private-tmp timeout 300 "$waiting" "$number" "$binary" --data "$data" --replay "$work/short.rec" \
      --no-window --record "$work/replay.rec" "${args[@]}" >"$work/replay.out" 2>&1 || status=$?
    ((status == expected)) ||
      fail "SIG$signal into a replay ($drives drives): exit status $status, expected $expected ($(cat "$work/replay.out"))"
    plays_to_its_end "SIG$signal into a replay ($drives drives)" "$work/replay.rec"
    [ -z "$(ls -A "$work/private-tmp")" ] || fail "SIG$signal into a replay: left $(ls "$work/private-tmp") behind"
  done
done

echo "== folders left by killed runs"
tmp=$work/private-tmp
# started_in_tmp: a script run on temporary drives that lives until it is ended; its
# pid in $pid once its folder is held (.held) and its drives claimed, the folder in $folder.
started_in_tmp() {
  local before
  before=$(ls "$tmp")
  TMPDIR=$tmp "$binary" --data "$data" --headless "$work/long.script" >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  folder=""
  new_folder() {
    local name
    for name in $(ls "$tmp"); do
      grep -qx "$name" <<<"$before" && continue
      [ -e "$tmp/$name/.held" ] && [ -e "$tmp/$name/.in-use" ] && folder=$tmp/$name && return 0
    done
    return 1
  }
  wait_for "a held temporary folder of run $pid" 60 new_folder
}
started_in_tmp
killed=$folder
end_with "$pid" KILL
[ -d "$killed" ] || fail "a run killed with SIGKILL removed its folder: the test shows nothing"
started_in_tmp
living=$folder living_pid=$pid
# Folders that must stay: with no .held (another program's, or older), not ours by
# name, a link to a folder left behind, and, where the test may make one, another
# user's.
mkdir -p "$tmp/gaffer-NoHeld" "$tmp/gaffer-smoke-Abc123" "$work/elsewhere/gaffer-Linked"
touch "$tmp/gaffer-smoke-Abc123/.held" "$work/elsewhere/gaffer-Linked/.held"
ln -s "$work/elsewhere/gaffer-Linked" "$tmp/gaffer-Linked"
stays=(gaffer-NoHeld gaffer-smoke-Abc123 gaffer-Linked)
if [ "$(id -u)" -eq 0 ]; then
  mkdir "$tmp/gaffer-Others" && touch "$tmp/gaffer-Others/.held" && chown -R 65534:65534 "$tmp/gaffer-Others"
  stays+=(gaffer-Others)
fi
status=0
TMPDIR=$tmp "$binary" --data "$data" --headless "$work/short.script" >/dev/null 2>&1 || status=$?
((status == 0)) || fail "the next run: exit status $status"
[ ! -e "$killed" ] || fail "the folder $killed that a killed run left was not removed by the next run"
[ -d "$living" ] || fail "the next run removed the folder $living of a run still living"
for name in "${stays[@]}"; do [ -e "$tmp/$name" ] || fail "the next run removed $name"; done
[ -e "$work/elsewhere/gaffer-Linked/.held" ] || fail "the next run followed the link gaffer-Linked"
end_with "$living_pid" TERM
((status == 143)) || fail "the living run: exit status $status after SIGTERM, expected 143"
[ ! -e "$living" ] || fail "the living run did not take its folder with it"

if ((failures > 0)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "PASS"
