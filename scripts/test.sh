#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the Debian package
# (built and checked with lintian), the optimized build with GCC and with Clang, the
# sanitizer build (which also runs the fuzzer), the build with the software extended
# type, and the program cross-built for arm64 with its tests under the emulator.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# The Debian package first: the release preset's tests check it.
bash scripts/package.sh
export PLANET_REQUIRE_PACKAGE=1
# Every tool the tests need is installed above: a test that finds one missing fails.
export PLANET_REQUIRE_TOOLS=1

jobs=$(nproc)
run_preset() {
  echo "=== $1"
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
  ctest --preset "$1" -j "$jobs"
}
for preset in release release-clang asan soft-extended; do
  run_preset "$preset"
done

# The whole program cross-built for arm64 and tested under the emulator (the test
# preset leaves out what starts the real program as a child); its cross compiler
# and arm64 libraries are installed only here.
bash scripts/install-deps-arm64.sh
run_preset arm64
