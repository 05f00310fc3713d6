#!/usr/bin/env bash
# adapter_branches_test.sh: adapter_branches.sh lists exactly the choices between
# adapters planted in its fixture (each line marked "listed"), none of pc/'s and none
# of the lines that look up the adapter instead; and fails for them.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fixture=$here/adapter_branches_fixture/src
output=$(bash "$here/adapter_branches.sh" "$fixture" 2>&1)
status=$?
if [ "$status" -ne 1 ]; then
  echo "FAIL: exit status $status on the fixture, expected 1"; echo "$output"; exit 1
fi
expected=$(grep -n 'listed$' "$fixture/game/choices.cpp" | cut -d: -f1 | sed "s|^|$fixture/game/choices.cpp:|")
listed=$(grep -o '^[^:]*:[0-9]*' <<<"$output" | grep -v '^FAIL')
if [ "$listed" != "$expected" ]; then
  echo "FAIL: the check listed other lines than the planted ones"
  echo "expected:"; echo "$expected"; echo "listed:"; echo "$listed"; echo "its output:"; echo "$output"
  exit 1
fi
echo "ok: the $(wc -l <<<"$expected") planted choices are listed, and nothing else"
