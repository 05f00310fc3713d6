#!/usr/bin/env bash
# With no display to open a window on, the program says so and ends at once with
# status 1, instead of running unseen; and its standard error holds its own message
# alone, with nothing of the libraries' before it: once with XDG_RUNTIME_DIR unset (where
# libwayland, asked to look for a display, warns of its own), once with it set to a
# folder with no display in it.
#
# usage: no_display.sh PROGRAM DATA_FOLDER   (soccer-ega or soccer-cga)
set -uo pipefail
game=$1 data=$2
name=$(basename "$game")
dir=$(mktemp -d "${TMPDIR:-/tmp}/gaffer-nodisplay-XXXXXX")
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/runtime"
chmod 700 "$dir/runtime"

# no_display WHAT ENV...: runs the program with no display and ENV.
no_display() {
  local what=$1 status=0
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u SDL_VIDEODRIVER "$@" XDG_CONFIG_HOME="$dir/config" \
    timeout 60 "$game" --drives "$dir/drives" --data "$data" </dev/null >"$dir/out" 2>"$dir/err" || status=$?
  if ((status == 124)); then echo "FAIL ($what): the program still ran after 60 s with no display" >&2; exit 1; fi
  if ((status != 1)); then echo "FAIL ($what): with no display the program ended with status $status, not 1" >&2; exit 1; fi
  grep -q "^$name: cannot open a window: " "$dir/err" || {
    echo "FAIL ($what): no clear message; standard error was:" >&2
    cat "$dir/err" >&2
    exit 1
  }
  if grep -v -e "^$name: cannot open a window: " -e "^Run it on a desktop, or with --headless SCRIPT for no window\.$" \
    "$dir/err" >"$dir/other"; then
    echo "FAIL ($what): standard error holds more than the program's message:" >&2
    cat "$dir/err" >&2
    exit 1
  fi
  echo "$what: status $status: $(head -n 1 "$dir/err")"
}

no_display "XDG_RUNTIME_DIR unset" -u XDG_RUNTIME_DIR
no_display "XDG_RUNTIME_DIR with no display in it" XDG_RUNTIME_DIR="$dir/runtime"
echo "PASS"
