#!/usr/bin/env bash
# The window's hold on time, driven by xdotool under Xvfb: pause, fast forward, the
# main row's kick-length keys, the waiting hint, and sessions recorded in the window or
# played back in it. Three parts, each a test of its own:
#
#   live      a new game played in the window with --record: held = and - move the
#             kick-length marker, F9 stops the match (clock and all) and F9 again goes
#             on, Tab held at --speed max runs the rest of a SHORT game, and the game is
#             saved; played back headless, the recording saves the same GAME.DAT and
#             ends on the same last screen.
#   replay    a headless recording of a SHORT game (goal_kick.script) played in the
#             window: with F10 held at --speed max it ends in a fraction of the game's
#             time, on the same last screen and GAME.DAT as the headless replay; at
#             --speed 4 the title names the goal kick the side stands waiting at, and
#             drops it once the goalkeeper is sent on.
#   minimise  that replay in openbox's frame: a minimised window stands, its clock too,
#             and goes on when shown again; with pause_when_minimised=no it runs on.
#
# Timings are printed; the bounds asserted are wide, for a busy machine.
#
# usage: time_controls.sh live|replay|minimise SOCCER_EGA DATA_FOLDER PNG_CHECK CLOSE_WINDOW
#                         WINDOW_PIXELS RECORDING_TIME
set -euo pipefail
part=$1 game=$2 data=$3 checker=$4 closer=$5 pixels=$6 timer=$7
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_session.sh"
source "$here/game_session.sh"
GAME_CHECKER=$checker
GAME_FONT=$data/FONT.EGA
GAME_PIXELS=$pixels

readonly match_line="LIVERPOOL      0   0    0 ARSENAL"
readonly goal_kick_hint="your goal kick: click a player, then where he is to run"
readonly paused=" - paused (Pause or F9 goes on)"
# The game rows the window's paused or speed mark may cover, at the top of the picture,
# left out of the window's pictures that are read (F12's screenshots never have it).
readonly mark_rows=30
GAME_MARK_AREA="240 0 80 $mark_rows"
# The match clock: two characters of the score line. The kick-length marker: the rows
# above its scale, right of the team sheet's left column (whose last line reaches down
# into them).
readonly clock_x=152 clock_y=107 marker_left=112 marker_top=188 marker_rows=8

# pointer_off WINDOW: the pointer to the right of the team sheet, where the match holds
# it on the pitch's bottom edge, clear of the clock, the score line and the marker.
pointer_off() {
  local size
  size=$(session_window_size "$1")
  xdotool mousemove --window "$1" $(game_to_window 300 150 $size)
}

