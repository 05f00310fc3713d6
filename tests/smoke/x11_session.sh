# Shell helpers for driving the game's window on a private Xvfb display with xdotool.
# Sourced by the smoke tests and the idle-CPU benchmark. Every wait has a deadline and
# every failure says what it was waiting for; `session_cleanup` (run on exit) ends only
# the processes started here.

SESSION_DIR=""
XVFB_PID=""
WM_PID=""
APP_PID=""
APP_OUT=""
APP_ERR=""
APP_STATUS=""

# A failure says what it saw: the session's pictures (what the window showed last, the
# screenshots) are kept in a folder that outlives the session, and named.
session_fail() {
  echo "FAIL: $*" >&2
  if [[ -n "$APP_ERR" && -s "$APP_ERR" ]]; then
    echo "--- the program's standard error:" >&2
    tail -n 20 "$APP_ERR" >&2
  fi
  if [[ -n "$SESSION_DIR" ]] && find "$SESSION_DIR" -name '*.png' -print -quit | grep -q .; then
    local kept
    kept=$(mktemp -d "${TMPDIR:-/tmp}/gaffer-failed-XXXXXX")
    find "$SESSION_DIR" -name '*.png' -exec cp -p {} "$kept" \;
    echo "--- the pictures the test saw are kept in $kept (the last: $(ls -t "$kept" | head -n 1))" >&2
  fi
  exit 1
}

