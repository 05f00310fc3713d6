#!/usr/bin/env bash
# The window and browser tests run again and again on a machine with every core kept
# busy, to show that they hold on a slow, busy machine: each run is the whole set of
# window tests under Xvfb (ctest label xvfb, as ./test runs them, side by side), then the
# browser tests (web.browser and web.replay). A CPU hog (stress-ng, one worker a core)
# runs all the while unless --no-load. Any failure counts: there is no second try here.
#
# usage: tests/stress/under_load.sh [--runs N] [--web-runs M] [--no-load] [--jobs J] [--cores C]
#   --runs N      runs of the window tests (default 20; 0: none)
#   --web-runs M  runs of the browser test (default 10; 0: none)
#   --no-load     no CPU hog, for a figure to set beside
#   --jobs J      window tests side by side (default: the cores, as ./test)
#   --cores C     the tests and the hog on the first C cores alone (taskset), as on a
#                 machine of C cores
# It builds the default and web presets first (./test has installed what they need).
# The log of each failed run is kept, and named at the end. Status 0 when no run failed.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=20 web_runs=10 load=yes jobs="" cores=""
while (($#)); do
  case $1 in
    --runs) runs=$2; shift ;;
    --web-runs) web_runs=$2; shift ;;
    --no-load) load=no ;;
    --jobs) jobs=$2; shift ;;
    --cores) cores=$2; shift ;;
    *) echo "usage: $0 [--runs N] [--web-runs M] [--no-load] [--jobs J] [--cores C]" >&2; exit 2 ;;
  esac
  shift
done
if [[ -n "$cores" ]]; then
  # From here on this shell and all it starts run on cores 0 to C-1 alone.
  taskset -pc "0-$((cores - 1))" $$ >/dev/null
fi
cpus=$(nproc)  # what this shell may run on
[[ -n "$jobs" ]] || jobs=$cpus

logs=$(mktemp -d "${TMPDIR:-/tmp}/gaffer-under-load-XXXXXX")
hog=""
stop_hog() { if [[ -n "$hog" ]]; then kill "$hog" 2>/dev/null || true; wait "$hog" 2>/dev/null || true; fi; }
trap stop_hog EXIT

((runs == 0)) || { cmake --preset default >/dev/null && cmake --build --preset default -j "$jobs" >/dev/null; }
((web_runs == 0)) || { cmake --preset web >/dev/null && cmake --build --preset web -j "$jobs" >/dev/null; }

if [[ "$load" == yes ]]; then
  command -v stress-ng >/dev/null || scripts/ensure-packages stress-ng
  stress-ng --cpu "$cpus" --quiet &
  hog=$!
  echo "under load: stress-ng --cpu $cpus (pid $hog) on $cpus cores"
else
  echo "with no load, on $cpus cores"
fi

declare -A failed=()  # test name -> failed runs
failures=0
# run_set KIND N CTEST_ARGS...: N runs of ctest with the arguments; counts each test that fails.
run_set() {
  local kind=$1 count=$2 run started took names
  shift 2
  for ((run = 1; run <= count; run++)); do
    started=$SECONDS
    if ctest "$@" --output-on-failure >"$logs/$kind-$run.log" 2>&1; then
      echo "$kind run $run/$count: passed in $((SECONDS - started)) s"
      rm -f "$logs/$kind-$run.log"
    else
      names=$(awk '/tests FAILED:/ { on = 1; next } on && $2 == "-" { print $3 }' "$logs/$kind-$run.log")
      [[ -n "$names" ]] || names="(ctest itself: see the log)"
      echo "$kind run $run/$count: FAILED in $((SECONDS - started)) s: $(echo $names) (log: $logs/$kind-$run.log)"
      local name
      for name in $names; do failed[$name]=$((${failed[$name]:-0} + 1)); done
      failures=$((failures + 1))
    fi
    # The hog must have lasted the whole run, or the run was not under load.
    if [[ -n "$hog" ]] && ! kill -0 "$hog" 2>/dev/null; then
      echo "the CPU hog ended during $kind run $run" >&2
      exit 2
    fi
  done
}

((runs == 0)) || run_set window "$runs" --preset default -L xvfb -j "$jobs"
((web_runs == 0)) || run_set browser "$web_runs" --preset web -R 'web\.(browser|replay)'

echo "== $runs window runs and $web_runs browser runs ($load load): $failures failed"
for name in "${!failed[@]}"; do echo "  $name failed ${failed[$name]} times"; done
if ((failures > 0)); then
  echo "the failed runs' logs are in $logs"
  exit 1
fi
rmdir "$logs" 2>/dev/null || true
