#!/usr/bin/env bash
# CPU time of an idle main menu in the real SDL window (goal: under 2% of one core).
# Starts the game on a private Xvfb, takes it to the main menu with xdotool (a click on
# the first club once the club choice is on the screen), lets it settle, then reads the
# process's user + system time from /proc/PID/stat over SECONDS (default 10) seconds.
#
# usage: idle_cpu.sh SOCCER_EGA DATA_FOLDER PNG_CHECK CLOSE_WINDOW [SECONDS]
set -euo pipefail
game=$1 data=$2 checker=$3 closer=$4 seconds=${5:-10}
source "$(dirname "$0")/../tests/smoke/x11_session.sh"

# CPU ticks (user + system) the process has used; fields 14 and 15 of its stat line,
# counted after the command name, which is in parentheses and may hold spaces.
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

session_start 1280x720
mkdir -p "$SESSION_DIR/drives"
session_launch "$game" --drives "$SESSION_DIR/drives" --data "$data" --scale 2
wid=$(session_wait_window Gaffer 10)
session_focus "$wid"

# The club choice; with a font of empty glyphs there is no text to wait for, so give
# the start-up a few seconds instead.
deadline=$((SECONDS + 20))
while :; do
  shot=$(session_screenshot)
  status=0
  "$checker" text "$shot" "$data/FONT.EGA" "CHOOSE TEAM" >/dev/null 2>&1 || status=$?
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

before=$(cpu_ticks "$APP_PID")
sleep "$seconds"
after=$(cpu_ticks "$APP_PID")
session_alive || session_fail "the game ended while idling"
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN {
  printf "idle main menu in the window: %.2f s of CPU in %d s = %.2f%% of one core (goal < 2%%)\n",
         t / hz, s, 100 * t / hz / s
}'
session_close "$wid" "$closer" 5
