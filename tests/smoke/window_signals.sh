#!/usr/bin/env bash
# The window on a signal, as a desktop's logout or shutdown sends one and waits only a
# few seconds: SIGTERM with the close question open, SIGTERM into a watched game, SIGINT
# into a paused replay and SIGHUP into a menu at rest each end the program at once with
# 128 + the signal, the question gone with it. The recording being made is closed: it
# plays again without a window to its end, and to the picture the window showed last.
# The saved games stay as they were, byte for byte, and a replay's own drives go.
#
# usage: window_signals.sh SOCCER_EGA DATA_FOLDER PNG_CHECK CLOSE_WINDOW WINDOW_PIXELS
set -euo pipefail
game=$1 data=$2 checker=$3 closer=$4 pixels=$5
source "$(dirname "$0")/x11_session.sh"
source "$(dirname "$0")/game_session.sh"
GAME_CHECKER=$checker
GAME_FONT=$data/FONT.EGA
GAME_PIXELS=$pixels

readonly match_line="LIVERPOOL      0   0    0 ARSENAL"

# saves_of DRIVES: every file on the drives with its checksum.
saves_of() { (cd "$1" && { find A B -type f -print0 2>/dev/null || true; } | sort -z | xargs -0r sha256sum); }

# ends_on SIGNAL STATUS WHAT: sends the signal and waits for the program to end; fails
# unless it ends within 30 s (a desktop waits less, but the machine may be busy) with STATUS.
ends_on() {
  kill -"$1" "$APP_PID"
  local deadline=$((SECONDS + 30))
  while session_alive; do
    ((SECONDS < deadline)) || session_fail "$3: the program still runs 30 s after SIG$1"
    sleep 0.02
  done
  APP_STATUS=0
  wait "$APP_PID" || APP_STATUS=$?
  APP_PID=""
  ((APP_STATUS == $2)) || session_fail "$3: exit status $APP_STATUS after SIG$1, expected $2"
  [[ "$(saves_of "$SESSION_DIR/drives")" == "$kept" ]] || session_fail "$3: the saved games changed"
}

# plays_again WHAT REC [LAST]: the recording plays again without a window to its end
# (status 0, nothing said); with LAST, to that last picture.
plays_again() {
  local status=0 shown="$SESSION_DIR/replayed.png"
  rm -f "$shown"
  "$game" --data "$data" --replay "$2" --no-window --last-screen "$shown" >"$SESSION_DIR/replayed.out" 2>&1 || status=$?
  ((status == 0)) || session_fail "$1: the recording does not play again: status $status: $(cat "$SESSION_DIR/replayed.out")"
  [[ ! -s "$SESSION_DIR/replayed.out" ]] || session_fail "$1: the replay said: $(cat "$SESSION_DIR/replayed.out")"
  if [[ -n "${3:-}" ]]; then
    cmp -s "$3" "$shown" || session_fail "$1: the replay ends on another picture ($shown) than the window's last ($3)"
  fi
}

# live_game REC: the game in the window on the drives, recording into REC, a club chosen
# and the main menu shown; its window in $wid.
live_game() {
  session_launch "$game" --data "$data" --drives "$SESSION_DIR/drives" --record "$1" "${@:2}"
  wid=$(session_wait_window Gaffer 30)
  session_focus "$wid"
  window_shows "$wid" 60 "CHOOSE TEAM" LIVERPOOL
  click_text "$wid" LIVERPOOL
  wait_main_menu "$wid" 30
}

pointer_off() {
  local size
  size=$(session_window_size "$1")
  xdotool mousemove --window "$1" $(game_to_window 300 150 $size)
}

session_start 1280x720
mkdir -p "$SESSION_DIR/config" "$SESSION_DIR/tmp"
export XDG_CONFIG_HOME="$SESSION_DIR/config"
# The player's saves: a game saved on A:.
blocks="$(cd "$(dirname "$0")/../e2e/blocks" && pwd)"
printf 'include %s/new_game.block\ninclude %s/save.block\n' "$blocks" "$blocks" >"$SESSION_DIR/save.script"
"$game" --data "$data" --headless "$SESSION_DIR/save.script" --drives "$SESSION_DIR/drives" >"$SESSION_DIR/save.out" 2>&1 ||
  session_fail "the game to keep was not saved: $(cat "$SESSION_DIR/save.out")"
[[ -s "$SESSION_DIR/drives/A/GAME.DAT" ]] || session_fail "the game to keep left no GAME.DAT"
kept=$(saves_of "$SESSION_DIR/drives")
main_menu_reference "$game" "$data"

echo "== SIGTERM with the close question open"
live_game "$SESSION_DIR/question.rec"
close_question "$wid" "$closer"
ends_on TERM 143 "the close question open"
! xwininfo -id "$BOX" >/dev/null 2>&1 || session_fail "the question $BOX is still shown after the program ended"
plays_again "the close question open" "$SESSION_DIR/question.rec"
echo "the program ended with status 143, the question with it"

echo "== SIGTERM into a watched game"
live_game "$SESSION_DIR/match.rec" --last-screen "$SESSION_DIR/match.png"
session_click "$wid" 280 17  # the fifth button: the season hub
window_shows "$wid" 30 "MANAGERS RECORD"
session_click "$wid" 280 17  # NEXT GAME
window_shows "$wid" 30 "PLAY YOUR GAME:-" SHORT
click_text "$wid" SHORT
pointer_off "$wid"
window_shows "$wid" 30 "$match_line"
# The match runs: the pitch above the score line moves on.
game_picture "$wid" "$SESSION_DIR/kick_off.png"
wait_area "$wid" differs "$SESSION_DIR/kick_off.png" "0 30 320 77" 60 || session_fail "the match did not run within 60 s"
ends_on TERM 143 "a watched game"
plays_again "a watched game" "$SESSION_DIR/match.rec" "$SESSION_DIR/match.png"
echo "the program ended with status 143; the recording plays to its last picture"

echo "== SIGINT into a paused replay"
session_launch env TMPDIR="$SESSION_DIR/tmp" "$game" --data "$data" --replay "$SESSION_DIR/match.rec"
wid=$(session_wait_window "Gaffer - replay" 30)
session_focus "$wid"
xdotool key F9
wait_title "$wid" "Gaffer - replay - paused (Pause or F9 goes on)" 30
ends_on INT 130 "a paused replay"
[[ -z "$(ls -A "$SESSION_DIR/tmp")" ]] || session_fail "the replay left $(ls "$SESSION_DIR/tmp") behind"
echo "the replay ended with status 130 and took its drives with it"

echo "== SIGHUP into a menu at rest"
session_launch "$game" --data "$data" --drives "$SESSION_DIR/drives" --record "$SESSION_DIR/menu.rec"
wid=$(session_wait_window Gaffer 30)
window_shows "$wid" 60 "CHOOSE TEAM" LIVERPOOL
ends_on HUP 129 "a menu at rest"
plays_again "a menu at rest" "$SESSION_DIR/menu.rec"
echo "the program ended with status 129"
echo "PASS"
