#!/usr/bin/env bash
# Builds the optimized preset and runs every benchmark in one process, then
# prints each of our cases against the C library's on the same inputs, each
# call timed from clear flags and from a raised inexact flag: the median time
# per text, value or click, and the ratio ours / library's.
#   bench/run.sh [--windows] [BENCHMARK ARGUMENT...]
# --windows: the Windows build under wine, against mingw's __mingw_strtold and
# __mingw_snprintf. Extra arguments go to the benchmark binary (e.g.
# --benchmark_filter=Parse). The run is pinned to one processor (BENCH_CPU,
# the last one unless set), and the machine's load is printed before and after.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=release
if [ "${1:-}" = --windows ]; then
  preset=windows
  shift
fi

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target exercise_bench

out=build/$preset/bench/results.json
if [ "$preset" = windows ]; then
  run=(cmake/wine-run.sh "$PWD/build/windows/wine-prefix" build/windows/bench/exercise_bench.exe)
else
  run=(./build/release/bench/exercise_bench)
fi
cpu=${BENCH_CPU:-$(($(nproc) - 1))}

echo "load before: $(uptime)"
# Repetitions in random order, so that a change in the machine's load falls on
# both sides of a pair alike; the medians are compared.
taskset -c "$cpu" "${run[@]}" \
  --benchmark_repetitions=7 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.1 \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$out" --benchmark_out_format=json \
  "$@" >/dev/null
echo "load after:  $(uptime)"

python3 bench/ratios.py "$out"
