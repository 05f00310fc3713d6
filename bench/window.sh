#!/usr/bin/env bash
# The game in its real SDL window under Xvfb (no window manager) at 1280x960: the CPU
# of an idle main menu, the CPU while the mouse moves without a pause, the time from a
# host mouse move to the frame that shows the game's pointer there, and the resident
# memory on the menu. Starts the game on a private Xvfb, takes it to the main menu with
# xdotool (a click on the first club once the club choice is on the screen), lets it
# settle, then reads the process's user + system time from /proc/PID/stat.
#
# usage: window.sh PROGRAM DATA_FOLDER PNG_CHECK CLOSE_WINDOW POINTER_BENCH [SECONDS]
set -euo pipefail
game=$1 data=$2 checker=$3 closer=$4 pointer=$5 seconds=${6:-10}
source "$(dirname "$0")/../tests/smoke/x11_session.sh"
# The font the program draws with and its window's title: soccer-cga's are FONT.CGA and
# "Gaffer (CGA)".
font=$data/FONT.EGA title=Gaffer
[[ "$(basename "$game")" == *cga* ]] && font=$data/FONT.CGA title="Gaffer (CGA)"

# CPU ticks (user + system) the process has used; fields 14 and 15 of its stat line,
# counted after the command name, which is in parentheses and may hold spaces.
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# share BEFORE AFTER SECONDS: percent of one core.
share() { awk -v t=$(($2 - $1)) -v hz="$(getconf CLK_TCK)" -v s="$3" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }

session_start 1600x1200
mkdir -p "$SESSION_DIR/drives" "$SESSION_DIR/config"
export XDG_CONFIG_HOME="$SESSION_DIR/config"
session_launch "$game" --drives "$SESSION_DIR/drives" --data "$data" --scale 4
wid=$(session_wait_window "$title" 10)
session_focus "$wid"
size=$(session_window_size "$wid")
[[ "$size" == "1280 960" ]] || session_fail "the window is $size, expected 1280 960"

# The club choice; with a font of empty glyphs there is no text to wait for, so give
# the start-up a few seconds instead.
deadline=$((SECONDS + 20))
while :; do
  shot=$(session_screenshot)
  status=0
  "$checker" text "$shot" "$font" "CHOOSE TEAM" >/dev/null 2>&1 || status=$?
  if ((status == 77)); then
    echo "(placeholder font: cannot see the club choice; clicking after 3 s)"
    sleep 3
    break
  fi
  ((status == 0)) && break
  ((SECONDS < deadline)) || session_fail "the club choice was not shown within 20 s"
  sleep 0.2
done
session_click "$wid" 100 55
sleep 2  # the new game is set up and the menu drawn; then nothing moves
# Two points in the empty lower part of the text area (game pixels (40, 150) and (240, 150)).
read -r ax ay < <(game_to_window 40 150 1280 960)
read -r bx by < <(game_to_window 240 150 1280 960)
xdotool mousemove --window "$wid" "$ax" "$ay"
sleep 1

before=$(cpu_ticks "$APP_PID")
sleep "$seconds"
after=$(cpu_ticks "$APP_PID")
idle=$(share "$before" "$after" "$seconds")

before=$(cpu_ticks "$APP_PID")
"$pointer" move "$wid" "$seconds" "$ax" "$ay" "$bx" "$by"
after=$(cpu_ticks "$APP_PID")
moving=$(share "$before" "$after" "$seconds")
session_alive || session_fail "the game ended while the pointer moved"

read -r median p90 worst seen missed < <("$pointer" latency "$wid" 100 "$ax" "$ay" "$bx" "$by")
rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$APP_PID/status")

echo "window 1280x960, main menu, idle:            $idle% of one core (goal <= 0.5%)"
echo "window 1280x960, pointer moving all the time: $moving% of one core (goal <= 10%)"
echo "pointer latency, host move to shown frame:    median $median ms, 90% $p90 ms, worst $worst ms" \
     "($seen moves, $missed not seen; goal <= 17 ms)"
echo "resident memory on the main menu:             $((rss / 1024)) MiB ($rss KiB)"
# A club was chosen, so a close would ask first; the session's end stops the game instead.
