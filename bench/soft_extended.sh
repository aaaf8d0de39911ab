#!/usr/bin/env bash
# One Button2Click on the software extended type against the same click on the
# x87 unit: the optimized build of each path, run in turns in this one script
# (the two types cannot share a process), so a change in the machine's load
# falls on both; the medians over all rounds are compared.
set -euo pipefail
cd "$(dirname "$0")/.."

for preset in release soft-extended; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)" --target exercise_bench
done

rounds=${ROUNDS:-5}
out=build/soft-extended/bench/paths
rm -rf "$out" && mkdir -p "$out"
for round in $(seq "$rounds"); do
  for preset in release soft-extended; do
    ./build/$preset/bench/exercise_bench \
      --benchmark_filter='^Button2Click/worked_exercise/clear_flags' \
      --benchmark_repetitions=3 --benchmark_min_time=0.1 \
      --benchmark_out="$out/$preset-$round.json" --benchmark_out_format=json >/dev/null
  done
done
python3 bench/path_ratio.py "$out"
