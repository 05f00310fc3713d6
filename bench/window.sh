#!/usr/bin/env bash
# The game in its real SDL window under Xvfb (no window manager) at 1280x960, each
# figure the median and range of RUNS runs (default 3):
# - the CPU of an idle main menu, its wake-ups a second and the pictures it draws;
# - the CPU while the pointer moves without a pause;
# - the time from a host pointer move to the frame that shows the game's pointer there;
# - a watched SHORT game, replayed in the window from a headless recording of
#   tests/e2e/match_short.script: the walk-on (the first 3 s of the pitch) and steady
#   play (10 s from shortly after the kick-off) apart, with pictures and retraces a second;
# - the resident memory on the menu;
# - for scale, the floor under any program showing a picture in an SDL window at 60 Hz
#   here (window_floor, built beside POINTER_BENCH): a bare window looking at its events
#   once a frame and handing the display nothing, and one writing and handing over 13
#   squares of 40x40 pixels a frame, about what a watched game's changed areas come to
#   at 1280x960.
# CPU is the user + system time of all the program's threads from
# /proc/PID/task/*/schedstat, in nanoseconds (the clock ticks of /proc/PID/stat are
# 10 ms: too coarse for an idle menu). Wake-ups are the voluntary context switches of
# those threads (/proc/PID/task/*/status): each is a sleep the program woke from.
# Pictures and retraces come from the program's GAFFER_FRAME_STATS file.
#
# usage: window.sh PROGRAM DATA_FOLDER PNG_CHECK CLOSE_WINDOW POINTER_BENCH [SECONDS [RUNS]]
set -euo pipefail
game=$1 data=$2 checker=$3 closer=$4 pointer=$5 seconds=${6:-10} runs=${7:-3}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/smoke/x11_session.sh"
source "$here/stats.sh"
# The font the program draws with and its window's title: soccer-cga's are FONT.CGA and
# "Gaffer (CGA)".
font=$data/FONT.EGA title=Gaffer
[[ "$(basename "$game")" == *cga* ]] && font=$data/FONT.CGA title="Gaffer (CGA)"

# The walk-on and steady play, in frames from the first frame of the pitch.
walk_on_frames=180 steady_from=420 steady_frames=600

now_ns() { date +%s%N; }
# Sums are printed with %.0f: mawk's %d stops at 2^31 (2.1 s of CPU time in nanoseconds).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { printf "%.0f", t }'; }
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches:/ { n += $2 } END { printf "%.0f", n }'; }
# The counts of the GAFFER_FRAME_STATS file: "RETRACES PICTURES" (0 0 before the first write).
frame_counts() {
  local r=0 p=0 key value
  while read -r key value; do
    [[ "$key" == retraces ]] && r=$value
    [[ "$key" == pictures ]] && p=$value
  done 2>/dev/null <"$1" || true
  echo "$r $p"
}
# A sample of the running program: "TIME_NS CPU_NS WAKEUPS RETRACES PICTURES".
sample() { echo "$(now_ns) $(cpu_ns "$APP_PID") $(wakeups "$APP_PID") $(frame_counts "$STATS")"; }
# Between two samples: "CPU_PERCENT WAKEUPS_PER_S RETRACES_PER_S PICTURES_PER_S".
rates() {
  awk -v a="$1" -v b="$2" 'BEGIN {
    split(a, x, " "); split(b, y, " "); s = (y[1] - x[1]) / 1e9
    printf "%.4f %.2f %.2f %.2f\n", 100 * (y[2] - x[2]) / 1e9 / s, (y[3] - x[3]) / s, (y[4] - x[4]) / s, (y[5] - x[5]) / s }'
}
# summary FORMAT UNIT VALUE...: "MEDIAN UNIT (range MIN-MAX)", each printed with FORMAT.
summary() {
  local format=$1 unit=$2
  shift 2
  printf '%s\n' "$@" | sort -g | awk -v f="$format" -v u="$unit" '{ v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf f "%s (range " f "-" f ")", m, u, v[1], v[NR] }'
}
# column N LINE...: the Nth field of each line.
column() {
  local n=$1
  shift
  printf '%s\n' "$@" | awk -v n="$n" '{ print $n }'
}

session_start 1600x1200
mkdir -p "$SESSION_DIR/drives" "$SESSION_DIR/config"
export XDG_CONFIG_HOME="$SESSION_DIR/config"
STATS=$SESSION_DIR/frames
GAFFER_FRAME_STATS=$STATS session_launch "$game" --drives "$SESSION_DIR/drives" --data "$data" --scale 4
wid=$(session_wait_window "$title" 10)
session_focus "$wid"
size=$(session_window_size "$wid")
[[ "$size" == "1280 960" ]] || session_fail "the window is $size, expected 1280 960"

# The club choice; with a font of empty glyphs there is no text to wait for, so give
# the start-up a few seconds instead.
deadline=$((SECONDS + 20))
while :; do
  shot=$(session_screenshot)
  status=0
  "$checker" text "$shot" "$font" "CHOOSE TEAM" >/dev/null 2>&1 || status=$?
  if ((status == 77)); then
    echo "(placeholder font: cannot see the club choice; clicking after 3 s)"
    sleep 3
    break
  fi
  ((status == 0)) && break
  ((SECONDS < deadline)) || session_fail "the club choice was not shown within 20 s"
  sleep 0.2
done
session_click "$wid" 100 55
sleep 2  # the new game is set up and the menu drawn; then nothing moves
# Two points in the empty lower part of the text area (game pixels (40, 150) and (240, 150)).
read -r ax ay < <(game_to_window 40 150 1280 960)
read -r bx by < <(game_to_window 240 150 1280 960)
xdotool mousemove --window "$wid" "$ax" "$ay"
sleep 1

