#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the Debian package
# (built and checked with lintian), the optimized build with GCC and with Clang, and
# the sanitizer build (which also runs the fuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# The Debian package first: the release preset's tests check it.
bash scripts/package.sh
export PLANET_REQUIRE_PACKAGE=1

jobs=$(nproc)
for preset in release release-clang asan; do
  echo "=== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
