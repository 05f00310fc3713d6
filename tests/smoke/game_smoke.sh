#!/usr/bin/env bash
# soccer-ega in a real X window: the window opens, F12 shows the club choice (read off
# the screenshot with the game's font), a click on the first club takes the game on,
# and closing the window ends it with status 0. With placeholder data files (a font
# without glyphs) the text checks cannot be made: the test then does the rest and
# reports itself skipped.
#
# usage: game_smoke.sh SOCCER_EGA DATA_FOLDER PNG_CHECK CLOSE_WINDOW
set -euo pipefail
game=$1 data=$2 checker=$3 closer=$4
source "$(dirname "$0")/x11_session.sh"

# check_text SHOT TEXT...: the checker's status (0 shown, 1 not, 77 no font), failing on 2.
check_text() {
  local status=0
  "$checker" text "$@" >"$SESSION_DIR/check.log" 2>&1 || status=$?
  if ((status == 2)); then session_fail "cannot check $1: $(cat "$SESSION_DIR/check.log")"; fi
  return "$status"
}

# wait_text STATUS SECONDS TEXT...: screenshots until the checker gives STATUS for the texts.
wait_text() {
  local want=$1 seconds=$2 status shot
  shift 2
  local deadline=$((SECONDS + seconds))
  while :; do
    shot=$(session_screenshot)
    status=0
    check_text "$shot" "$data/FONT.EGA" "$@" || status=$?
    if ((status == want || status == 77)); then return "$status"; fi
    ((SECONDS < deadline)) || return "$status"
    sleep 0.2
  done
}

session_start 1280x720
mkdir -p "$SESSION_DIR/drives"
session_launch "$game" --drives "$SESSION_DIR/drives" --data "$data" --scale 2
wid=$(session_wait_window Gaffer 10)
session_focus "$wid"

skipped=""
status=0
wait_text 0 20 "CHOOSE TEAM" "LIVERPOOL" || status=$?
case $status in
  0) echo "the club choice is shown" ;;
  77) skipped=$(cat "$SESSION_DIR/check.log") ;;
  *) session_fail "the club choice was not shown within 20 s: $(cat "$SESSION_DIR/check.log")" ;;
esac

# The first club, LIVERPOOL, is on text line 4 (y = 19 + 9 x 4) of the left column.
session_click "$wid" 100 55
sleep 0.5
session_alive || session_fail "the program ended after the click on a club"
if [[ -z "$skipped" ]]; then
  status=0
  wait_text 1 10 "CHOOSE TEAM" || status=$?
  ((status == 1)) || session_fail "the club choice was still shown 10 s after the click on LIVERPOOL"
  echo "the click on a club took the game on"
fi

session_close "$wid" "$closer" 5
((APP_STATUS == 0)) || session_fail "closing the window gave exit status $APP_STATUS, expected 0"

if [[ -n "$skipped" ]]; then
  echo "SKIP: window, screenshot, click and close work, but no text could be checked: $skipped"
  exit 77
fi
echo "PASS"
