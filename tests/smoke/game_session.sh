# Shell helpers for the smoke tests that play the game itself in its window, on top of
# x11_session.sh (source that first). Set GAME_CHECKER to png_check and GAME_FONT to the
# build's font file (FONT.EGA or FONT.CGA) before using them, GAME_PIXELS to
# window_pixels for the helpers that read the window, and GAME_TITLE to the build's
# window title when it is not the EGA's.

GAME_CHECKER=""
GAME_FONT=""
GAME_PIXELS=""
GAME_TITLE="Gaffer"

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
  # The program names the file on its output, then in the title.
  wait_title "$1" "$GAME_TITLE - screenshot saved: $GAME_SHOT" 30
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

# wait_club_choice WINDOW: waits up to 60 s for the club choice; with a placeholder font
# (nothing to read) adds the reason to `skipped` instead.
wait_club_choice() {
  local status=0
  wait_text "$1" 0 60 "CHOOSE TEAM" "LIVERPOOL" || status=$?
  case $status in
    0) echo "the club choice is shown" ;;
    77) skipped=$(cat "$SESSION_DIR/check.log") ;;
    *) session_fail "the club choice was not shown within 60 s: $(cat "$SESSION_DIR/check.log")" ;;
  esac
}

# wait_shows WINDOW PIXELS SECONDS: screenshots until the window shows the screenshot
# whole at 4:3 on black (window_pixels shows); fails after SECONDS.
wait_shows() {
  local deadline=$((SECONDS + $3))
  while :; do
    game_screenshot "$1"
    "$2" shows "$1" "$GAME_SHOT" >"$SESSION_DIR/shows.log" 2>&1 && return 0
    ((SECONDS < deadline)) || session_fail "the window does not show the picture at 4:3: $(cat "$SESSION_DIR/shows.log")"
    sleep 0.2
  done
}

# close_question WINDOW CLOSER: closes the window, expects the question and sets BOX to
# its window.
BOX=""
close_question() {
  "$2" "$1" || session_fail "could not send the close request"
  BOX=""
  local deadline=$((SECONDS + 30))
  while [[ -z "$BOX" ]] && ((SECONDS < deadline)); do
    BOX=$(xwininfo -root -tree | awk '/"Gaffer: quit\?"/ { print $1; exit }')
    [[ -n "$BOX" ]] || sleep 0.1
  done
  [[ -n "$BOX" ]] || session_fail "the close asked no question within 30 s"
}

# close_asks WINDOW CLOSER KEY: closes the window, expects the question, answers with KEY
# and waits until the question has gone.
close_asks() {
  close_question "$1" "$2"
  session_focus "$BOX"
  xdotool key "$3"
  local deadline=$((SECONDS + 30))
  while xwininfo -id "$BOX" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || session_fail "the question was still open 30 s after $3"
    sleep 0.05
  done
}

# close_quits WINDOW CLOSER PIXELS: closes the window, expects the question and clicks
# its second button, Quit: the one drawn in SDL's button colour farthest right.
close_quits() {
  close_question "$1" "$2"
  local buttons="" deadline=$((SECONDS + 30))
  while (($(wc -l <<<"$buttons") < 2)) && ((SECONDS < deadline)); do
    buttons=$("$3" boxes "$BOX" 8C8781 2>/dev/null) || buttons=""
    (($(wc -l <<<"$buttons") >= 2)) || sleep 0.1
  done
  (($(wc -l <<<"$buttons") == 2)) || session_fail "the question does not show two buttons: '$buttons'"
  local x y w h
  read -r x y w h < <(tail -n 1 <<<"$buttons")
  xdotool mousemove --window "$BOX" $((x + w / 2)) $((y + h / 2)) click 1
}

# game_picture WINDOW FILE: the game's picture as the window shows it now, into FILE
# (a 320x200 PNG, like F12's, but the title is left as it is).
# With GAME_MARK_AREA ("X Y W H" in game pixels), that area is left black: the host's
# paused or speed mark may be over it.
game_picture() {
  # shellcheck disable=SC2086
  "$GAME_PIXELS" picture "$1" "$2" ${GAME_MARK_AREA:-} >"$SESSION_DIR/picture.log" 2>&1 ||
    session_fail "cannot read the picture off window $1: $(cat "$SESSION_DIR/picture.log")"
}