# session_stop PID: asks the process to end, and makes it after 2 s.
session_stop() {
  [[ -n "$1" ]] && kill -0 "$1" 2>/dev/null || return 0
  kill "$1" 2>/dev/null
  local i
  for ((i = 0; i < 40; i++)); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.05
  done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

session_unlock() {
  if [[ -n "$SESSION_LOCK" ]]; then exec {SESSION_LOCK}>&-; fi
  SESSION_LOCK=""
}

session_cleanup() {
  session_stop "$APP_PID"
  session_stop "$WM_PID"
  session_stop "$XVFB_PID"
  session_unlock
  if [[ -n "$SESSION_DIR" ]]; then rm -rf "$SESSION_DIR"; fi
}

# Skips (exit 77, which CTest reports as skipped) when the X tools are missing.
session_require_tools() {
  local tool
  for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (the ./test script installs it)" >&2
      exit 77
    fi
  done
}

# Display numbers the sessions take, from 40 up, each held with a lock (flock, in
# /tmp/gaffer-displays) for as long as its test runs. Xvfb's own search (-displayfd
# with no number) can give two servers starting at once the same number, one listening
# on its abstract socket and the other on its file, and a program then talks to the
# other test's server.
SESSION_FIRST_DISPLAY=40
SESSION_LAST_DISPLAY=139
SESSION_LOCKS=/tmp/gaffer-displays
SESSION_LOCK=""  # the descriptor of the lock held

# session_start WIDTHxHEIGHT: a temporary folder and an Xvfb on a display number that no
# other session and no other X server has.
session_start() {
  session_require_tools
  SESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/gaffer-smoke-XXXXXX")
  trap session_cleanup EXIT
  # The folder and its locks are shared by every user's tests (one may run as root and
  # the next as a user): anyone may make a lock there, and a lock is only read.
  mkdir -p "$SESSION_LOCKS"
  chmod 1777 "$SESSION_LOCKS" 2>/dev/null || true
  local number lock
  for ((number = SESSION_FIRST_DISPLAY; number <= SESSION_LAST_DISPLAY; number++)); do
    lock=$SESSION_LOCKS/$number.lock
    if [[ ! -e "$lock" ]]; then
      : >>"$lock" 2>/dev/null && chmod 644 "$lock" 2>/dev/null
    fi
    # (The braces keep the error of a lock that cannot be read from the rest of the test.)
    { command exec {SESSION_LOCK}<"$lock"; } 2>/dev/null || { SESSION_LOCK=""; continue; }
    if flock -n "$SESSION_LOCK" && session_try_display "$number" "$1"; then
      export DISPLAY=":$number"
      unset WAYLAND_DISPLAY
      export SDL_VIDEODRIVER=x11
      export SDL_AUDIODRIVER=dummy
      return 0  # the lock stays held, by this shell and what it starts
    fi
    session_unlock
  done
  session_fail "no free display from :$SESSION_FIRST_DISPLAY to :$SESSION_LAST_DISPLAY"
}

# session_try_display NUMBER WIDTHxHEIGHT: starts Xvfb on that display and waits until it
# takes connections; false, with no server left, when the number is another's.
session_try_display() {
  local number_file="$SESSION_DIR/display"
  : >"$number_file"  # before Xvfb starts, so the loop below never reads a missing file
  # -noreset: a server resets when its last client leaves, and a test that closes the
  # game and starts it again had it fail to connect now and then ("x11 not available").
  Xvfb ":$1" -displayfd 3 -screen 0 "${2}x24" -nolisten tcp -noreset 3>"$number_file" 2>"$SESSION_DIR/xvfb.log" &
  XVFB_PID=$!
  local deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    # Xvfb writes the number and a newline once it takes connections.
    if (($(wc -l <"$number_file") > 0)); then break; fi
    if ! kill -0 "$XVFB_PID" 2>/dev/null; then
      XVFB_PID=""
      return 1  # another server has the number
    fi
    sleep 0.05
  done
  (($(wc -l <"$number_file") > 0)) || session_fail "Xvfb did not start on :$1 within 30 s: $(cat "$SESSION_DIR/xvfb.log")"
  if ! session_owns_display "$XVFB_PID" "$1"; then
    session_stop "$XVFB_PID"
    XVFB_PID=""
    return 1
  fi
}

# session_owns_display PID NUMBER: every socket at display NUMBER's names (the abstract
# one and the file in /tmp/.X11-unix) is the process's.
session_owns_display() {
  local ours
  ours=$(find "/proc/$1/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n')
  awk -v ours="$ours" -v abstract="@/tmp/.X11-unix/X$2" -v file="/tmp/.X11-unix/X$2" '
    BEGIN { n = split(ours, list, "\n"); for (i = 1; i <= n; i++) mine[list[i]] = 1 }
    $8 == abstract || $8 == file { seen++; if (!($7 in mine)) stranger++ }
    END { exit !(seen > 0 && stranger == 0) }' /proc/net/unix
}

# session_window_manager: starts openbox on the display, with a home of its own so that
# it reads and writes nothing of the user's, and waits until it manages windows. Skips
# (77) when openbox is missing.
session_window_manager() {
  if ! command -v openbox >/dev/null; then
    echo "SKIP: openbox is not installed (the ./test script installs it)" >&2
    exit 77
  fi
  mkdir -p "$SESSION_DIR/wm"
  # Where the system's font cache is stale (Debian can leave it so when fonts come in
  # the same install as fontconfig, and only root may write it), openbox under a new
  # cache never maps the first window it is asked to: its own cache is made first.
  if command -v fc-cache >/dev/null; then
    XDG_CACHE_HOME="$SESSION_DIR/wm" fc-cache >"$SESSION_DIR/fc-cache.log" 2>&1 ||
      session_fail "fc-cache failed: $(cat "$SESSION_DIR/fc-cache.log")"
  fi
  HOME="$SESSION_DIR/wm" XDG_CONFIG_HOME="$SESSION_DIR/wm" XDG_CACHE_HOME="$SESSION_DIR/wm" \
    openbox --sm-disable >"$SESSION_DIR/wm.log" 2>&1 &
  WM_PID=$!
  local deadline=$((SECONDS + 30))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$WM_PID" 2>/dev/null || session_fail "openbox did not start: $(cat "$SESSION_DIR/wm.log")"
    ((SECONDS < deadline)) || session_fail "openbox did not take the display within 30 s"
    sleep 0.05
  done
}

# session_launch PROGRAM ARGS...: starts the program with its output in files.
session_launch() {
  APP_OUT="$SESSION_DIR/stdout"
  APP_ERR="$SESSION_DIR/stderr"
  : >"$APP_OUT"
  "$@" >"$APP_OUT" 2>"$APP_ERR" &
  APP_PID=$!
}

session_alive() { kill -0 "$APP_PID" 2>/dev/null; }

# session_wait_window TITLE SECONDS: prints the id of the visible window with that title
# (the whole title, letter for letter).
session_wait_window() {
  local id="" deadline=$((SECONDS + $2)) pattern
  pattern=$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')
  while ((SECONDS < deadline)); do
    session_alive || session_fail "the program ended before its window opened"
    id=$(xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null | head -n 1)
    if [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  session_fail "no window \"$1\" within $2 s"
}

# session_wait_output PATTERN SECONDS: waits for a line of the program's standard
# output matching the extended regular expression; prints the last such line.
session_wait_output() {
  local deadline=$((SECONDS + $2))
  while ((SECONDS < deadline)); do
    if grep -Eq -- "$1" "$APP_OUT"; then
      grep -E -- "$1" "$APP_OUT" | tail -n 1
      return 0
    fi
    session_alive || session_fail "the program ended while waiting for output /$1/"
    sleep 0.05
  done
  return 1
}

session_screenshots_taken() { grep -c '\.png$' "$APP_OUT" || true; }

# session_screenshot: presses F12 and prints the path of the new screenshot.
session_screenshot() {
  local before
  before=$(session_screenshots_taken)
  xdotool key F12
  local deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    if (($(session_screenshots_taken) > before)); then
      grep '\.png$' "$APP_OUT" | tail -n 1
      return 0
    fi
    session_alive || session_fail "the program ended after F12"
    sleep 0.05
  done
  session_fail "F12 wrote no screenshot within 30 s"
}

# session_wait_size WINDOW "W H" SECONDS: waits until the window has that size; prints
# the size it has at the end.
session_wait_size() {
  local deadline=$((SECONDS + $3))
  while [[ "$(session_window_size "$1")" != "$2" ]] && ((SECONDS < deadline)); do sleep 0.05; done
  session_window_size "$1"
}

# session_window_size WINDOW: prints "WIDTH HEIGHT".
session_window_size() {
  local WIDTH="" HEIGHT="" X="" Y="" SCREEN="" WINDOW=""
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$WIDTH $HEIGHT"
}

# session_window_rect WINDOW: prints "X Y WIDTH HEIGHT", the window's own area (inside
# any frame) on the screen.
session_window_rect() {
  xwininfo -id "$1" 2>/dev/null |
    awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
         /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}

# session_wait_rect WINDOW "X Y W H" SECONDS: waits until the window is there at that
# size; prints where it is at the end.
session_wait_rect() {
  local deadline=$((SECONDS + $3))
  while [[ "$(session_window_rect "$1")" != "$2" ]] && ((SECONDS < deadline)); do sleep 0.05; done
  session_window_rect "$1"
}

# session_wait_settled WINDOW SECONDS: waits until a window manager has framed the window
# (when one runs) and it has stood still for half a second; prints where it is.
session_wait_settled() {
  local deadline=$((SECONDS + $2)) last="" now
  if [[ -n "$WM_PID" ]]; then
    until xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; do
      ((SECONDS < deadline)) || session_fail "the window manager did not frame window $1 within $2 s"
      sleep 0.05
    done
  fi
  while ((SECONDS < deadline)); do
    now=$(session_window_rect "$1")
    [[ "$now" == "$last" ]] && break
    last=$now
    sleep 0.5
  done
  session_window_rect "$1"
}

# game_to_window GX GY W H: the window point the host puts its cursor on for game pixel
# (GX, GY) when the 320x200 picture is shown at 4:3 in a window of W x H points (no
# HiDPI under Xvfb): the middle of the window pixels that show that game pixel.
game_to_window() {
  local gx=$1 gy=$2 w=$3 h=$4 pw=$3 ph=$4
  if ((w * 240 > h * 320)); then pw=$((h * 320 / 240)); else ph=$((w * 240 / 320)); fi
  local x0=$(((w - pw) / 2)) y0=$(((h - ph) / 2))
  echo "$(pixel_middle "$x0" "$pw" 320 "$gx") $(pixel_middle "$y0" "$ph" 200 "$gy")"
}

# pixel_middle START LENGTH GAME_PIXELS PIXEL: one axis of game_to_window.
pixel_middle() {
  local start=$1 length=$2 game=$3 g=$4
  local first=$((start + (g * length + game - 1) / game))
  local last=$((start + ((g + 1) * length + game - 1) / game - 1))
  echo $(((first + last) / 2))
}

# session_click WINDOW GX GY: moves to game pixel (GX, GY) and clicks the left button.
session_click() {
  local size point
  size=$(session_window_size "$1")
  point=$(game_to_window "$2" "$3" $size)
  xdotool mousemove --window "$1" $point click 1
}

# session_click_to_focus WINDOW GX GY: the click of a player on a window that does not
# have the focus: the focus goes to the root window, then to the game's window, and the
# click on game pixel (GX, GY) follows at once, in one xdotool command with no wait, so
# that the window takes in the focus change and the click together.
session_click_to_focus() {
  local size point root
  size=$(session_window_size "$1")
  point=$(game_to_window "$2" "$3" $size)
  root=$(xwininfo -root | awk '/Window id:/ { print $4; exit }')
  timeout 30 xdotool windowfocus --sync "$root" || session_fail "could not take the focus from the window"
  timeout 30 xdotool windowfocus --sync "$1" mousemove --window "$1" $point click 1 ||
    session_fail "could not give the window the focus and click"
}

# session_wait_focus WINDOW SECONDS: waits until the window has the keyboard's focus (a
# window manager may say a window is active before it has it), so that keys reach it.
session_wait_focus() {
  local deadline=$((SECONDS + $2))
  until [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]; do
    ((SECONDS < deadline)) || session_fail "window $1 did not get the focus within $2 s (it is on $(xdotool getwindowfocus 2>&1))"
    sleep 0.02
  done
}

# session_close WINDOW CLOSER SECONDS: asks the window to close and sets APP_STATUS to
# the program's exit status. Not in a $(...): only this shell can wait for the program.
session_close() {
  "$2" "$1" || session_fail "could not send the close request"
  local deadline=$((SECONDS + $3))
  while ((SECONDS < deadline)) && session_alive; do sleep 0.05; done
  if session_alive; then session_fail "the program still runs $3 s after its window was closed"; fi
  APP_STATUS=0
  wait "$APP_PID" || APP_STATUS=$?
  APP_PID=""
}

# session_focus WINDOW: gives the window the keyboard (there is no window manager) and
# puts the pointer over it, so xdotool's keys reach it as real key presses.
session_focus() {
  xdotool mousemove --window "$1" 1 1
  timeout 30 xdotool windowfocus --sync "$1" || session_fail "could not give the window the focus"
}
