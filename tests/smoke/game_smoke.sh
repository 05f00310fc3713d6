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
  local deadline=$((SECONDS + 5))
  while session_alive && ((SECONDS < deadline)); do sleep 0.05; done
  session_alive && session_fail "the game still runs 5 s after the question's Quit button"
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
wid=$(session_wait_window Gaffer 10)
xprop -id "$wid" WM_CLASS | grep -q '"Gaffer"' || session_fail "the window class is $(xprop -id "$wid" WM_CLASS)"
size=$(session_window_size "$wid")
[[ "$size" == "640 480" ]] || session_fail "the first window is $size, expected 640 480 (the largest multiple that fits)"
xdotool windowsize "$wid" 800 600
size=$(session_wait_size "$wid" "800 600" 5)
sleep 0.5
session_close "$wid" "$closer" 5
((APP_STATUS == 0)) || session_fail "closing at the start gave exit status $APP_STATUS, expected 0"
grep -qx 'width=800' "$settings" && grep -qx 'height=600' "$settings" ||
  session_fail "the settings file does not keep 800x600: $(cat "$settings" 2>&1)"

echo "== the kept size comes back; a club, the question, a save"
session_launch "$game" --drives "$SESSION_DIR/drives" --data "$data"
wid=$(session_wait_window Gaffer 10)
size=$(session_window_size "$wid")
[[ "$size" == "800 600" ]] || session_fail "the window came back at $size, expected the kept 800 600"
session_focus "$wid"

skipped=""
wait_club_choice "$wid"

# The first club, LIVERPOOL, is on text line 4 (y = 19 + 9 x 4) of the left column.
session_click "$wid" 100 55
sleep 0.5
session_alive || session_fail "the program ended after the click on a club"
if [[ -z "$skipped" ]]; then
  status=0
  wait_text "$wid" 1 10 "CHOOSE TEAM" || status=$?
  ((status == 1)) || session_fail "the club choice was still shown 10 s after the click on LIVERPOOL"
  echo "the click on a club took the game on"
fi

# The new game is unsaved. Enter and Space are the game's clicks, so the question must
# not take one for a quit: Esc and Enter both go on playing.
for key in Escape Return; do
  close_asks "$wid" "$closer" "$key"
  sleep 1
  session_alive || session_fail "the game ended although $key answers to go on playing"
done
echo "Esc and Enter on the question go on playing"
if [[ -z "$skipped" ]]; then
  # SAVE (button 3 at y 17), then the disk prompt's line 5: the game is kept on A:.
  session_focus "$wid"
  session_click "$wid" 156 17
  sleep 0.5
  session_click "$wid" 160 64
  deadline=$((SECONDS + 10))
  until [[ -s "$SESSION_DIR/drives/A/GAME.DAT" ]]; do
    ((SECONDS < deadline)) || session_fail "SAVE wrote no GAME.DAT within 10 s"
    sleep 0.1
  done
  sleep 0.5
  session_close "$wid" "$closer" 5
  ((APP_STATUS == 0)) || session_fail "closing after a save gave exit status $APP_STATUS, expected 0"
  echo "after a save the close quits at once"
else
  quit_by_button "$wid"
fi

echo "== only the question's Quit button quits"
session_launch "$game" --drives "$SESSION_DIR/drives" --data "$data"
wid=$(session_wait_window Gaffer 10)
session_focus "$wid"
wait_club_choice "$wid"
session_click "$wid" 100 55
sleep 0.5
quit_by_button "$wid"
echo "the Quit button quits"

echo "== a damaged settings file"
printf 'width=banana\n\x01\x02' >"$settings"
session_launch "$game" --drives "$SESSION_DIR/drives" --data "$data"
wid=$(session_wait_window Gaffer 10)
size=$(session_window_size "$wid")
[[ "$size" == "640 480" ]] || session_fail "with a damaged settings file the window is $size, expected the default 640 480"
(($(grep -c "settings file .* is damaged" "$APP_ERR") == 1)) || session_fail "the damage was not reported once"
session_close "$wid" "$closer" 5
((APP_STATUS == 0)) || session_fail "closing gave exit status $APP_STATUS, expected 0"
grep -qx 'width=640' "$settings" || session_fail "the damaged settings file was not replaced: $(cat "$settings")"
session_launch "$game" --drives "$SESSION_DIR/drives" --data "$data"
wid=$(session_wait_window Gaffer 10)
session_close "$wid" "$closer" 5
if grep -q "damaged" "$APP_ERR"; then session_fail "the replaced settings file was reported again"; fi

echo "== a settings file that is a folder: the cause is named"
rm -f "$settings"
mkdir "$settings"
session_launch "$game" --drives "$SESSION_DIR/drives" --data "$data"
wid=$(session_wait_window Gaffer 10)
session_close "$wid" "$closer" 5
((APP_STATUS == 0)) || session_fail "closing gave exit status $APP_STATUS, expected 0"
grep -qF "cannot replace $settings: Is a directory" "$APP_ERR" || session_fail "the failed replacement does not say why"
if grep -q "Success" "$APP_ERR"; then session_fail "a failure is reported as a success"; fi
rmdir "$settings"

if [[ -n "$skipped" ]]; then
  echo "SKIP: window, screenshot, click and close work, but no text could be checked: $skipped"
  exit 77
fi
echo "PASS"
