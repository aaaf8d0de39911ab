#!/bin/sh
# capture_qt_window.sh PROGRAM OUT.png: run under tests/support/x_session.sh, starts
# the Qt program, waits until its window is painted and writes its client area.
# For measure_qt_window.mjs, which turns it into qt_window_ink.json.
set -eu
program=$1 out=$2
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
id=
for _ in $(seq 1 100); do
  id=$(xdotool search --name "Применение законов динамики" 2>/dev/null | head -n 1) || true
  [ -n "$id" ] && xwininfo -id "$id" | grep -q "Map State: IsViewable" && break
  sleep 0.1
done
[ -n "$id" ] || { echo "capture_qt_window.sh: no window" >&2; exit 1; }
# The first paint, with its picture, is done once the window has been shown a moment.
sleep 1
eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
                                 /Width:/{print "w="$2} /Height:/{print "h="$2}')"
import -window root -crop "${w}x${h}+${x}+${y}" +repage "$out"