idle=() moving=() latency=()
for ((run = 0; run < runs; run++)); do
  a=$(sample)
  sleep "$seconds"
  idle+=("$(rates "$a" "$(sample)")")
done
for ((run = 0; run < runs; run++)); do
  a=$(sample)
  "$pointer" move "$wid" "$seconds" "$ax" "$ay" "$bx" "$by"
  moving+=("$(rates "$a" "$(sample)")")
  session_alive || session_fail "the game ended while the pointer moved"
done
for ((run = 0; run < runs; run++)); do
  latency+=("$("$pointer" latency "$wid" 100 "$ax" "$ay" "$bx" "$by")")
done
rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$APP_PID/status")
# A club was chosen, so a close would ask first: stopped instead.
session_stop "$APP_PID"
APP_PID=""

# The watched game. Its recording's frames are the window's retraces: the pitch's first
# frame is where a recording of the script up to the pitch ends.
work=$SESSION_DIR/match
mkdir -p "$work"
script=$here/../tests/e2e/match_short.script
pitch_line=$(awk '/^until "LIVERPOOL/ { print NR; exit }' "$script")
[[ -n "$pitch_line" ]] || session_fail "no line in $script waits for the pitch"
sed -n "1,${pitch_line}p" "$script" | sed "s|^include |include $(cd "$(dirname "$script")" && pwd)/|" >"$work/pitch.script"
"$game" --data "$data" --headless "$script" --record "$work/short.rec" >/dev/null
"$game" --data "$data" --headless "$work/pitch.script" --record "$work/pitch.rec" >/dev/null
pitch=$(recorded_frames "$work/pitch.rec")

# sample_at RETRACES: a sample as soon as the window has had that many retraces.
sample_at() {
  local deadline=$((SECONDS + 30)) r p
  while :; do
    read -r r p < <(frame_counts "$STATS")
    ((r >= $1)) && break
    session_alive || session_fail "the replay ended before retrace $1"
    ((SECONDS < deadline)) || session_fail "the replay did not reach retrace $1 within 30 s"
    sleep 0.002
  done
  sample
}

# The walk-on is short, so it is sampled more often than the rest.
game_runs=$((runs < 5 ? 5 : runs))
walk_on=() steady=()
for ((run = 0; run < game_runs; run++)); do
  STATS=$work/frames.$run
  GAFFER_FRAME_STATS=$STATS session_launch "$game" --data "$data" --replay "$work/short.rec" --scale 4
  wid=$(session_wait_window "$title - replay" 10)
  a=$(sample_at "$pitch")
  b=$(sample_at $((pitch + walk_on_frames)))
  c=$(sample_at $((pitch + steady_from)))
  d=$(sample_at $((pitch + steady_from + steady_frames)))
  walk_on+=("$(rates "$a" "$b")")
  steady+=("$(rates "$c" "$d")")
  session_stop "$APP_PID"
  APP_PID=""
done

floor=$(dirname "$pointer")/window_floor
floor_idle=() floor_busy=()
for ((run = 0; run < runs; run++)); do
  floor_idle+=("$("$floor" "$seconds" 0 0)")
  floor_busy+=("$("$floor" "$seconds" 13 40)")
done

runs_of() { echo "median of ${2:-$runs} runs of $1"; }
cpu() { summary %.3f "% of one core" $(column 1 "$@"); }
per_second() { summary %.1f " $1/s" $(column "$2" "${@:3}"); }
echo "window 1280x960, main menu, idle:             $(cpu "${idle[@]}"), $(per_second wake-ups 2 "${idle[@]}")," \
     "$(per_second pictures 4 "${idle[@]}") ($(runs_of "$seconds s"); goal <= 0.15%)"
echo "window 1280x960, pointer moving all the time: $(cpu "${moving[@]}"), $(per_second pictures 4 "${moving[@]}")" \
     "($(runs_of "$seconds s"); goal <= 10%)"
seen=$(column 4 "${latency[@]}" | awk '{ n += $1 } END { print n }')
missed=$(column 5 "${latency[@]}" | awk '{ n += $1 } END { print n }')
echo "pointer latency, host move to shown frame:    median $(summary %.1f " ms" $(column 1 "${latency[@]}"))," \
     "worst $(summary %.1f " ms" $(column 3 "${latency[@]}")) ($runs runs of 100 moves, $seen seen, $missed not seen;" \
     "goal median <= 4 ms, worst <= 10 ms)"
echo "watched SHORT game, walk-on (first 3 s):      $(cpu "${walk_on[@]}"), $(per_second pictures 4 "${walk_on[@]}")," \
     "$(per_second retraces 3 "${walk_on[@]}"), $(per_second wake-ups 2 "${walk_on[@]}") ($(runs_of "3 s" "$game_runs"); goal <= 1.5%)"
echo "watched SHORT game, steady play (10 s):       $(cpu "${steady[@]}"), $(per_second pictures 4 "${steady[@]}")," \
     "$(per_second retraces 3 "${steady[@]}"), $(per_second wake-ups 2 "${steady[@]}") ($(runs_of "10 s" "$game_runs"))"
echo "bare SDL window, 60 Hz, nothing handed over:  $(cpu "${floor_idle[@]}") ($(runs_of "$seconds s"))"
echo "bare SDL window, 60 Hz, 13 40x40 squares:     $(cpu "${floor_busy[@]}") ($(runs_of "$seconds s"))"
echo "resident memory on the main menu:             $((rss / 1024)) MiB ($rss KiB)"
echo "(CPU: nanoseconds from /proc/PID/task/*/schedstat, so the resolution is far finer than the" \
     "figures' last digit; wake-ups: voluntary context switches; latency: the X pointer warped from A" \
     "to B, timed until the window's pixels round B, read back from the X server, change)"
