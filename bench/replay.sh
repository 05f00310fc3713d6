#!/usr/bin/env bash
# A recorded FULL game played back: headless (--replay --no-window), and in the real
# window under Xvfb at the fastest speed (F10 held, --speed max). Records the game
# headless first from full_game.script, then prints the time and frames a second of
# each replay (the frames are the recording's, from its end mark).
#
# usage: replay.sh PROGRAM DATA_FOLDER
set -euo pipefail
game=$1 data=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/stats.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$game" --data "$data" --headless "$here/full_game.script" --record "$work/full.rec" >/dev/null
frames=$(recorded_frames "$work/full.rec")

rate() { awk -v f="$1" -v t="$2" 'BEGIN { printf "%.0f", f / t }'; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b - a) / 1e9 }'; }

runs=()
for run in 1 2 3; do
  start=$(date +%s%N)
  "$game" --data "$data" --replay "$work/full.rec" --no-window
  runs+=("$(seconds "$start" "$(date +%s%N)")")
done
median=$(median "${runs[@]}")
echo "FULL game replayed headless: $frames frames in $(median_range "${runs[@]}") s, median (range) of 3 = $(rate "$frames" "$median") frames per second"

source "$here/../tests/smoke/x11_session.sh"
title=Gaffer
[[ "$(basename "$game")" == *cga* ]] && title="Gaffer (CGA)"
session_start 1600x1200
mkdir -p "$SESSION_DIR/drives" "$SESSION_DIR/config"
export XDG_CONFIG_HOME="$SESSION_DIR/config"
start=$(date +%s%N)
session_launch "$game" --data "$data" --replay "$work/full.rec" --speed max --scale 4
wid=$(session_wait_window "$title - replay" 10)
session_focus "$wid"
xdotool keydown --window "$wid" F10
while session_alive; do sleep 0.05; done
elapsed=$(seconds "$start" "$(date +%s%N)")
xdotool keyup F10 || true
status=0
wait "$APP_PID" || status=$?
APP_PID=""
((status == 0)) || session_fail "the replay in the window ended with status $status"
echo "FULL game replayed in the window at 1280x960, F10 held (max): ${elapsed} s from start to end = $(rate "$frames" "$elapsed") frames per second (the game itself: $(awk -v f="$frames" 'BEGIN { printf "%.1f", f / 60 / 60 }') minutes)"
