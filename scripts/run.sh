#!/usr/bin/env bash
# Installs what is missing, builds the optimized program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target planet-exercise
exec ./build/release/ui/planet-exercise
