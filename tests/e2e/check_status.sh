#!/usr/bin/env bash
# check_status.sh STATUS TEXT COMMAND...: COMMAND must exit with STATUS and print TEXT.
set -uo pipefail
expected=$1 text=$2
shift 2
output=$("$@" 2>&1)
status=$?
if [ "$status" -ne "$expected" ]; then
  echo "FAIL: exit status $status, expected $expected"; echo "$output"; exit 1
fi
if ! grep -qF -- "$text" <<<"$output"; then
  echo "FAIL: output lacks: $text"; echo "$output"; exit 1
fi
echo ok
