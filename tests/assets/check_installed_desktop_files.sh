#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the desktop integration there:
# the entry, the AppStream metainfo and the theme icon are in their standard places and
# pass desktop-file-validate and appstreamcli validate.
# Usage: check_installed_desktop_files.sh BUILD-DIR DESKTOP-ID PROGRAM-BUILT(0|1)
set -euo pipefail
build_dir=$1
id=$2
program_built=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icon=$prefix/share/icons/hicolor/32x32/apps/$id.png
for f in "$desktop" "$metainfo" "$icon"; do
  [ -f "$f" ] || { echo "not installed: ${f#"$prefix"/}"; exit 1; }
done

desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"

grep -q '^Categories=\(.*;\)\?Education;' "$desktop" || { echo "no Education category"; exit 1; }
grep -q '^Name=Определение характеристик планеты$' "$desktop" || { echo "no Russian name"; exit 1; }
grep -q '^Comment=.*спутника' "$desktop" || { echo "no Russian comment"; exit 1; }
grep -q "^Icon=$id\$" "$desktop" || { echo "the entry does not name the theme icon"; exit 1; }

# The theme icon is a 32 x 32 PNG: width and height are the big-endian words at 16 and 20.
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "icon is no PNG"; exit 1; }
[ "$(od -An -tu4 --endian=big -j16 -N8 "$icon" | tr -s ' ')" = " 32 32" ] || { echo "icon is not 32 x 32"; exit 1; }

if [ "$program_built" = 1 ]; then
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$prefix/bin/$exec_name" ] || { echo "the program bin/$exec_name is not installed"; exit 1; }
fi
echo "installed desktop files are valid"
