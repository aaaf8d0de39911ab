#!/usr/bin/env bash
# The Debian package that scripts/package.sh left in build/package/: its contents list
# the program, the desktop entry, the metainfo, both manual pages and the Debian
# copyright and changelog; it depends on the fonts and the Qt translations; unpacked
# into a temporary folder, its files pass the desktop checks (check_desktop_files.sh,
# which also finds the theme icon at every size), and the program started by its desktop entry's Exec
# line on the offscreen platform paints its window: the background picture with its
# dividing line, the planet and the ground, the edit boxes, the window's own colour
# beyond the picture.
# Usage: check_package.sh SOURCE-DIR DESKTOP-ID FIRST-PAINT-PROBE [ARCH [EMULATOR]]
# ARCH is the package's Debian architecture (the build machine's when empty); for a
# foreign architecture's program, EMULATOR, a qemu user-mode command line, resolves
# its libraries instead of watching its first paint.
# Exit code 77 (skipped) when there is no package, unless PLANET_REQUIRE_PACKAGE=1.
set -euo pipefail
source_dir=$1
id=$2
probe=$3
arch=${4:-$(dpkg --print-architecture)}
read -r -a emulator <<<"${5:-}"

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
deb=$source_dir/build/package/planet-exercise_${version}_$arch.deb
if [ ! -f "$deb" ]; then
  echo "no package $deb: bash scripts/package.sh makes it"
  [ "${PLANET_REQUIRE_PACKAGE:-0}" = 1 ] && exit 1
  exit 77
fi
fail() { echo "FAIL: $*"; exit 1; }

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
expected=(
  ./usr/bin/planet-exercise
  "./usr/share/applications/$id.desktop"
  "./usr/share/metainfo/$id.metainfo.xml"
  ./usr/share/man/man1/planet-exercise.1.gz
  ./usr/share/man/ru/man1/planet-exercise.1.gz
  ./usr/share/doc/planet-exercise/copyright
  ./usr/share/doc/planet-exercise/changelog.Debian.gz
)
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || fail "the package does not hold $path"
done

depends=$(dpkg-deb --field "$deb" Depends)
for package in fonts-liberation2 qt6-translations-l10n libqt6widgets6 libjpeg62-turbo; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "the package does not depend on $package: $depends"
done
[ "$(dpkg-deb --field "$deb" Section)" = education ] || fail "the package is not in the education section"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
bash "$source_dir/tests/assets/check_desktop_files.sh" "$root/usr" "$id"

# The desktop entry's command, found on a PATH that starts with the package's bin.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
read -r -a command <<<"$exec_line"
program=$(PATH="$root/usr/bin:$PATH" command -v "${command[0]}") ||
  fail "the desktop entry's command ${command[0]} is not in the package"
if [ ${#emulator[@]} -gt 0 ]; then
  # Under the user-mode emulator Qt 6.4's painting, which hands its larger fills
  # to a pool of threads, never finishes: the first paint cannot be watched there.
  # What can be is that the program's every library resolves for its architecture.
  libraries=$("${emulator[@]}" -E LD_TRACE_LOADED_OBJECTS=1 "$program") ||
    fail "the program's libraries do not load under ${emulator[*]}"
  ! grep -q 'not found' <<<"$libraries" || fail "libraries not found: $(grep 'not found' <<<"$libraries")"
  grep -q 'libQt6Widgets' <<<"$libraries" || fail "the program does not load Qt's widgets"
  echo "the package holds its files and its program's libraries resolve (its first paint is not watched under the emulator)"
  exit 0
fi
run=(env LD_PRELOAD="$probe" "$program" "${command[@]:1}")
shot=$root/first-paint.png
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen FIRST_PAINT_PNG="$shot" \
  timeout 60 "${run[@]}" </dev/null || status=$?
[ "$status" = 0 ] || fail "the program started by \"$exec_line\" ended with exit code $status"
[ -f "$shot" ] || fail "the program painted no window"

# Mean colour of a rectangle of the window as "R G B" (0 to 255).
mean() { convert "$shot" -crop "$1" +repage -scale '1x1!' -depth 8 -format '%[fx:round(255*r)] %[fx:round(255*g)] %[fx:round(255*b)]' info:; }
# Name, rectangle WxH+X+Y, condition on its mean r g b.
checks=(
  "the dividing line below the result, at x 353|2x300+352+80|b > 200 && b > r + 80"
  "the star's white core|6x6+157+85|r > 230 && g > 230 && b > 230"
  "the planet's lit side|40x40+560+320|r > 120 && r > b + 80"
  "the orange ground|300x60+300+530|r > b + 50"
  "Edit1's white box|20x10+265+101|r == 255 && g == 255 && b == 255"
  "the window colour below the picture|790x10+0+605|r == 239 && g == 239 && b == 239"
)
for c in "${checks[@]}"; do
  IFS='|' read -r name rect condition <<<"$c"
  read -r r g b <<<"$(mean "$rect")"
  if ! awk -v r="$r" -v g="$g" -v b="$b" "BEGIN { exit !($condition) }"; then
    fail "$name ($rect) has the mean colour $r $g $b, not $condition"
  fi
done
echo "the package holds its files and its program paints its window"
