#!/usr/bin/env bash
# soccer-cga in a real X window: the window opens when the game sets mode 4 (class
# Gaffer, title "Gaffer (CGA)" so that it is told from the EGA's, the default size), F12
# names the file in the title for a while and gives a 320x200 PNG all in the colours of one
# CGA palette (palette 0: black, light green, light red, yellow; palette 1: black,
# light cyan, light magenta, white) with the club choice on it, read off in FONT.CGA;
# P swaps the palette (the next screenshots are in the other one) and a second P swaps
# it back; the title is the window's own again once the note has gone; closing the window at the club choice, with nothing to lose, quits at once.
# With placeholder data files (a font without glyphs, a black screen) the text and
# palette checks cannot be made: the test then does the rest and reports itself skipped.
#
# usage: cga_smoke.sh SOCCER_CGA DATA_FOLDER PNG_CHECK CLOSE_WINDOW
set -euo pipefail
game=$1 data=$2 checker=$3 closer=$4
source "$(dirname "$0")/x11_session.sh"
source "$(dirname "$0")/game_session.sh"
GAME_CHECKER=$checker
GAME_FONT=$data/FONT.CGA
GAME_TITLE="Gaffer (CGA)"

# shot_palette WINDOW: a screenshot, and its palette (0 or 1) in SHOT_PALETTE; empty
# when the picture is all black. Fails on colours of no CGA palette.
SHOT_PALETTE=""
shot_palette() {
  game_screenshot "$1"
  local status=0 said
  said=$("$checker" cga-palette "$GAME_SHOT" 2>&1) || status=$?
  case $status in
    0) SHOT_PALETTE=${said#palette } ;;
    77) SHOT_PALETTE="" ;;
    *) session_fail "the screenshot $GAME_SHOT is not in the colours of one CGA palette: $said" ;;
  esac
}

# wait_palette WINDOW PALETTE SECONDS: screenshots until one is in that palette.
wait_palette() {
  local deadline=$((SECONDS + $3))
  while :; do
    shot_palette "$1"
    [[ "$SHOT_PALETTE" == "$2" ]] && return 0
    ((SECONDS < deadline)) || session_fail "no screenshot in palette $2 within $3 s (the last: '$SHOT_PALETTE')"
    sleep 0.2
  done
}

session_start 1280x720
mkdir -p "$SESSION_DIR/drives" "$SESSION_DIR/config"
export XDG_CONFIG_HOME="$SESSION_DIR/config"

session_launch "$game" --drives "$SESSION_DIR/drives" --data "$data"
wid=$(session_wait_window "$GAME_TITLE" 30)
if xdotool search --name '^Gaffer$' >/dev/null 2>&1; then session_fail "a window is titled like the EGA's, Gaffer"; fi
xprop -id "$wid" WM_CLASS | grep -q '"Gaffer"' || session_fail "the window class is $(xprop -id "$wid" WM_CLASS)"
size=$(session_window_size "$wid")
[[ "$size" == "640 480" ]] || session_fail "the window is $size, expected 640 480 (the largest multiple that fits)"
session_focus "$wid"

skipped=""
wait_club_choice "$wid"

shot_palette "$wid"
first=$SHOT_PALETTE
if [[ -n "$first" ]]; then
  other=$((1 - first))
  echo "the club choice is in palette $first"
  xdotool key p
  wait_palette "$wid" "$other" 30
  echo "P swapped it to palette $other"
  xdotool key p
  wait_palette "$wid" "$first" 30
  echo "a second P swapped it back"
  status=0
  check_text "$GAME_SHOT" "CHOOSE TEAM" || status=$?
  ((status != 1)) || session_fail "after the palette swaps the club choice is gone: $(cat "$SESSION_DIR/check.log")"
else
  skipped="${skipped:+$skipped; }the screen is all black, so no palette can be told"
fi

# The screenshot's note leaves the title 4 s after the last one.
deadline=$((SECONDS + 30))
until [[ "$(xdotool getwindowname "$wid")" == "$GAME_TITLE" ]]; do
  ((SECONDS < deadline)) || session_fail "30 s after the last screenshot the title is '$(xdotool getwindowname "$wid")'"
  sleep 0.1
done
echo "the title is \"$GAME_TITLE\" again after the screenshot's note"

session_alive || session_fail "the program ended at the club choice"
session_close "$wid" "$closer" 30
((APP_STATUS == 0)) || session_fail "closing at the club choice gave exit status $APP_STATUS, expected 0"

if [[ -n "$skipped" ]]; then
  echo "SKIP: window and screenshots work, but not everything could be checked: $skipped"
  exit 77
fi
echo "PASS"
