#!/usr/bin/env bash
# The real planet-exercise.exe under wine, end to end, on the display of the X
# session it runs in, under a Russian user locale:
#   program_e2e.sh [--win32] WINE-PREFIX PROGRAM.exe CLIPBOARD-TEXT.exe
# (--win32: the prefix is 32-bit Windows, for the 32-bit program.)
# Button1 on the fresh window shows the error box, whose Ctrl+C copies its
# caption and text; the worked example typed, Button2 shows the hints, read back
# through the clipboard; Alt+F4 closes the window and the program ends with 0.
# The clipboard is read through the program's own wine server (clipboard-text.exe).
# Skips (77) when xdotool is missing, and fails then under the
# project's test command (PLANET_REQUIRE_TOOLS=1).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
wine_run=(sh "$here/../../cmake/wine-run.sh")
if [ "${1:-}" = --win32 ]; then wine_run+=(--win32); shift; fi
prefix=$1
program=$2
clipboard=$3
for tool in xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed" >&2
    [ "${PLANET_REQUIRE_TOOLS:-0}" = 1 ] && exit 1
    exit 77
  fi
done
caption='Применение законов динамики. Первая космическая скорость. Упражнение 16, задача № 3.'

LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "${wine_run[@]}" "$prefix" "$program" &
pid=$!
. "$here/wine_session.sh"
find_window() { window=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n1); [ -n "$window" ]; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
clipboard_has() { run "$clipboard" 2>/dev/null | tr -d '\r' | grep -qF -- "$1"; }
key() { xdotool key --clearmodifiers "$@"; }
# Copies the focused box's whole text and checks it.
copied_is() {
  key ctrl+c
  until_true 10 clipboard_has "$1"
}

until_true 60 find_window || fail "no window"
until_true 20 is_active "$window" || fail "the window is not active"

# Button1 (360, 336, 145 x 57) on the fresh window: 0 / 0.
xdotool mousemove --window "$window" 432 364 click 1
until_true 20 find_box || fail "no error box"
until_true 20 is_active "$box" || fail "the box is not active"
key ctrl+c
copied_box() { [ "$(run "$clipboard" 2>/dev/null | tr -d '\r')" = "$1" ]; }
until_true 10 copied_box "planet-exercise
Invalid floating point operation." || fail "Ctrl+C did not copy the box's caption and text"
key Return
until_true 20 no_box || fail "the box did not close"
until_true 20 is_active "$window" || fail "the window is not active again"

# The worked example: Shift+Tab from Button1 back into Edit1, whose text is selected.
key shift+Tab
xdotool type --delay 20 6400000
key Tab Tab
xdotool type --delay 20 6400000
key Tab Tab Tab Tab
xdotool type --delay 20 7900
# Button2 (640, 248, 145 x 57).
xdotool mousemove --window "$window" 712 276 click 1
# From Button2 back into Edit6, then on to Edit8 and Edit9; entering selects.
key shift+Tab
copied_is '5,98836581709145E24' || fail "Edit6 does not hold the mass"
key Tab Tab Tab Tab Tab Tab
copied_is '1,09750954666667E21' || fail "Edit8 does not hold the volume"
key Tab
copied_is '5456,32230287126' || fail "Edit9 does not hold the density"

key alt+F4
until_true 30 sh -c "! kill -0 $pid 2>/dev/null" || fail "the program did not end"
wait "$pid"
status=$?
[ "$status" = 0 ] || fail "exit code $status"
echo "end to end: passed"
