#!/usr/bin/env bash
# Builds the release preset and runs, on a display of its own (Xvfb and openbox
# from tests/support/x_session.sh) with a session bus of its own, as a desktop
# has one, the start-up benchmark (the program, a window
# with one line of text and a bare Qt window of the same size, each to its first
# painted frame; and the program and the text window from a key or a click to its
# painted result) and prints the ratios of the medians:
# time to the first frame and peak memory of the program over those of the text
# window and of the bare window, and the program's key-to-paint and click-to-paint
# over the text window's key-to-paint. Fails when the session leaves a process
# behind (bench/no_process_left.py): a bus that some library started for itself.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target startup_benchmark >/dev/null

json=$(mktemp)
log=$(mktemp)
trap 'rm -f "$json" "$log"' EXIT

# Repetitions in random order, so that a change in the machine's load falls on
# every side alike; the medians are compared.
python3 bench/no_process_left.py tests/support/x_session.sh --session-bus -- ./build/release/bench/startup/startup_benchmark \
  --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$json" --benchmark_out_format=json >/dev/null 2>"$log" || { cat "$log" >&2; exit 1; }
python3 bench/startup/startup_ratios.py "$json"