# read_shown FILE X Y N: the N characters shown from game pixel (X, Y) on ('?' for a cell
# that is no character), without the quotes round them.
read_shown() {
  local said
  said=$("$GAME_CHECKER" read "$1" "$GAME_FONT" "$2" "$3" "$4" 2>"$SESSION_DIR/read.log") ||
    session_fail "cannot read $1: $(cat "$SESSION_DIR/read.log")"
  said=${said#\"}
  echo "${said%\"}"
}

# window_shows WINDOW SECONDS TEXT...: reads the window's picture until every TEXT is
# shown; fails after SECONDS. With a font that has no glyphs nothing can be read: the
# test is skipped (77).
window_shows() { window_text "$1" 0 "$2" "${@:3}"; }
# window_lacks WINDOW SECONDS TEXT: the same until TEXT is not shown.
window_lacks() { window_text "$1" 1 "$2" "$3"; }

window_text() {
  local window=$1 want=$2 seconds=$3 status
  shift 3
  local deadline=$((SECONDS + seconds))
  while :; do
    game_picture "$window" "$SESSION_DIR/shown.png"
    status=0
    check_text "$SESSION_DIR/shown.png" "$@" || status=$?
    ((status == want)) && return 0
    if ((status == 77)); then
      echo "SKIP: no text can be read: $(cat "$SESSION_DIR/check.log")" >&2
      exit 77
    fi
    ((SECONDS < deadline)) || session_fail "after $seconds s the window shows: $(tr '\n' ' ' <"$SESSION_DIR/check.log")"
    session_alive || session_fail "the program ended while waiting for: $*"
    sleep 0.1
  done
}

# click_text WINDOW TEXT: clicks the middle of TEXT where the window shows it now.
click_text() {
  game_picture "$1" "$SESSION_DIR/click.png"
  check_text "$SESSION_DIR/click.png" "$2" || session_fail "\"$2\" is not shown to click on: $(cat "$SESSION_DIR/check.log")"
  local x y
  read -r x y < <(sed -n 's/.* at (\([0-9]*\), \([0-9]*\))$/\1 \2/p' "$SESSION_DIR/check.log")
  session_click "$1" $((x + ${#2} * 4)) $((y + 4))
}

# wait_title WINDOW TITLE SECONDS: waits until the window's title is TITLE, letter for
# letter; fails after SECONDS, naming the title it has.
wait_title() {
  local deadline=$((SECONDS + $3)) now=""
  while :; do
    now=$(xdotool getwindowname "$1" 2>/dev/null) || now=""
    [[ "$now" == "$2" ]] && return 0
    ((SECONDS < deadline)) || session_fail "the title is '$now', not '$2' after $3 s"
    session_alive || session_fail "the program ended while waiting for the title '$2'"
    sleep 0.02
  done
}

# wait_area WINDOW same|differs PICTURE "X Y W H" SECONDS: reads the window's picture
# until that area of it is the same as in PICTURE, or differs from it; false if it is
# not after SECONDS (the last picture read: area_shown.png).
wait_area() {
  local want deadline=$((SECONDS + $5)) shown
  # shellcheck disable=SC2086
  want=$("$GAME_CHECKER" area "$3" $4)
  while :; do
    game_picture "$1" "$SESSION_DIR/area_shown.png"
    # shellcheck disable=SC2086
    shown=$("$GAME_CHECKER" area "$SESSION_DIR/area_shown.png" $4)
    if [[ "$2" == same && "$shown" == "$want" || "$2" == differs && "$shown" != "$want" ]]; then return 0; fi
    ((SECONDS < deadline)) || return 1
    session_alive || session_fail "the program ended while waiting for the picture"
    sleep 0.05
  done
}

# The main menu's header, its buttons under the top bar (right of where a new screen
# puts the pointer, left of where the host's mark may be): their labels are not in the
# text area's colours, so wait_main_menu compares the window's picture there with the
# main menu as the headless runner shows it.
readonly MENU_HEADER="16 10 224 15"
MAIN_MENU=""

# main_menu_reference PROGRAM DATA_FOLDER: the main menu's picture, once a club is
# chosen, into MAIN_MENU.
main_menu_reference() {
  MAIN_MENU="$SESSION_DIR/main_menu.png"
  printf '%s\n' 'until "CHOOSE TEAM" 5000' 'line 4 100' 'wait 20' 'move 300 150' 'wait 3' "screenshot $MAIN_MENU" \
    >"$SESSION_DIR/main_menu.script"
  "$1" --headless "$SESSION_DIR/main_menu.script" --data "$2" >"$SESSION_DIR/main_menu.out" 2>&1 ||
    session_fail "the headless runner did not show the main menu: $(tail -n 3 "$SESSION_DIR/main_menu.out")"
}

# wait_main_menu WINDOW SECONDS: waits until the window shows the main menu, so that a
# click goes to its buttons; fails after SECONDS, keeping what was shown.
wait_main_menu() {
  [[ -n "$MAIN_MENU" ]] || session_fail "wait_main_menu needs main_menu_reference first"
  wait_area "$1" same "$MAIN_MENU" "$MENU_HEADER" "$2" ||
    session_fail "the main menu was not shown within $2 s (the window's last picture: area_shown.png)"
}
