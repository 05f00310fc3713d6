#!/usr/bin/env bash
# The window's size under Xvfb with no window manager: a resize request larger than
# the screen ends inside it at 4:3, and pixel-perfect scaling on a screen big enough
# picks whole factors that keep 4:3 exactly (5 across, 6 down: a 1600x1200 window),
# which the mouse mapping shows pixel by pixel.
#
# usage: window_sizes.sh HOST_EXERCISER CLOSE_WINDOW
set -euo pipefail
exerciser=$1 closer=$2
source "$(dirname "$0")/x11_session.sh"

expect_output() {  # PATTERN WHAT
  session_wait_output "$1" 30 >/dev/null || session_fail "$2 (no output line matching /$1/ within 30 s)"
}

echo "== a resize beyond the screen"
session_start 1280x720
session_launch "$exerciser" "$SESSION_DIR/shots"
wid=$(session_wait_window Gaffer 30)
session_focus "$wid"
xdotool windowsize "$wid" 1919 1079
# Kept 4:3 and inside 1280x720 with room for a title bar: 872x654 (4 x 218 by 3 x 218).
size=$(session_wait_size "$wid" "872 654" 30)
[[ "$size" == "872 654" ]] || session_fail "after a resize to 1919x1079 the window is $size, expected 872 654"
read -r w h <<<"$size"
((w <= 1280 && h <= 720 && w * 3 == h * 4)) || session_fail "the window $w x $h is not inside the screen at 4:3"
point=$(game_to_window 200 120 "$w" "$h")
xdotool mousemove --window "$wid" $point
expect_output '^mouse 200 120 0$' "after the resize the pointer did not map to game pixel (200, 120)"
session_close "$wid" "$closer" 30
((APP_STATUS == 0)) || session_fail "closing the window gave exit status $APP_STATUS, expected 0"
session_cleanup
APP_PID="" XVFB_PID="" SESSION_DIR=""

echo "== pixel perfect keeps 4:3"
session_start 1920x1440
session_launch "$exerciser" "$SESSION_DIR/shots" --fit-pixel-perfect
wid=$(session_wait_window Gaffer 30)
session_focus "$wid"
size=$(session_window_size "$wid")
[[ "$size" == "1600 1200" ]] || session_fail "the pixel-perfect window is $size, expected 1600 1200 (5 x 320 by 6 x 200)"
# Window pixels 500-504 across are game pixel 100, 505 is 101; 300-305 down are 50, 306 is 51.
xdotool mousemove --window "$wid" 504 305
expect_output '^mouse 100 50 0$' "window point (504, 305) is not game pixel (100, 50) at 5 x 6"
xdotool mousemove --window "$wid" 505 306
expect_output '^mouse 101 51 0$' "window point (505, 306) is not game pixel (101, 51) at 5 x 6"
xdotool mousemove --window "$wid" 500 300
expect_output '^mouse 100 50 0$' "window point (500, 300) is not game pixel (100, 50) at 5 x 6"
session_close "$wid" "$closer" 30
((APP_STATUS == 0)) || session_fail "closing the window gave exit status $APP_STATUS, expected 0"
echo "PASS"