# match_minute WINDOW: the minute the match clock shows in the window now; nothing
# when it shows none.
match_minute() {
  game_picture "$1" "$SESSION_DIR/clock.png"
  local shown
  shown=$(read_shown "$SESSION_DIR/clock.png" $clock_x $clock_y 2)
  shown=${shown// /}
  if [[ "$shown" =~ ^[0-9]+$ ]]; then echo $((10#$shown)); fi
}

# wait_minute WINDOW MINUTE SECONDS: waits until the clock shows MINUTE or later;
# prints the minute shown.
wait_minute() {
  local deadline=$((SECONDS + $3)) minute
  while :; do
    minute=$(match_minute "$1")
    if [[ -n "$minute" ]] && ((minute >= $2)); then
      echo "$minute"
      return 0
    fi
    ((SECONDS < deadline)) || session_fail "the match clock shows '$minute', not minute $2 or later, after $3 s"
    sleep 0.2
  done
}

# marker_x WINDOW: the left edge of the kick-length marker in the window now (-1: none).
marker_x() {
  game_picture "$1" "$SESSION_DIR/marker.png"
  "$GAME_CHECKER" area "$SESSION_DIR/marker.png" $marker_left $marker_top $((320 - marker_left)) $marker_rows |
    awk -v left=$marker_left '{ for (i = 1; i <= NF; i++) if ($i != "000000") { if (x == "" || i - 1 < x) x = i - 1; break } }
         END { print x == "" ? -1 : left + x }'
}

# hold_until_moved WINDOW KEY FROM SIGN: KEY held down until the kick-length marker has
# gone from x FROM by more than a press moves it (3 pixels) that way (SIGN 1 on, -1 back),
# which takes the keyboard's repeat; then let go. Prints where the marker is.
hold_until_moved() {
  local now deadline=$((SECONDS + 30))
  xdotool keydown "$2"
  while :; do
    now=$(marker_x "$1")
    (((now - $3) * $4 > 3)) && break
    if ((SECONDS >= deadline)); then
      xdotool keyup "$2"
      session_fail "$2 held 30 s took the marker from x $3 only to $now: the key does not repeat"
    fi
    sleep 0.05
  done
  xdotool keyup "$2"
  echo "$now"
}

# status_of WINDOW: the title without the waiting hint at its end.
status_of() {
  local title
  title=$(xdotool getwindowname "$1" 2>/dev/null) || title=""
  title=${title%% - your *}
  echo "${title%% - the ball waits for you*}"
}

# wait_status WINDOW STATUS SECONDS: waits until the title says STATUS (and perhaps a hint).
wait_status() {
  local deadline=$((SECONDS + $3))
  until [[ "$(status_of "$1")" == "$2" ]]; do
    ((SECONDS < deadline)) || session_fail "the title is '$(xdotool getwindowname "$1")', not '$2' after $3 s"
    session_alive || session_fail "the program ended while waiting for the title '$2'"
    sleep 0.02
  done
}

# wait_exit SECONDS: waits for the program to end by itself and sets APP_STATUS; false
# if it still runs after SECONDS.
wait_exit() {
  local deadline=$((SECONDS + $1))
  while session_alive; do
    ((SECONDS < deadline)) || return 1
    sleep 0.02
  done
  APP_STATUS=0
  wait "$APP_PID" || APP_STATUS=$?
  APP_PID=""
}

# same_files WHAT A B: the two files are the same, byte for byte.
same_files() {
  [[ -s "$2" && -s "$3" ]] || session_fail "$1: $2 or $3 is missing or empty"
  cmp -s "$2" "$3" || session_fail "$1: $2 and $3 differ"
}

# seconds_since START: real seconds since $EPOCHREALTIME was START, to a tenth.
seconds_since() { awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }'; }

# replay_headless REC DRIVES LAST: plays the recording with no window, into DRIVES
# (empty), writing its last screen to LAST; it must end as recorded (status 0).
replay_headless() {
  local status=0
  mkdir -p "$2"
  "$game" --data "$data" --replay "$1" --no-window --drives "$2" --last-screen "$3" >"$SESSION_DIR/replay.out" 2>&1 ||
    status=$?
  ((status == 0)) || session_fail "the headless replay of $1 gave status $status: $(tail -n 5 "$SESSION_DIR/replay.out")"
}

# record_goal_kick REC: goal_kick.script played headless and recorded into REC; its
# saved game and last screen, and those of its headless replay, in $SESSION_DIR/scripted
# and $SESSION_DIR/headless.
record_goal_kick() {
  mkdir -p "$SESSION_DIR/scripted"
  "$game" --data "$data" --headless "$here/goal_kick.script" --drives "$SESSION_DIR/scripted" --record "$1" \
    --last-screen "$SESSION_DIR/scripted.png" >"$SESSION_DIR/script.out" 2>&1 ||
    session_fail "goal_kick.script failed: $(tail -n 5 "$SESSION_DIR/script.out")"
  replay_headless "$1" "$SESSION_DIR/headless" "$SESSION_DIR/headless.png"
  same_files "the headless replay's saved game" "$SESSION_DIR/scripted/A/GAME.DAT" "$SESSION_DIR/headless/A/GAME.DAT"
  same_files "the headless replay's last screen" "$SESSION_DIR/scripted.png" "$SESSION_DIR/headless.png"
}

# wait_goal_kick WINDOW START: F10 held until the title, START at its head, names the
# goal kick the recording's side waits at; then let go.
wait_goal_kick() {
  xdotool keydown F10
  wait_title "$1" "$2 - fast forward (4x)" 30
  wait_title "$1" "$2 - fast forward (4x) - $goal_kick_hint" 180
  xdotool keyup F10
  wait_title "$1" "$2 - $goal_kick_hint" 30
}

live() {
  local rec="$SESSION_DIR/live.rec" played="$SESSION_DIR/played"
  mkdir -p "$played"
  main_menu_reference "$game" "$data"
  local started=$EPOCHREALTIME
  session_launch "$game" --data "$data" --drives "$played" --record "$rec" --last-screen "$SESSION_DIR/live.png" \
    --speed max
  wid=$(session_wait_window Gaffer 30)
  session_focus "$wid"

  echo "== a new game, the season hub and a SHORT league game, by clicks"
  window_shows "$wid" 60 "CHOOSE TEAM" LIVERPOOL
  click_text "$wid" LIVERPOOL
  wait_main_menu "$wid" 30
  session_click "$wid" 280 17  # the fifth button: the season hub
  window_shows "$wid" 30 "MANAGERS RECORD" "YEAR: 1989"
  session_click "$wid" 280 17  # NEXT GAME
  window_shows "$wid" 30 "PLAY YOUR GAME:-" SHORT
  click_text "$wid" SHORT
  pointer_off "$wid"
  window_shows "$wid" 30 "$match_line"

  # While the players walk on (five seconds) no restart sets the kick length.
  echo "== held = and - move the kick-length marker"
  local before up down
  before=$(marker_x "$wid")
  ((before >= 0)) || session_fail "no kick-length marker below the pitch"
  # A press moves it 3 pixels; held, the keyboard repeats the key.
  up=$(hold_until_moved "$wid" equal "$before" 1)
  down=$(hold_until_moved "$wid" minus "$up" -1)
  echo "the marker's left edge: at x $before, with = held on to $up, with - held back to $down"

  echo "== a player sent; F9 stops the match, F9 again goes on"
  # Once the opponent has kicked off, the centre forward sent through the ball (whether
  # he stands there then or not, the recording holds what happened).
  wait_minute "$wid" 1 60 >/dev/null
  session_click "$wid" 135 60
  session_click "$wid" 240 58
  pointer_off "$wid"
  local minute still shot second
  minute=$(wait_minute "$wid" 2 60)
  xdotool key F9
  wait_status "$wid" "Gaffer$paused" 30
  game_picture "$wid" "$SESSION_DIR/paused.png"
  "$pixels" picture "$wid" "$SESSION_DIR/marked.png" >/dev/null
  # F12 still works, and its screenshot is the game's picture as the window shows it,
  # but for the paused mark over the top right corner, which only the window has.
  shot=$(session_screenshot)
  still=$(read_shown "$shot" $clock_x $clock_y 2)
  still=$((10#${still// /}))
  [[ "$("$checker" area "$shot" 0 $mark_rows 320 $((200 - mark_rows)))" == \
     "$("$checker" area "$SESSION_DIR/paused.png" 0 $mark_rows 320 $((200 - mark_rows)))" ]] ||
    session_fail "the screenshot $shot taken while paused is not the picture the window shows"
  [[ "$("$checker" area "$shot" 240 0 80 $mark_rows)" != "$("$checker" area "$SESSION_DIR/marked.png" 240 0 80 $mark_rows)" ]] ||
    session_fail "the window shows no paused mark over the picture's top right corner"
  # Eight seconds: about three minutes of the match clock, were it running.
  for second in 1 2 3 4 5 6 7 8; do
    sleep 1
    game_picture "$wid" "$SESSION_DIR/still.png"
    cmp -s "$SESSION_DIR/paused.png" "$SESSION_DIR/still.png" ||
      session_fail "$second s into the pause the picture changed (the clock showed $still, now $(match_minute "$wid"))"
  done
  echo "paused at minute $still: for 8 s the picture stays the same, pixel for pixel, F12's too"
  # It goes on from where it stood, not rushing through the time the pause took (three
  # minutes of the clock): F9, a fifth of a second of play, and F9 again to read the
  # clock at leisure.
  xdotool key --delay 200 F9 F9
  wait_status "$wid" "Gaffer$paused" 30
  local on_at on
  on=$(match_minute "$wid")
  [[ -n "$on" ]] && ((on <= still + 1)) || session_fail "just after the pause the clock shows '$on', not $still or $((still + 1))"
  xdotool key F9
  wait_status "$wid" Gaffer 30
  on_at=$EPOCHREALTIME
  on=$(wait_minute "$wid" $((still + 1)) 60)
  echo "F9 again: the clock went on to minute $on in $(seconds_since "$on_at") s"

  echo "== Tab held at --speed max: the rest of the game"
  local held_at=$EPOCHREALTIME
  xdotool keydown Tab
  wait_status "$wid" "Gaffer - fast forward (max)" 30
  # Played at 1x the rest of the game would take minutes.
  window_shows "$wid" 180 "LEAGUE GAME BETWEEN:"
  xdotool keyup Tab
  wait_status "$wid" Gaffer 30
  echo "from minute $on to the end of the game in $(seconds_since "$held_at") s with Tab held"

  echo "== the cards of the round, the hub, and a save on drive A from the main menu"
  # A card goes on when its text changes (the left of the text area, where no pointer is
  # drawn); a click the game has not taken by then is made again. A click too many on a
  # card skips it, and on the hub's first line does nothing.
  local turn
  for ((turn = 0; turn < 40; turn++)); do
    game_picture "$wid" "$SESSION_DIR/cards.png"
    if check_text "$SESSION_DIR/cards.png" "MANAGERS RECORD"; then break; fi
    session_click "$wid" 160 28  # text line 1: the next card
    pointer_off "$wid"
    wait_area "$wid" differs "$SESSION_DIR/cards.png" "0 20 150 170" 10 || true
  done
  window_shows "$wid" 30 "MANAGERS RECORD"
  session_click "$wid" 160 5  # the top bar: the main menu
  pointer_off "$wid"
  wait_main_menu "$wid" 30
  session_click "$wid" 156 17  # SAVE
  window_shows "$wid" 30 "SAVE GAME"
  click_text "$wid" "SAVE GAME"
  pointer_off "$wid"
  local deadline=$((SECONDS + 30))
  until [[ -s "$played/A/GAME.DAT" ]]; do
    ((SECONDS < deadline)) || session_fail "the save wrote no GAME.DAT within 30 s"
    sleep 0.1
  done
  # The frame that wrote the file cleared the prompt: a disk error would be shown instead.
  game_picture "$wid" "$SESSION_DIR/saved.png"
  if check_text "$SESSION_DIR/saved.png" "** DISK ERROR **"; then session_fail "the save gave a disk error"; fi
  session_close "$wid" "$closer" 30
  ((APP_STATUS == 0)) || session_fail "closing after the save gave exit status $APP_STATUS, expected 0"
  echo "the whole session took $(seconds_since "$started") s; its recording covers $("$timer" "$rec") s of game time"

  echo "== the recording played headless"
  replay_headless "$rec" "$SESSION_DIR/replayed" "$SESSION_DIR/replayed.png"
  same_files "the saved game" "$played/A/GAME.DAT" "$SESSION_DIR/replayed/A/GAME.DAT"
  same_files "the last screen" "$SESSION_DIR/live.png" "$SESSION_DIR/replayed.png"
  echo "the same GAME.DAT and the same last screen"
}

replay() {
  local rec="$SESSION_DIR/goal_kick.rec" length
  record_goal_kick "$rec"
  length=$("$timer" "$rec")

  echo "== F10 held at --speed max through the whole replay"
  mkdir -p "$SESSION_DIR/fast"
  local started=$EPOCHREALTIME took
  session_launch "$game" --data "$data" --replay "$rec" --speed max --drives "$SESSION_DIR/fast" \
    --last-screen "$SESSION_DIR/fast.png"
  wid=$(session_wait_window "Gaffer - replay" 30)
  session_focus "$wid"
  xdotool keydown F10
  local half
  half=$(awk -v s="$length" 'BEGIN { printf "%d", s / 2 }')
  wait_exit "$half" || session_fail "with F10 held the replay still runs after $half s, half the game's $length s"
  xdotool keyup F10
  took=$(seconds_since "$started")
  ((APP_STATUS == 0)) || session_fail "the replay ended with status $APP_STATUS, expected 0 (the end of the recording)"
  echo "the recording covers $length s of game time; with F10 held the window played it in $took s"
  awk -v took="$took" -v game="$length" 'BEGIN { exit !(took < game / 2) }' ||
    session_fail "fast forward took $took s, not under half the game's $length s"
  same_files "the saved game" "$SESSION_DIR/headless/A/GAME.DAT" "$SESSION_DIR/fast/A/GAME.DAT"
  same_files "the last screen" "$SESSION_DIR/headless.png" "$SESSION_DIR/fast.png"
  echo "the same GAME.DAT and last screen as the headless replay"

  echo "== the goal-kick hint, with F10 held at --speed 4 up to it"
  mkdir -p "$SESSION_DIR/hint"
  session_launch "$game" --data "$data" --replay "$rec" --speed 4 --drives "$SESSION_DIR/hint"
  wid=$(session_wait_window "Gaffer - replay" 30)
  session_focus "$wid"
  wait_goal_kick "$wid" "Gaffer - replay"
  local minute
  minute=$(match_minute "$wid")
  # The recording sends the goalkeeper on when the clock shows 6.
  [[ -n "$minute" ]] && ((minute < 6)) || session_fail "the hint came with the clock at '$minute', not before minute 6"
  echo "at minute $minute the title names the goal kick: '$(xdotool getwindowname "$wid")'"
  # Paused, the title says both.
  xdotool key F9
  wait_title "$wid" "Gaffer - replay$paused - $goal_kick_hint" 30
  xdotool key F9
  wait_title "$wid" "Gaffer - replay - $goal_kick_hint" 30
  local waited=$EPOCHREALTIME
  wait_title "$wid" "Gaffer - replay" 90
  minute=$(match_minute "$wid")
  [[ -n "$minute" ]] && ((minute >= 6)) || session_fail "the hint went with the clock at '$minute', before the goalkeeper was sent on"
  # The pitch, above the score line, moves on.
  game_picture "$wid" "$SESSION_DIR/sent.png"
  wait_area "$wid" differs "$SESSION_DIR/sent.png" "0 $mark_rows 320 $((clock_y - mark_rows))" 30 ||
    session_fail "the hint went, but the pitch stood as before for 30 s"
  echo "it went $(seconds_since "$waited") s later, at minute $minute, as the goalkeeper ran: play goes on"
  session_close "$wid" "$closer" 30
  ((APP_STATUS == 0)) || session_fail "closing the replay gave exit status $APP_STATUS, expected 0"
}

# minimised SETTING: the replay minimised for 10 s during the goal kick, with
# pause_when_minimised=SETTING; prints nothing, fails unless it stood (yes) or ran (no).
minimised() {
  local rec=$1 setting=$2
  printf 'fast_forward=4\npause_when_minimised=%s\n' "$setting" >"$SESSION_DIR/config/gaffer/settings"
  rm -rf "$SESSION_DIR/minimised"
  mkdir -p "$SESSION_DIR/minimised"
  session_launch "$game" --data "$data" --replay "$rec" --drives "$SESSION_DIR/minimised"
  wid=$(session_wait_window "Gaffer - replay" 30)
  session_wait_settled "$wid" 10 >/dev/null
  timeout 30 xdotool windowactivate --sync "$wid" || session_fail "could not activate the window"
  wait_goal_kick "$wid" "Gaffer - replay"
  local before after title
  before=$(match_minute "$wid")
  [[ -n "$before" ]] || session_fail "no match clock shown before minimising"
  xdotool windowminimize --sync "$wid"
  local minimised_at=$SECONDS
  if [[ "$setting" == yes ]]; then
    wait_title "$wid" "Gaffer - replay$paused - $goal_kick_hint" 30
  else
    # It runs on: the title stays as it was, and must for a while.
    sleep 1
    title=$(xdotool getwindowname "$wid")
    [[ "$title" == "Gaffer - replay - $goal_kick_hint" ]] || session_fail "minimised with pause_when_minimised=no, the title is '$title'"
  fi
  # Minimised for ten seconds: more than three minutes of the clock, were it running.
  sleep $((10 - (SECONDS - minimised_at) > 0 ? 10 - (SECONDS - minimised_at) : 0))
  # Shown again, and at once paused (F9), so that the clock is read as it was when the
  # window came back, however long reading it takes. With no window active, xdotool says
  # it cannot read _NET_ACTIVE_WINDOW while it waits.
  timeout 30 xdotool windowactivate --sync "$wid" 2>"$SESSION_DIR/activate.log" ||
    session_fail "could not show the window again: $(cat "$SESSION_DIR/activate.log")"
  session_wait_focus "$wid" 30
  xdotool key F9
  wait_status "$wid" "Gaffer - replay$paused" 30
  after=$(wait_minute "$wid" 0 30)
  echo "pause_when_minimised=$setting: the clock showed minute $before, minimised for 10 s, then $after"
  xdotool key F9
  wait_status "$wid" "Gaffer - replay" 30
  if [[ "$setting" == yes ]]; then
    # A minute lasts under three seconds: running, ten seconds would be three or more.
    ((after <= before + 1)) || session_fail "the clock went from $before to $after while the window was minimised"
    local on
    on=$(wait_minute "$wid" $((after + 1)) 60)
    echo "shown again, it goes on: minute $on"
  else
    ((after >= before + 2)) || session_fail "with pause_when_minimised=no the clock went only from $before to $after in 10 s"
  fi
  session_close "$wid" "$closer" 30
  ((APP_STATUS == 0)) || session_fail "closing the replay gave exit status $APP_STATUS, expected 0"
}

minimise() {
  local rec="$SESSION_DIR/goal_kick.rec"
  record_goal_kick "$rec"
  session_window_manager
  mkdir -p "$SESSION_DIR/config/gaffer"
  echo "== a minimised window stands, and goes on when shown again"
  minimised "$rec" yes
  echo "== with pause_when_minimised=no it runs on"
  minimised "$rec" no
}

session_start 1280x720
mkdir -p "$SESSION_DIR/config"
export XDG_CONFIG_HOME="$SESSION_DIR/config"
case $part in
  live) live ;;
  replay) replay ;;
  minimise) minimise ;;
  *) session_fail "unknown part '$part'" ;;
esac
echo "PASS"
