#!/usr/bin/env bash
# soccer-ega's window keeps its place and comes back from fullscreen, in a window
# manager's frame (openbox) or with no window manager. Started and closed three times,
# the window comes back where it was and the settings file keeps the same place each
# time (a title bar must not push it down a little at each start). Alt+Enter, again and
# again, gives the whole screen with the picture at 4:3 on black (F12's screenshot, pixel
# for pixel), and then the same window again, its size and place. Quitting while
# fullscreen keeps the window's place and size, not the screen's, and the next start,
# fullscreen, goes back to that window.
#
# usage: window_place.sh SOCCER_EGA DATA_FOLDER WINDOW_PIXELS CLOSE_WINDOW openbox|none
set -euo pipefail
game=$1 data=$2 pixels=$3 closer=$4 manager=$5
source "$(dirname "$0")/x11_session.sh"
source "$(dirname "$0")/game_session.sh"

readonly screen="0 0 1280 720"
session_start 1280x720
[[ "$manager" == openbox ]] && session_window_manager
mkdir -p "$SESSION_DIR/drives" "$SESSION_DIR/config"
export XDG_CONFIG_HOME="$SESSION_DIR/config"
settings="$SESSION_DIR/config/gaffer/settings"

kept() { grep -E "^$1=" "$settings" | cut -d= -f2; }
kept_place() { echo "$(kept x) $(kept y)"; }
launch() {
  session_launch "$game" --drives "$SESSION_DIR/drives" --data "$data"
  wid=$(session_wait_window Gaffer 30)
}

# fullscreen_and_back WINDOW "X Y W H": Alt+Enter gives the whole screen showing the
# picture at 4:3, a second Alt+Enter the window at X Y W H showing it whole.
fullscreen_and_back() {
  local now
  xdotool key alt+Return
  now=$(session_wait_rect "$1" "$screen" 30)
  [[ "$now" == "$screen" ]] || session_fail "fullscreen, the window is at $now, not over the whole screen ($screen)"
  wait_shows "$1" "$pixels" 30
  xdotool key alt+Return
  now=$(session_wait_rect "$1" "$2" 30)
  [[ "$now" == "$2" ]] || session_fail "back from fullscreen the window is at $now, not at $2 where it was"
  wait_shows "$1" "$pixels" 30
}

echo "== three starts under $manager: the window stays where it was"
launch
first=$(session_wait_settled "$wid" 30)
session_close "$wid" "$closer" 30
((APP_STATUS == 0)) || session_fail "closing gave exit status $APP_STATUS, expected 0"
place=$(kept_place)
echo "the window is at $first; the settings keep $place"
for run in 2 3; do
  launch
  now=$(session_wait_rect "$wid" "$first" 30)
  [[ "$now" == "$first" ]] || session_fail "start $run: the window came back at $now, not at $first (the settings keep $place)"
  session_close "$wid" "$closer" 30
  [[ "$(kept_place)" == "$place" ]] || session_fail "start $run: the settings keep $(kept_place), not $place as before"
done
echo "three starts, the same place"

echo "== Alt+Enter five times over"
launch
now=$(session_wait_settled "$wid" 30)
[[ "$now" == "$first" ]] || session_fail "the window came back at $now, not at $first"
session_focus "$wid"
for turn in 1 2 3 4 5; do fullscreen_and_back "$wid" "$first"; done
echo "five times the whole screen at 4:3, and the window again at $first"

echo "== quitting while fullscreen"
xdotool key alt+Return
now=$(session_wait_rect "$wid" "$screen" 30)
[[ "$now" == "$screen" ]] || session_fail "fullscreen, the window is at $now, not over the whole screen"
session_close "$wid" "$closer" 30
((APP_STATUS == 0)) || session_fail "closing while fullscreen gave exit status $APP_STATUS, expected 0"
[[ "$(kept fullscreen)" == yes ]] || session_fail "the settings do not keep the fullscreen: $(cat "$settings")"
read -r _ _ width height <<<"$first"
[[ "$(kept_place) $(kept width) $(kept height)" == "$place $width $height" ]] ||
  session_fail "quit while fullscreen, the settings keep $(kept_place) $(kept width)x$(kept height), not the window's $place ${width}x$height"
launch
now=$(session_wait_rect "$wid" "$screen" 30)
[[ "$now" == "$screen" ]] || session_fail "started fullscreen, the window is at $now, not over the whole screen"
wait_shows "$wid" "$pixels" 30
session_focus "$wid"
xdotool key alt+Return
now=$(session_wait_rect "$wid" "$first" 30)
[[ "$now" == "$first" ]] || session_fail "from a fullscreen start Alt+Enter gave the window at $now, not at $first"
session_close "$wid" "$closer" 30
[[ "$(kept fullscreen) $(kept_place)" == "no $place" ]] ||
  session_fail "the settings keep fullscreen=$(kept fullscreen) at $(kept_place), not a window at $place"
echo "the window's place and size are kept through a fullscreen quit"
echo "PASS"
