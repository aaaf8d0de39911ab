#!/usr/bin/env bash
# The page's goals, measured (benchmarks, not timed tests):
#   its size, everything inside, against 1.5 MB;
#   its start beside a page of one label, one input and one button in the same
#   fonts, from file://, in Chromium and Firefox (start.mjs), against 1.5 times;
#   Button2Click in wasm under node beside the native build with the software
#   extended type, in turns, against 3 times.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" --target page click_timing browser_test_modules
cmake --preset soft-extended >/dev/null
cmake --build --preset soft-extended -j "$(nproc)" --target click_timing

page=build/web/web/planet-exercise.html
size=$(stat -c %s "$page")
echo "page: $size bytes, $(awk -v s="$size" 'BEGIN { printf "%.2f", s / 1500000 }') of 1.5 MB"

rounds=${ROUNDS:-5}
wasm=() native=()
for _ in $(seq "$rounds"); do
  wasm+=("$(node build/web/bench/web/click_timing.js 5 2000 | cut -d' ' -f1)")
  native+=("$(./build/soft-extended/bench/web/click_timing 5 2000 | cut -d' ' -f1)")
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
w=$(median "${wasm[@]}") n=$(median "${native[@]}")
echo "Button2Click: wasm under node $w ns, native soft-extended $n ns, ratio $(awk -v w="$w" -v n="$n" 'BEGIN { printf "%.2f", w / n }') (goal at most 3)"

node bench/web/start.mjs --page "$page" --modules build/web/tests/web/npm --work build/web/bench/web/start
