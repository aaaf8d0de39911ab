#!/usr/bin/env bash
# The real error box of planet-exercise.exe under wine, as drawn, against a box
# drawn from the clean text, on the display of the X session it runs in:
#   error_box_e2e.sh [--win32] WINE-PREFIX PROGRAM.exe EDIT-MESSAGE.exe [PICTURES-DIR]
# For a bad number, an empty box and a right-to-left quote in Edit1, Button2
# shows the error box; its picture must equal, pixel for pixel, that of a
# message box with the same caption, icon and button whose text holds no mark
# at all: a mark drawn as a box glyph, or one that moves a character, differs.
# The pictures are kept in PICTURES-DIR (default: a temporary folder).
# Skips (77) when xdotool or ImageMagick is missing, and fails then under the
# project's test command (PLANET_REQUIRE_TOOLS=1).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
wine_run=(sh "$here/../../cmake/wine-run.sh")
if [ "${1:-}" = --win32 ]; then wine_run+=(--win32); shift; fi
prefix=$1
program=$2
sender=$3
pictures=${4:-$(mktemp -d)}
for tool in xdotool import compare; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed" >&2
    [ "${PLANET_REQUIRE_TOOLS:-0}" = 1 ] && exit 1
    exit 77
  fi
done
mkdir -p "$pictures"
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
# shellcheck source=wine_session.sh
. "$here/wine_session.sh"

run "$program" &
pid=$!
answers() { run "$sender" length >/dev/null 2>&1; }
# Captures the box once it is up and active, then closes it with Enter.
capture_box() {
  until_true 20 find_box || return 1
  xdotool windowactivate --sync "$box" 2>/dev/null
  until_true 10 sh -c "[ \"\$(xdotool getactivewindow 2>/dev/null)\" = $box ]" || return 1
  sleep 0.5  # the box's first paint
  import -window "$box" "$1" || return 1
  xdotool key --clearmodifiers Return
  until_true 20 no_box
}

until_true 60 answers || fail "no window"
status=0
# name | typed into Edit1 | the box's text without marks
while IFS='|' read -r name typed clean; do
  run "$sender" type "$typed" >/dev/null 2>&1 || fail "$name: Edit1 did not take the text"
  run "$sender" click "Вывести подсказку" >/dev/null 2>&1 || fail "$name: no click"
  capture_box "$pictures/$name-shown.png" || fail "$name: no error box"
  run "$sender" box "$clean" >/dev/null 2>&1 &
  capture_box "$pictures/$name-clean.png" || fail "$name: no box from the clean text"
  wait $!
  differing=$(compare -metric AE "$pictures/$name-shown.png" "$pictures/$name-clean.png" null: 2>&1)
  echo "$name: $differing pixels differ ($pictures/$name-shown.png, $pictures/$name-clean.png)"
  [ "$differing" = 0 ] || status=1
done <<'EOF'
bad-number|abc|'abc' is not a valid floating point value.
empty-box||'' is not a valid floating point value.
right-to-left|שלום|'שלום' is not a valid floating point value.
EOF
kill "$pid" 2>/dev/null
WINEPREFIX=$prefix wineserver -k 2>/dev/null
[ "$status" = 0 ] || fail "the error box does not look as the clean text does"
echo "error box: passed"
