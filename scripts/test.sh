#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the optimized build
# with GCC and with Clang, and the sanitizer build (which also runs the fuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
for preset in release release-clang asan; do
  echo "=== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
