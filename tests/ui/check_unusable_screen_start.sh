#!/usr/bin/env bash
# Started where the platform offers no screen that the window can be drawn on,
# the program writes one line on standard error that says so and ends with exit
# code 1: not with Qt's abort (134) on the framebuffer platform without a device,
# nor with a crash in its first paint (139) on a screen of 8 bits per pixel.
# Usage: check_unusable_screen_start.sh PROGRAM framebuffer
#        tests/support/x_session.sh --screen 1024x768x8 -- check_unusable_screen_start.sh PROGRAM display
set -uo pipefail
program=$1
expected="$(basename "$program"): не удаётся показать окно: нет экрана с глубиной цвета больше 8 бит на точку"

case $2 in
  framebuffer) vars=(-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=linuxfb:fb=/dev/planet-exercise-no-framebuffer) ;;
  display) vars=(-u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb) ;;
  *) echo "unknown case $2" >&2; exit 2 ;;
esac
err=$(mktemp)
trap 'rm -f "$err"' EXIT
env "${vars[@]}" timeout 60 "$program" 2>"$err" </dev/null
rc=$?
lines=$(wc -l <"$err")
if [ "$rc" -ne 1 ] || [ "$lines" -ne 1 ] || [ "$(cat "$err")" != "$expected" ]; then
  echo "FAIL $2: exit code $rc, $lines lines on standard error:"
  head -n 5 "$err" | sed 's/^/  | /'
  exit 1
fi
echo "ok   $2"
