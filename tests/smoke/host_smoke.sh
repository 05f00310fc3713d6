#!/usr/bin/env bash
# The SDL host in a real X window, driven like a player: the window's size and 4:3
# snapping, Alt+Enter, F12 screenshots in exact colours, keys as PC scan codes, the
# mouse mapped to game pixels, the host cursor following the game's pointer, clicks on
# the black bars dropped, and closing the window ending the program with status 0.
#
# usage: host_smoke.sh HOST_EXERCISER PNG_CHECK CLOSE_WINDOW
set -euo pipefail
exerciser=$1 checker=$2 closer=$3
source "$(dirname "$0")/x11_session.sh"

expect_output() {  # PATTERN WHAT
  session_wait_output "$1" 30 >/dev/null || session_fail "$2 (no output line matching /$1/ within 30 s)"
}

# All "key" lines so far, as one line of hex bytes.
keys_seen() { (grep '^key ' "$APP_OUT" || true) | cut -d' ' -f2 | tr '\n' ' ' | sed 's/ $//'; }

session_start 1280x720
shots="$SESSION_DIR/shots"

echo "== smooth scaling"
session_launch "$exerciser" "$shots"
wid=$(session_wait_window Gaffer 30)
session_focus "$wid"
size=$(session_window_size "$wid")
[[ "$size" == "640 480" ]] || session_fail "the window is $size, expected 640 480 (2 x 320x240)"

shot=$(session_screenshot)
[[ "$shot" == "$shots/gaffer-000.png" ]] || session_fail "first screenshot is $shot, expected $shots/gaffer-000.png"
"$checker" bars "$shot" || session_fail "the screenshot does not show the exerciser's colour bars"
shot=$(session_screenshot)
[[ "$shot" == "$shots/gaffer-001.png" ]] || session_fail "second screenshot is $shot, expected the next number"

# A letter, a key of the separate cursor block (E0h first) and keypad minus, each
# pressed and released. The F12 presses above must not have reached the game.
xdotool key a Up KP_Subtract
expect_output '^key CA$' "keypad minus was not released"
[[ "$(keys_seen)" == "1E 9E E0 48 E0 C8 4A CA" ]] || session_fail "the game got the bytes '$(keys_seen)'"

# Alt+Enter into fullscreen and out again, then B. The Enter of Alt+Enter is the host's;
# the window comes back at its old size. (What fullscreen shows, window_place.sh checks.)
xdotool key alt+Return alt+Return b
expect_output '^key B0$' "B after Alt+Enter was not released"
[[ "$(keys_seen)" == "1E 9E E0 48 E0 C8 4A CA 38 B8 38 B8 30 B0" ]] ||
  session_fail "after Alt+Enter twice and B the game got the bytes '$(keys_seen)'"
size=$(session_wait_size "$wid" "640 480" 30)
[[ "$size" == "640 480" ]] || session_fail "after leaving fullscreen the window is $size, expected 640 480"

point=$(game_to_window 100 55 640 480)
xdotool mousemove --window "$wid" $point
expect_output '^mouse 100 55 0$' "the pointer did not reach game pixel (100, 55) at window point $point"
xdotool click 1
expect_output '^mouse 100 55 1$' "the left button did not go down"
expect_output '^mouse 100 55 0$' "the left button did not come up"
point=$(game_to_window 319 199 640 480)
xdotool mousemove --window "$wid" $point click 3
expect_output '^mouse 319 199 2$' "the right button at the bottom right corner did not reach the game"

# The game moves its pointer (W): the host cursor follows to the middle of that pixel.
xdotool key w
expect_output '^mouse 300 150 0$' "the game's pointer position did not stick"
read -r wx wy < <(game_to_window 300 150 640 480)
eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E '^[XY]=')"
eval "$(xdotool getmouselocation --shell | grep -E '^[XY]=' | sed 's/^/MOUSE_/')"
[[ "$((MOUSE_X - X)) $((MOUSE_Y - Y))" == "$wx $wy" ]] ||
  session_fail "the host cursor is at window point ($((MOUSE_X - X)), $((MOUSE_Y - Y))), expected ($wx, $wy)"

# Made wider, the window snaps back to 4:3 by keeping the width.
xdotool windowsize "$wid" 800 480
size=$(session_wait_size "$wid" "800 600" 30)
[[ "$size" == "800 600" ]] || session_fail "after a resize to 800x480 the window is $size, expected 800 600"
point=$(game_to_window 200 120 800 600)
xdotool mousemove --window "$wid" $point
expect_output '^mouse 200 120 0$' "after the resize the pointer did not map to game pixel (200, 120)"

session_close "$wid" "$closer" 30
((APP_STATUS == 0)) || session_fail "closing the window gave exit status $APP_STATUS, expected 0"

echo "== pixel perfect, black bars"
# 640x480 takes whole factors 2 x 2 (nearest to 1.2 that fits): the 640x400 picture
# leaves 40-point black bars above and below.
session_launch "$exerciser" "$shots" --pixel-perfect
wid=$(session_wait_window Gaffer 30)
session_focus "$wid"
shot=$(session_screenshot)
"$checker" bars "$shot" || session_fail "the pixel-perfect screenshot does not show the colour bars"
xdotool mousemove --window "$wid" $((2 * 100 + 1)) $((40 + 2 * 50 + 1))
expect_output '^mouse 100 50 0$' "the pointer did not reach game pixel (100, 50) in the pixel-perfect layout"
# Over the top bar the pointer holds to the picture's top row, and a click there is dropped.
xdotool mousemove --window "$wid" $((2 * 100 + 1)) 10 click 1
expect_output '^mouse 100 0 0$' "over the top bar the pointer did not clamp to row 0"
xdotool mousemove --window "$wid" $((2 * 100 + 1)) $((40 + 2 * 10 + 1)) click 1
expect_output '^mouse 100 10 1$' "a click on the picture did not reach the game"
if grep -q '^mouse 100 0 [1-7]$' "$APP_OUT"; then session_fail "a click on the black bar reached the game"; fi

session_close "$wid" "$closer" 30
((APP_STATUS == 0)) || session_fail "closing the window gave exit status $APP_STATUS, expected 0"

echo "== a CGA: mode 4, four colours, the palette swapped"
session_launch "$exerciser" "$shots" --cga
wid=$(session_wait_window "Gaffer (CGA)" 10)
session_focus "$wid"
size=$(session_window_size "$wid")
[[ "$size" == "640 480" ]] || session_fail "the CGA window is $size, expected 640 480"
shot=$(session_screenshot)
"$checker" cga-bars "$shot" 0 || session_fail "the CGA screenshot does not show the bars in palette 0"
# wait_bars PALETTE WHAT: screenshots until one shows the bars in that palette (the swap
# is shown at the retrace after the exerciser has said so).
wait_bars() {
  local deadline=$((SECONDS + 30))
  until shot=$(session_screenshot) && "$checker" cga-bars "$shot" "$1" >"$SESSION_DIR/bars.log" 2>&1; do
    ((SECONDS < deadline)) || session_fail "$2: within 30 s no screenshot shows the bars in palette $1: $(cat "$SESSION_DIR/bars.log")"
    sleep 0.1
  done
}
xdotool key p
expect_output '^palette 1$' "P did not swap the palette"
wait_bars 1 "after the swap"
xdotool key p
expect_output '^palette 0$' "a second P did not swap the palette back"
wait_bars 0 "after swapping back"
session_close "$wid" "$closer" 30
((APP_STATUS == 0)) || session_fail "closing the CGA window gave exit status $APP_STATUS, expected 0"
echo "PASS"
