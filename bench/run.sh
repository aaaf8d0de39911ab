#!/usr/bin/env bash
# Builds the optimized preset and runs every benchmark in one process, then
# prints each of our cases against the C library's on the same inputs:
# the median time per text, value or click, and the ratio ours / library's.
# Extra arguments go to the benchmark binary (e.g. --benchmark_filter=Parse).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target exercise_bench

out=build/release/bench/results.json
# Repetitions in random order, so that a change in the machine's load falls on
# both sides of a pair alike; the medians are compared.
./build/release/bench/exercise_bench \
  --benchmark_repetitions=7 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.1 \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$out" --benchmark_out_format=json \
  "$@" >/dev/null

python3 bench/ratios.py "$out"
