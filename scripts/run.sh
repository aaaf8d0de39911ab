#!/usr/bin/env bash
# Installs what is missing, builds the optimized program and starts it; with
# --windows the Windows program under wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# --windows: the Windows program (mingw-w64, static), started under wine.
if [ "${1:-}" = --windows ]; then
  bash scripts/install-deps-cross.sh windows
  cmake --preset windows >/dev/null
  cmake --build --preset windows -j "$(nproc)" --target planet-exercise
  exec sh cmake/wine-run.sh "$PWD/build/windows/wine-prefix" ./build/windows/win32/planet-exercise.exe
fi

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target planet-exercise
exec ./build/release/ui/planet-exercise
