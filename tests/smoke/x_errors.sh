#!/usr/bin/env bash
# The SDL host lets pass the X error of a message sent to a window that has gone (SDL's
# wakeup when the game's window has just closed, which a busy X server can take after
# the window: without this the program ended with status 1 and an X error now and then
# on a close), and no other: another BadWindow still ends the program through Xlib's
# own handler.
#
# usage: x_errors.sh X_ERRORS
set -euo pipefail
tool=$1
source "$(dirname "$0")/x11_session.sh"
session_start 640x480

status=0
"$tool" send >"$SESSION_DIR/send.out" 2>"$SESSION_DIR/send.err" || status=$?
((status == 0)) && grep -qx passed "$SESSION_DIR/send.out" ||
  session_fail "a message to a window that has gone ended the program (status $status): $(cat "$SESSION_DIR/send.err")"
[[ ! -s "$SESSION_DIR/send.err" ]] || session_fail "the passed error was reported: $(cat "$SESSION_DIR/send.err")"
echo "a message to a window that has gone passes"

status=0
"$tool" map >"$SESSION_DIR/map.out" 2>"$SESSION_DIR/map.err" || status=$?
((status == 1)) || session_fail "mapping a window that has gone gave status $status, not Xlib's 1"
grep -q "BadWindow" "$SESSION_DIR/map.err" || session_fail "Xlib did not report the error: $(cat "$SESSION_DIR/map.err")"
echo "another BadWindow still reaches Xlib's handler: $(head -n 1 "$SESSION_DIR/map.err")"
echo "PASS"
