#!/usr/bin/env bash
# build-msi.sh EXE VERSION OUT.msi: builds the Windows installer of EXE as
# version VERSION (a.b.c) with wixl from planet-exercise.wxs. The product code is
# derived from the version, so each version has its own and a rebuild of one
# version keeps it; the upgrade code is fixed in the .wxs.
set -euo pipefail
exe=$(realpath "$1") version=$2 out=$(realpath -m "$3")
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "build-msi.sh: version $version is not a.b.c" >&2; exit 2; }
[ -f "$exe" ] || { echo "build-msi.sh: no program $exe" >&2; exit 2; }

# wixl takes the files by paths relative to the .wxs: all of them go into one
# folder. The texts as Windows' own editor shows them best: UTF-8 with a
# byte-order mark, lines ending in CR LF.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
windows_text() { printf '\xef\xbb\xbf' >"$2"; sed 's/$/\r/' "$1" >>"$2"; }
windows_text "$root/LICENSE" "$work/LICENSE.txt"
windows_text "$here/README.ru.txt" "$work/README.ru.txt"
cp "$exe" "$work/planet-exercise.exe"
cp "$root/assets/application.ico" "$here/planet-exercise.wxs" "$work/"

# A name-based GUID of the version: the SHA-1 of the upgrade code and the version.
upgrade_code=$(sed -n 's/.*UpgradeCode="\([0-9A-F-]*\)".*/\1/p' "$here/planet-exercise.wxs")
hash=$(printf '%s %s' "$upgrade_code" "$version" | sha1sum | cut -c1-32)
variant=$(printf '%x' $(( (0x${hash:16:1} & 0x3) | 0x8 )))
product_code=$(echo "${hash:0:8}-${hash:8:4}-5${hash:13:3}-${variant}${hash:17:3}-${hash:20:12}" | tr a-f A-F)

# The texts of texts.ru go in as placeholders @NAME@, replaced below once the
# database has its codepage.
names=()
defines=()
while IFS='=' read -r name text; do
    [[ -z $name || $name == \#* ]] && continue
    [[ $text != *"'"* ]] || { echo "build-msi.sh: the text $name holds a quote" >&2; exit 2; }
    names+=("$name")
    declare "text_$name=$text"
    defines+=(-D "$name=@$name@")
done <"$here/texts.ru"

mkdir -p "$(dirname "$out")"
rm -f "$out"
bytes=$(cat "$work/planet-exercise.exe" "$work/LICENSE.txt" "$work/README.ru.txt" | wc -c)
(cd "$work" && wixl --arch x64 -o "$out" -D Version="$version" -D ProductCode="$product_code" \
    -D SizeInKilobytes=$(( (bytes + 1023) / 1024 )) "${defines[@]}" planet-exercise.wxs)

query() { msibuild "$out" -q "$1"; }
printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
msibuild "$out" -i "$work/_ForceCodepage.idt"
for name in "${names[@]}"; do
    text_var="text_$name"
    for column in Property.Value Shortcut.Name Shortcut.Description LaunchCondition.Description; do
        query "UPDATE \`${column%.*}\` SET \`${column#*.}\` = '${!text_var}' WHERE \`${column#*.}\` = '@$name@'"
    done
done
# The package's language in the summary, which wixl leaves at 1033.
subject=$(msiinfo suminfo "$out" | sed -n 's/^Subject: //p')
author=$(msiinfo suminfo "$out" | sed -n 's/^Author: //p')
msibuild "$out" -s "$subject" "$author" "x64;1049"
# The desktop shortcut's feature is turned on by DESKTOPSHORTCUT=1: a row of the
# Condition table, which wixl does not write either.
query "CREATE TABLE \`Condition\` (\`Feature_\` CHAR(38) NOT NULL, \`Level\` SHORT NOT NULL, \`Condition\` CHAR(255) PRIMARY KEY \`Feature_\`, \`Level\`)"
query "INSERT INTO \`Condition\` (\`Feature_\`, \`Level\`, \`Condition\`) VALUES ('DesktopShortcut', 1, 'DESKTOPSHORTCUT = \"1\"')"
# Exported inside the work folder: msiinfo writes the streams of a table (the
# Icon table's icon) as files under a folder of the table's name, in the current one.
for table in $(msiinfo tables "$out"); do
    if (cd "$work" && msiinfo export "$out" "$table" 2>/dev/null) | grep -aq '@[A-Za-z]*@'; then
        echo "build-msi.sh: a text placeholder is left in the table $table" >&2
        exit 1
    fi
done
echo "$out: version $version, product code $product_code"
