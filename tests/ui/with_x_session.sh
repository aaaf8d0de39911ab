#!/usr/bin/env bash
# Runs a command on a display of its own: a fresh Xvfb (which picks a free display
# and reports it) with openbox as window manager; both are stopped by their process
# ids afterwards. The command's exit code is returned. Skips (exit code 77) when
# Xvfb or openbox is missing, and fails then under the project's test command
# (PLANET_REQUIRE_TOOLS=1).
# Usage: with_x_session.sh [--screen WxHxD] [--] COMMAND...  (the screen 1280x1024x24 unless given)
set -uo pipefail
screen=1280x1024x24
if [ "${1:-}" = --screen ]; then
  screen=$2
  shift 2
fi
[ "${1:-}" = -- ] && shift
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
  echo "Xvfb or openbox is not installed" >&2
  [ "${PLANET_REQUIRE_TOOLS:-0}" = 1 ] && exit 1
  exit 77
fi

ready=$(mktemp)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$ready" 2>/dev/null &
server=$!
manager=
stop() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
  kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -f "$ready"
}
trap stop EXIT
for _ in $(seq 300); do [ -s "$ready" ] && break; sleep 0.1; done
[ -s "$ready" ] || { echo "Xvfb reported no display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$ready")"
export QT_QPA_PLATFORM=xcb
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
"$@"
