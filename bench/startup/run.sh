#!/usr/bin/env bash
# Builds the release preset, starts Xvfb and openbox, runs the start-up benchmark
# (the program and a bare Qt window of the same size, each to its first painted
# frame) and prints the two ratios of the medians: time to the first frame and
# peak memory of the program over those of the bare window.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset release >/dev/null
cmake --build --preset release -j 6 --target startup_benchmark >/dev/null

ready_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready_file" 2>/dev/null &
xvfb=$!
wm=
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  rm -f "$ready_file" "${csv:-}"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$ready_file" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$ready_file")"
unset QT_QPA_PLATFORM
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

# Repetitions in random order, so that a change in the machine's load falls on
# both sides alike; the medians are compared.
csv=$(mktemp)
./build/release/bench/startup/startup_benchmark --benchmark_format=csv \
  --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true >"$csv" 2>/dev/null
grep -E '^name|_median' "$csv"
awk -F, '
  /FirstFrame\/program\/.*_median/     { pt = $3; pm = $(NF) }
  /FirstFrame\/bare_window\/.*_median/ { bt = $3; bm = $(NF) }
  END {
    printf "time to first frame: program %.1f ms, bare window %.1f ms, ratio %.2f\n", pt, bt, pt / bt
    printf "peak memory:         program %d kB, bare window %d kB, ratio %.2f\n", pm, bm, pm / bm
  }' "$csv"
