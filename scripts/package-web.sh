#!/usr/bin/env bash
# Builds the page and leaves build/package/planet-exercise.html, the one file
# with everything inside (the exercise, its picture and fonts), with SHA256SUMS of
# the packages there. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/install-deps-cross.sh web
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" --target page
mkdir -p build/package
cp build/web/web/planet-exercise.html build/package/planet-exercise.html
echo "=== build/package/planet-exercise.html: $(stat -c %s build/package/planet-exercise.html) bytes"
bash scripts/write-checksums.sh build/package
