#!/usr/bin/env bash
# Installs what is missing, builds the optimized program and starts it; with
# --windows the Windows program under wine; with --web the page, opened in the
# system's browser.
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

# --web: the page, one file, opened from file:// in the browser the desktop names
# (xdg-open), or Chromium or Firefox where it names none.
if [ "${1:-}" = --web ]; then
  bash scripts/install-deps-cross.sh web
  cmake --preset web >/dev/null
  cmake --build --preset web -j "$(nproc)" --target page
  page=$PWD/build/web/web/planet-exercise.html
  if command -v xdg-open >/dev/null && xdg-settings get default-web-browser >/dev/null 2>&1; then
    exec xdg-open "$page"
  fi
  for browser in chromium firefox-esr firefox; do
    command -v "$browser" >/dev/null && exec "$browser" "file://$page"
  done
  echo "no browser found: open file://$page" >&2
  exit 1
fi

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target planet-exercise
exec ./build/release/ui/planet-exercise
