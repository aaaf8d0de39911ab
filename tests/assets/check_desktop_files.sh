#!/usr/bin/env bash
# Checks the desktop integration of an installed tree (a prefix such as /usr): the
# program, its desktop entry, AppStream metainfo, theme icons and manual pages are in
# their standard places; the entry passes desktop-file-validate, the metainfo
# appstreamcli validate --pedantic without error or warning, and both manual pages
# render at 80 columns without a warning.
# Usage: check_desktop_files.sh PREFIX DESKTOP-ID
set -euo pipefail
prefix=$1
id=$2
icon_sizes=(16 22 24 32 48 64 128 256)

fail() { echo "$prefix: $*"; exit 1; }

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
for f in "$desktop" "$metainfo"; do
  [ -f "$f" ] || fail "not installed: ${f#"$prefix"/}"
done

desktop-file-validate "$desktop"
grep -q '^Categories=\(.*;\)\?Education;' "$desktop" || fail "no Education category"
# An English default with the Russian texts as translations, so that a menu in any
# other language shows English.
grep -q '^Name=Planet from Its Satellite$' "$desktop" || fail "no English name"
grep -q '^Name\[ru\]=Определение характеристик планеты$' "$desktop" || fail "no Russian name"
grep -q '^Comment=Planet from its satellite: a physics exercise' "$desktop" || fail "no English comment"
grep -q '^Comment\[ru\]=.*спутника' "$desktop" || fail "no Russian comment"
# Cyrillic letters, U+0400 to U+04FF, begin with the bytes 0xd0 to 0xd3 in UTF-8.
if LC_ALL=C grep -q $'^\\(Name\\|GenericName\\|Comment\\|Keywords\\)=.*[\xd0-\xd3]' "$desktop"; then
  fail "a Russian default"
fi
grep -q "^Icon=$id\$" "$desktop" || fail "the entry does not name the theme icon"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_name" ] || fail "the program bin/$exec_name is not installed"

# --pedantic also lists infos and pedantic hints; errors (E:) and warnings (W:) fail.
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || true
echo "$report"
if grep -q '^[EW]:' <<<"$report"; then fail "the metainfo has errors or warnings"; fi
grep -q "<icon type=\"stock\">$id</icon>" "$metainfo" || fail "the metainfo does not name the theme icon"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo's licence"
grep -q '^  <name>Planet from Its Satellite</name>$' "$metainfo" || fail "no English name in the metainfo"
grep -q '^  <name xml:lang="ru">Определение характеристик планеты</name>$' "$metainfo" || fail "no Russian name in the metainfo"
grep -q '^  <summary>Physics exercise: ' "$metainfo" || fail "no English summary in the metainfo"
grep -q '^  <summary xml:lang="ru">Упражнение по физике: ' "$metainfo" || fail "no Russian summary in the metainfo"
# Every text without a language is English: no Cyrillic letter outside xml:lang="ru".
python3 - "$metainfo" <<'CHECK' || fail "Russian text in the metainfo's default"
import re, sys, xml.etree.ElementTree as tree
lang = "{http://www.w3.org/XML/1998/namespace}lang"
def russian_default(element, inherited):
    own = element.get(lang, inherited)
    text = (element.text or "") + "".join(child.tail or "" for child in element)
    return (own is None and re.search("[\u0400-\u04ff]", text)) or any(russian_default(c, own) for c in element)
sys.exit(1 if russian_default(tree.parse(sys.argv[1]).getroot(), None) else 0)
CHECK

# Every theme icon is a PNG of its directory's size: width and height are the
# big-endian words at 16 and 20.
for size in "${icon_sizes[@]}"; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no ${size}x${size} theme icon"
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$size px icon is no PNG"
  [ "$(od -An -tu4 --endian=big -j16 -N8 "$icon" | tr -s ' ')" = " $size $size" ] || fail "icon is not $size x $size"
done

# The manual pages, as installed (a package compresses them): English and Russian.
for dir in man/man1 man/ru/man1; do
  page=
  for candidate in "$prefix/share/$dir/$exec_name.1" "$prefix/share/$dir/$exec_name.1.gz"; do
    if [ -f "$candidate" ]; then page=$candidate; fi
  done
  [ -n "$page" ] || fail "no manual page in share/$dir"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "share/$dir/${page##*/} renders with warnings: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
  grep -q 'LC_NUMERIC' <<<"$text" || fail "share/$dir/${page##*/} does not tell how the decimal separator is chosen"
  grep -q '«Вывести подсказку»' <<<"$text" || fail "share/$dir/${page##*/} does not name the hint button"
done
echo "$prefix: desktop files, icons and manual pages are valid"
