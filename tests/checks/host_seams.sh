#!/usr/bin/env bash
# host_seams.sh SRC: fails if a seam that is closed opens again, naming the lines.
# - No frame passes inside a display back-end: the callers let it pass (next_frame).
# - The window and the page hold no branch of their own for a replay: the replayer in
#   front of them tells them to follow the recording (pc::Host::follow_recording).
# - The hosts time their frames through host/common/frame_pacer alone: no clock of
#   their own (GameClock) and no 60 Hz arithmetic of their own.
set -euo pipefail
src=${1:?usage: host_seams.sh SRC}
[ -d "$src/display/ega" ] || { echo "FAIL: $src has no display/ega/ folder; is it the sources?"; exit 2; }

status=0
# check WHAT PATTERN FILES...: comments are stripped first, as they may name what they avoid.
check() {
  local what=$1 pattern=$2
  shift 2
  local found
  found=$(find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
            xargs -0 awk '{ line = $0; sub(/\/\/.*/, "", line); print FILENAME ":" FNR ": " line }' |
            grep -E -- "^[^:]*:[0-9]+: .*($pattern)" || true)
  if [ -n "$found" ]; then
    echo "FAIL: $what:"
    echo "$found"
    status=1
  fi
}
check "a frame waited for inside a display back-end" 'next_frame|wait_vertical_retrace' \
  "$src/display/ega" "$src/display/cga"
check "a replay's own branch in the window or the page" 'options\.replay|replay_|Replay\*|ReplayHost' \
  "$src/host/sdl" "$src/host/web"
check "a host timing its frames without the pacer" 'GameClock|set_elapsed_us|next_frame_start|1'"'"'000'"'"'000 / 60|16'"'"'667|\b60\b' \
  "$src/host/sdl" "$src/host/web"
[ "$status" -eq 0 ] && echo "ok: the display back-ends wait for no frame, and the hosts replay and pace through their seams"
exit "$status"
