#!/usr/bin/env bash
# With no display to open a window on, the program says so and ends at once with a
# non-zero status, instead of running unseen.
#
# usage: no_display.sh PROGRAM DATA_FOLDER   (soccer-ega or soccer-cga)
set -uo pipefail
game=$1 data=$2
dir=$(mktemp -d "${TMPDIR:-/tmp}/gaffer-nodisplay-XXXXXX")
trap 'rm -rf "$dir"' EXIT
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_CONFIG_HOME="$dir/config" \
  timeout 10 "$game" --drives "$dir/drives" --data "$data" </dev/null >"$dir/out" 2>"$dir/err" || status=$?
if ((status == 124)); then echo "FAIL: the program still ran after 10 s with no display" >&2; exit 1; fi
if ((status == 0)); then echo "FAIL: with no display the program ended with status 0" >&2; exit 1; fi
grep -q "cannot open a window" "$dir/err" || { echo "FAIL: no clear message; standard error was:" >&2; cat "$dir/err" >&2; exit 1; }
echo "status $status: $(head -n 1 "$dir/err")"
echo "PASS"
