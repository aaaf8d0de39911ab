#!/usr/bin/env bash
# build-msi.sh EXE VERSION OUT.msi [ARCH]: builds the Windows installer of EXE as
# version VERSION (a.b.c) for the processor ARCH, x64 (the default) or x86, with
# wixl from planet-exercise.wxs. The product code is derived from the version and
# the processor, so each has its own and a rebuild keeps it; the upgrade code is
# fixed in the .wxs, one for both processors, so that either replaces the other.
# The x86 package's components have GUIDs of their own, derived from the x64 ones.
set -euo pipefail
exe=$(realpath "$1") version=$2 out=$(realpath -m "$3") arch=${4:-x64}
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "build-msi.sh: version $version is not a.b.c" >&2; exit 2; }
[ -f "$exe" ] || { echo "build-msi.sh: no program $exe" >&2; exit 2; }
case $arch in
    x64) platform=x64 program_files=ProgramFiles64Folder win64=yes ;;
    x86) platform=Intel program_files=ProgramFilesFolder win64=no ;;
    *) echo "build-msi.sh: no processor $arch (x64 or x86)" >&2; exit 2 ;;
esac
codepage=1251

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

# A name-based GUID of a text: its SHA-1, as a version 5 GUID.
name_guid() {
    local hash variant
    hash=$(printf '%s' "$1" | sha1sum | cut -c1-32)
    variant=$(printf '%x' $(( (0x${hash:16:1} & 0x3) | 0x8 )))
    echo "${hash:0:8}-${hash:8:4}-5${hash:13:3}-${variant}${hash:17:3}-${hash:20:12}" | tr a-f A-F
}
upgrade_code=$(sed -n 's/.*UpgradeCode="\([0-9A-F-]*\)".*/\1/p' "$here/planet-exercise.wxs")
if [ "$arch" = x64 ]; then
    product_code=$(name_guid "$upgrade_code $version")
else
    product_code=$(name_guid "$upgrade_code $version $arch")
    for guid in $(sed -n 's/.*<Component Id="[^"]*" Guid="\([0-9A-F-]*\)".*/\1/p' "$work/planet-exercise.wxs"); do
        sed -i "s/Guid=\"$guid\"/Guid=\"$(name_guid "$guid $arch")\"/" "$work/planet-exercise.wxs"
    done
fi

# The texts of texts.ru go in as placeholders @NAME@, replaced below once the
# database has its codepage; those of the summary as placeholders of their length
# in the codepage, replaced in the summary's stream at the end.
names=()
summary_texts=()
defines=()
while IFS='=' read -r name text; do
    [[ -z $name || $name == \#* ]] && continue
    [[ $text != *"'"* ]] || { echo "build-msi.sh: the text $name holds a quote" >&2; exit 2; }
    if [[ $name == Summary* ]]; then
        summary_texts+=("$name=$text")
        defines+=(-D "$name=$(python3 "$here/summary_texts.py" placeholder "$codepage" "$name" "$text")")
        continue
    fi
    names+=("$name")
    declare "text_$name=$text"
    defines+=(-D "$name=@$name@")
done <"$here/texts.ru"

mkdir -p "$(dirname "$out")"
rm -f "$out"
bytes=$(cat "$work/planet-exercise.exe" "$work/LICENSE.txt" "$work/README.ru.txt" | wc -c)
(cd "$work" && wixl --arch "$arch" -o "$out" -D Version="$version" -D ProductCode="$product_code" \
    -D SizeInKilobytes=$(( (bytes + 1023) / 1024 )) -D ProgramFilesFolder="$program_files" -D Win64="$win64" \
    "${defines[@]}" planet-exercise.wxs)

query() { msibuild "$out" -q "$1"; }
# Windows 7 SP1 or later (VersionNT 601 is Windows 7 and Server 2008 R2); what is
# installed can always be removed. Its message is a text of texts.ru, put in below.
query "INSERT INTO \`LaunchCondition\` (\`Condition\`, \`Description\`) VALUES ('Installed OR VersionNT > 601 OR (VersionNT = 601 AND ServicePackLevel >= 1)', '@WindowsVersionMessage@')"
# The uninstall entry's InstallLocation: the custom action that sets it runs right
# after the costing, which fixes INSTALLDIR (wixl puts it at the end, after the
# entry is written), as an immediate property setter (type 51).
query "UPDATE \`InstallExecuteSequence\` SET \`Sequence\` = 1001 WHERE \`Action\` = 'SetInstallLocation'"
query "UPDATE \`CustomAction\` SET \`Type\` = 51 WHERE \`Action\` = 'SetInstallLocation'"
printf '\r\n\r\n%s\t_ForceCodepage\r\n' "$codepage" >"$work/_ForceCodepage.idt"
msibuild "$out" -i "$work/_ForceCodepage.idt"
for name in "${names[@]}"; do
    text_var="text_$name"
    for column in Property.Value Shortcut.Name Shortcut.Description LaunchCondition.Description Feature.Title; do
        query "UPDATE \`${column%.*}\` SET \`${column#*.}\` = '${!text_var}' WHERE \`${column#*.}\` = '@$name@'"
    done
done
# The package's language in the summary, which wixl leaves at 1033.
subject=$(msiinfo suminfo "$out" | sed -n 's/^Subject: //p')
author=$(msiinfo suminfo "$out" | sed -n 's/^Author: //p')
msibuild "$out" -s "$subject" "$author" "$platform;1049"
# The desktop shortcut's feature is turned on by DESKTOPSHORTCUT=1: a row of the
# Condition table, which wixl does not write either.
query "CREATE TABLE \`Condition\` (\`Feature_\` CHAR(38) NOT NULL, \`Level\` SHORT NOT NULL, \`Condition\` CHAR(255) PRIMARY KEY \`Feature_\`, \`Level\`)"
query "INSERT INTO \`Condition\` (\`Feature_\`, \`Level\`, \`Condition\`) VALUES ('DesktopShortcut', 1, 'DESKTOPSHORTCUT = \"1\"')"
# Exported inside the work folder: msiinfo writes the streams of a table (the
# Icon table's icon) as files under a folder of the table's name, in the current one.
# Last, as msibuild rewrites the summary: its texts in the codepage.
python3 "$here/summary_texts.py" write "$out" "${summary_texts[@]}"
for table in $(msiinfo tables "$out"); do
    if (cd "$work" && msiinfo export "$out" "$table" 2>/dev/null) | grep -aq '@[A-Za-z]*@'; then
        echo "build-msi.sh: a text placeholder is left in the table $table" >&2
        exit 1
    fi
done
echo "$out: version $version for $arch, product code $product_code"
