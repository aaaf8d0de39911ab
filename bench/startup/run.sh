#!/usr/bin/env bash
# Builds the release preset, starts Xvfb and openbox, runs the start-up benchmark
# (the program, a window with one line of text and a bare Qt window of the same
# size, each to its first painted frame; and the program and the text window from
# a key or a click to its painted result) and prints the ratios of the medians:
# time to the first frame and peak memory of the program over those of the text
# window and of the bare window, and the program's key-to-paint and click-to-paint
# over the text window's key-to-paint.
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
  rm -f "$ready_file" "${json:-}"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$ready_file" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$ready_file")"
unset QT_QPA_PLATFORM
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

# Repetitions in random order, so that a change in the machine's load falls on
# every side alike; the medians are compared.
json=$(mktemp)
./build/release/bench/startup/startup_benchmark \
  --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$json" --benchmark_out_format=json >/dev/null 2>&1
python3 bench/startup/startup_ratios.py "$json"
