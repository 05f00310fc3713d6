#!/usr/bin/env bash
# A packager's configure: the game alone, without the tests and the benchmarks, on a
# machine without GoogleTest or the X11 headers (both hidden from CMake). It succeeds,
# never looks for either, and declares the two programs and no test.
#   packager_configure.sh CMAKE GENERATOR MAKE_PROGRAM CXX SOURCE_DIR
set -uo pipefail
cmake=$1 generator=$2 make_program=$3 cxx=$4 source=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! "$cmake" -S "$source" -B "$work/build" -G "$generator" -DCMAKE_MAKE_PROGRAM="$make_program" \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DGAFFER_BUILD_BENCH=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON \
    --trace-expand --trace-redirect="$work/trace" >"$work/log" 2>&1; then
  cat "$work/log"
  echo "FAIL: the configure without tests, GoogleTest and X11 failed"
  exit 1
fi

# The trace has each command CMake ran, as FILE(LINE): COMMAND(ARGUMENTS).
ran() { grep -qE "^[^ ]+\([0-9]+\): +$1" "$work/trace"; }
for package in GTest X11; do
  ran "find_package\\($package[ )]" && fail "the configure looked for $package"
done
for program in soccer-ega soccer-cga; do
  ran "add_executable\\($program " || fail "the configure declares no $program"
done
ran "add_test\\(" && fail "the configure declares tests"
ran "add_executable\\(unit_tests " && fail "the configure declares the unit tests"

[ "$failures" -eq 0 ] || exit 1
echo "ok: configured the game alone, without GoogleTest and X11"
