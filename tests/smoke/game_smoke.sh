#!/usr/bin/env bash
# soccer-ega in a real X window: the window opens (class and title Gaffer), F12 shows
# the club choice (read off the screenshot with the game's font) and names the file in
# the title, a click on the first club takes the game on; closing the window then asks
# first (the new game is unsaved): Esc and Enter both go on playing, only the Quit
# button quits; and after a save it ends at once. The settings file keeps the window's
# size, a damaged one is reported once and replaced, and one that cannot be replaced
# says why. With placeholder data files (a font
# without glyphs) the text checks cannot be made: the test then does the rest and
# reports itself skipped.
#
# usage: game_smoke.sh SOCCER_EGA DATA_FOLDER PNG_CHECK CLOSE_WINDOW WINDOW_PIXELS
set -euo pipefail
game=$1 data=$2 checker=$3 closer=$4 pixels=$5
source "$(dirname "$0")/x11_session.sh"
source "$(dirname "$0")/game_session.sh"
GAME_CHECKER=$checker
GAME_FONT=$data/FONT.EGA

# quit_by_button WINDOW: the close question answered with its Quit button ends the game
# with status 0.
quit_by_button() {
  close_quits "$1" "$closer" "$pixels"
  local deadline=$((SECONDS + 30))
  while session_alive && ((SECONDS < deadline)); do sleep 0.05; done
  session_alive && session_fail "the game still runs 30 s after the question's Quit button"
  APP_STATUS=0
  wait "$APP_PID" || APP_STATUS=$?
  APP_PID=""
  ((APP_STATUS == 0)) || session_fail "the Quit button gave exit status $APP_STATUS, expected 0"
}

session_start 1280x720
mkdir -p "$SESSION_DIR/drives" "$SESSION_DIR/config"
export XDG_CONFIG_HOME="$SESSION_DIR/config"
settings="$SESSION_DIR/config/gaffer/settings"

echo "== closing before a club is chosen quits at once; the size is kept"
session_launch "$game" --drives "$SESSION_DIR/drives" --data "$data"
wid=$(session_wait_window Gaffer 30)
xprop -id "$wid" WM_CLASS | grep -q '"Gaffer"' || session_fail "the window class is $(xprop -id "$wid" WM_CLASS)"
size=$(session_window_size "$wid")
[[ "$size" == "640 480" ]] || session_fail "the first window is $size, expected 640 480 (the largest multiple that fits)"
xdotool windowsize "$wid" 800 600
size=$(session_wait_size "$wid" "800 600" 30)
[[ "$size" == "800 600" ]] || session_fail "the window is $size after a resize to 800 600"
# The resize reached the game before the close: X hands a program its events in order.
session_close "$wid" "$closer" 30
((APP_STATUS == 0)) || session_fail "closing at the start gave exit status $APP_STATUS, expected 0"
grep -qx 'width=800' "$settings" && grep -qx 'height=600' "$settings" ||
  session_fail "the settings file does not keep 800x600: $(cat "$settings" 2>&1)"

echo "== the kept size comes back; a club, the question, a save"
session_launch "$game" --drives "$SESSION_DIR/drives" --data "$data"
wid=$(session_wait_window Gaffer 30)
size=$(session_window_size "$wid")
[[ "$size" == "800 600" ]] || session_fail "the window came back at $size, expected the kept 800 600"
session_focus "$wid"

skipped=""
wait_club_choice "$wid"

# The first club, LIVERPOOL, is on text line 4 (y = 19 + 9 x 4) of the left column. The
# click that gives the window the focus is the click on the club: the game takes both
# in together, and the click must not be lost.
session_click_to_focus "$wid" 100 55
if [[ -z "$skipped" ]]; then
  status=0
  wait_text "$wid" 1 30 "CHOOSE TEAM" || status=$?
  ((status == 1)) ||
    session_fail "the club choice was still shown 30 s after the click that gave the window the focus: $(cat "$SESSION_DIR/check.log")"
  echo "the click that gave the window the focus chose the club"
fi

