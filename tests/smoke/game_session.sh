# Shell helpers for the smoke tests that play the game itself in its window, on top of
# x11_session.sh (source that first). Set GAME_CHECKER to png_check and GAME_FONT to the
# build's font file (FONT.EGA or FONT.CGA) before using them.

GAME_CHECKER=""
GAME_FONT=""

# check_text SHOT TEXT...: the checker's status (0 shown, 1 not, 77 no font), failing on 2.
check_text() {
  local status=0
  "$GAME_CHECKER" text "$1" "$GAME_FONT" "${@:2}" >"$SESSION_DIR/check.log" 2>&1 || status=$?
  if ((status == 2)); then session_fail "cannot check $1: $(cat "$SESSION_DIR/check.log")"; fi
  return "$status"
}

# game_screenshot WINDOW: presses F12, checks that the title names the new file, and
# sets GAME_SHOT to its path. Not in a $(...), so that a failure here ends the test.
GAME_SHOT=""
game_screenshot() {
  GAME_SHOT=$(session_screenshot) || session_fail "no screenshot"
  [[ "$(xdotool getwindowname "$1")" == "Gaffer - screenshot saved: $GAME_SHOT" ]] ||
    session_fail "after F12 the title is '$(xdotool getwindowname "$1")'"
}

# wait_text WINDOW STATUS SECONDS TEXT...: screenshots until the checker gives STATUS
# for the texts (or 77, no font to read them with); returns the last status.
wait_text() {
  local window=$1 want=$2 seconds=$3 status
  shift 3
  local deadline=$((SECONDS + seconds))
  while :; do
    game_screenshot "$window"
    status=0
    check_text "$GAME_SHOT" "$@" || status=$?
    if ((status == want || status == 77)); then return "$status"; fi
    ((SECONDS < deadline)) || return "$status"
    sleep 0.2
  done
}

# wait_club_choice WINDOW: waits up to 20 s for the club choice; with a placeholder font
# (nothing to read) adds the reason to `skipped` instead.
wait_club_choice() {
  local status=0
  wait_text "$1" 0 20 "CHOOSE TEAM" "LIVERPOOL" || status=$?
  case $status in
    0) echo "the club choice is shown" ;;
    77) skipped=$(cat "$SESSION_DIR/check.log") ;;
    *) session_fail "the club choice was not shown within 20 s: $(cat "$SESSION_DIR/check.log")" ;;
  esac
}

# close_asks WINDOW CLOSER KEY: closes the window, expects the question, answers with KEY.
close_asks() {
  "$2" "$1" || session_fail "could not send the close request"
  local box="" deadline=$((SECONDS + 5))
  while [[ -z "$box" ]] && ((SECONDS < deadline)); do
    box=$(xwininfo -root -tree | awk '/"Gaffer: quit\?"/ { print $1; exit }')
    [[ -n "$box" ]] || sleep 0.1
  done
  [[ -n "$box" ]] || session_fail "the close asked no question within 5 s"
  session_focus "$box"
  xdotool key "$3"
}
