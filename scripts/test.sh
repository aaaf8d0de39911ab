#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test.
#   test.sh        every native preset: the optimized build with GCC and with Clang,
#                  the unoptimized one, the sanitizer build (which also runs the fuzzer),
#                  the build with the software extended type; then the Debian package,
#                  built, checked with lintian and by its own checks. Adds no foreign
#                  architecture.
#   test.sh --all  also the cross targets (scripts/cross-deps.list): the program
#                  cross-built for arm64 with its tests under the emulator, and its
#                  package; the 64-bit and the 32-bit Windows program with their
#                  tests under wine, and their installers; the page, its libraries'
#                  tests under node and its tests in two browsers. Adding a
#                  foreign architecture to dpkg (arm64, i386) is said before.
set -euo pipefail
cd "$(dirname "$0")/.."

all=0
case ${1:-} in
  "") ;;
  --all) all=1 ;;
  *) echo "usage: test.sh [--all]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh
# Every tool the tests need is installed above: a test that finds one missing fails.
export PLANET_REQUIRE_TOOLS=1

jobs=$(nproc)
run_preset() {
  echo "=== $1"
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
  ctest --preset "$1" -j "$jobs"
}
for preset in release release-clang debug asan soft-extended; do
  run_preset "$preset"
done
bash scripts/package.sh

[ "$all" = 1 ] || exit 0

# The cross targets: each is a target of scripts/cross-deps.list, whose packages are
# installed right before its steps run.
cross_arm64() {
  # The test preset leaves out what starts the real program as a child.
  run_preset arm64
  bash scripts/package.sh --arch arm64
}
cross_windows() {
  # The program, its libraries and tests for Windows, the tests under wine; then
  # the installer, built and checked under wine.
  run_preset windows
  bash scripts/package.sh --windows
}
cross_windows-x86() {
  # The same for 32-bit Windows, after the 64-bit one, whose Linux build of the
  # same sources it reuses for the comparisons.
  run_preset windows-x86
  bash scripts/package.sh --windows --arch x86
}
cross_web() {
  # The exercise's libraries built for the browser, their tests under node, and
  # the page in Chromium and Firefox ESR; then the page as it is handed out.
  run_preset web
  bash scripts/package.sh --web
}
# Further cross targets go here: a function cross_NAME, and NAME in cross_targets.
cross_targets=(arm64 windows windows-x86 web)
for target in "${cross_targets[@]}"; do
  bash scripts/install-deps-cross.sh "$target"
  "cross_$target"
done