# The new game is unsaved. Enter and Space are the game's clicks, so the question must
# not take one for a quit: Esc and Enter both go on playing. That the game still runs
# is seen in a screenshot taken after the answer.
for key in Escape Return; do
  close_asks "$wid" "$closer" "$key"
  session_focus "$wid"
  game_screenshot "$wid"
  session_alive || session_fail "the game ended although $key answers to go on playing"
done
echo "Esc and Enter on the question go on playing"
if [[ -z "$skipped" ]]; then
  # The question answered, the focus goes elsewhere; the click on SAVE (button 3 at y
  # 17) that brings it back must reach the game. Then the disk prompt's SAVE GAME: the
  # game is kept on A:.
  close_asks "$wid" "$closer" Escape
  session_click_to_focus "$wid" 156 17
  GAME_PIXELS=$pixels
  window_shows "$wid" 30 "SAVE GAME"
  echo "the click that gave the window the focus after the question opened the disk prompt"
  click_text "$wid" "SAVE GAME"
  deadline=$((SECONDS + 30))
  until [[ -s "$SESSION_DIR/drives/A/GAME.DAT" ]]; do
    ((SECONDS < deadline)) || session_fail "SAVE GAME wrote no GAME.DAT within 30 s"
    sleep 0.1
  done
  # The game counts as saved in the frame that wrote the file, before the window next
  # looks at its events: the close quits at once.
  session_close "$wid" "$closer" 30
  ((APP_STATUS == 0)) || session_fail "closing after a save gave exit status $APP_STATUS, expected 0"
  echo "after a save the close quits at once"
else
  quit_by_button "$wid"
fi

echo "== only the question's Quit button quits"
session_launch "$game" --drives "$SESSION_DIR/drives" --data "$data"
wid=$(session_wait_window Gaffer 30)
session_focus "$wid"
wait_club_choice "$wid"
session_click "$wid" 100 55
# The close must come once the game has taken the club, or there is nothing to lose.
status=0
wait_text "$wid" 1 30 "CHOOSE TEAM" || status=$?
((status == 1 || status == 77)) || session_fail "the club choice was still shown 30 s after the click on LIVERPOOL"
quit_by_button "$wid"
echo "the Quit button quits"

echo "== a damaged settings file"
printf 'width=banana\n\x01\x02' >"$settings"
session_launch "$game" --drives "$SESSION_DIR/drives" --data "$data"
wid=$(session_wait_window Gaffer 30)
size=$(session_window_size "$wid")
[[ "$size" == "640 480" ]] || session_fail "with a damaged settings file the window is $size, expected the default 640 480"
(($(grep -c "settings file .* is damaged" "$APP_ERR") == 1)) || session_fail "the damage was not reported once"
session_close "$wid" "$closer" 30
((APP_STATUS == 0)) || session_fail "closing gave exit status $APP_STATUS, expected 0"
grep -qx 'width=640' "$settings" || session_fail "the damaged settings file was not replaced: $(cat "$settings")"
session_launch "$game" --drives "$SESSION_DIR/drives" --data "$data"
wid=$(session_wait_window Gaffer 30)
session_close "$wid" "$closer" 30
if grep -q "damaged" "$APP_ERR"; then session_fail "the replaced settings file was reported again"; fi

echo "== a settings file that is a folder: the cause is named"
rm -f "$settings"
mkdir "$settings"
session_launch "$game" --drives "$SESSION_DIR/drives" --data "$data"
wid=$(session_wait_window Gaffer 30)
session_close "$wid" "$closer" 30
((APP_STATUS == 0)) || session_fail "closing gave exit status $APP_STATUS, expected 0"
grep -qF "cannot replace $settings: Is a directory" "$APP_ERR" || session_fail "the failed replacement does not say why"
if grep -q "Success" "$APP_ERR"; then session_fail "a failure is reported as a success"; fi
rmdir "$settings"

if [[ -n "$skipped" ]]; then
  echo "SKIP: window, screenshot, click and close work, but no text could be checked: $skipped"
  exit 77
fi
echo "PASS"
