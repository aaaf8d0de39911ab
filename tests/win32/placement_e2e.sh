#!/usr/bin/env bash
# The real planet-exercise.exe under wine at 192 pixels per inch, on the screen
# of the X session it runs in (2560 x 1600, a laptop at 200 %):
#   placement_e2e.sh [--win32] WINE-PREFIX PROGRAM.exe EDIT-MESSAGE.exe [PICTURE.png]
# The window, 1614 x 1256 at twice its stored position (528, 540), would end at
# 1796, below the screen: it opens moved up, at (528, 344), wholly on the screen.
# The prefix is one of its own, set to 192 pixels per inch. With PICTURE, the
# screen is kept there. Skips (77) when xdotool is missing, and fails then under
# the project's test command (PLANET_REQUIRE_TOOLS=1).
set -uo pipefail
if ! command -v xdotool >/dev/null; then
  echo "xdotool is not installed" >&2
  [ "${PLANET_REQUIRE_TOOLS:-0}" = 1 ] && exit 1
  exit 77
fi
picture=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
wine_run=(sh "$here/../../cmake/wine-run.sh")
loader=/usr/lib/wine/wine64
[ -x "$loader" ] || loader=wine
arch=win64
if [ "${1:-}" = --win32 ]; then wine_run+=(--win32); loader=wine; arch=win32; shift; fi
prefix=$1-192dpi
program=$2
sender=$3
# shellcheck source=wine_session.sh
. "$here/wine_session.sh"
run reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1 ||
  fail "cannot set the prefix's pixels per inch"
WINEPREFIX=$prefix wineserver -w

# The window manager here (openbox) would move a window back onto the screen,
# as Windows does not: what the program asks for is read from wine's trace of
# the window's creation.
trace=$(mktemp)
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 WINEPREFIX=$prefix WINEDEBUG=+win WINEARCH=$arch \
  WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" "$loader" "$program" 2>"$trace" &
pid=$!
has_frame() { frame=$(run "$sender" frame 2>/dev/null | tr -d '\r'); [ -n "$frame" ] && [ "$frame" != "frame 0 0 0 0" ]; }
until_true 60 has_frame || fail "no window"
sleep 1  # shown, and placed by the window manager if it would
has_frame
asked=$(grep -a 'WIN_CreateWindowEx .* L"TForm1"' "$trace" | grep -o ' [-0-9]*,[-0-9]* [0-9]*x[0-9]* ' | head -n1)
rm -f "$trace"
echo "at 192 pixels per inch on $(xdotool getdisplaygeometry): created at$asked, shown as $frame"
[ -z "$picture" ] || import -window root "$picture"
kill "$pid" 2>/dev/null
WINEPREFIX=$prefix wineserver -k 2>/dev/null
[ "$asked" = " 528,344 1614x1256 " ] || fail "the window was not created where it fits:$asked"
[ "$frame" = "frame 528 344 1614 1256" ] || fail "the window is not where it fits: $frame"
echo "placement: passed"
