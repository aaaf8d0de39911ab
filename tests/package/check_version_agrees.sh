#!/usr/bin/env bash
# The version and its date are the same everywhere they are written: CMake's
# project version, the newest release of the metainfo, the newest entry of the Debian
# changelog (without the Debian revision) and the headers of both manual pages.
# Usage: check_version_agrees.sh SOURCE-DIR PROJECT-VERSION DESKTOP-ID
set -euo pipefail
source_dir=$1
version=$2
id=$3
failed=0
agree() {  # what, found, expected
  if [ "$2" != "$3" ]; then echo "FAIL: $1 is '$2', not '$3'"; failed=1; else echo "ok   $1: $2"; fi
}

changelog=$source_dir/debian/changelog
debian_version=$(dpkg-parsechangelog -l "$changelog" -S Version)
date=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
agree "the Debian changelog's upstream version" "${debian_version%-*}" "$version"

release=$(grep -m1 -o '<release [^>]*>' "$source_dir/assets/$id.metainfo.xml")
agree "the metainfo's newest release" "$(sed -n 's/.*version="\([^"]*\)".*/\1/p' <<<"$release")" "$version"
agree "the metainfo's newest release date" "$(sed -n 's/.*date="\([^"]*\)".*/\1/p' <<<"$release")" "$date"

for page in docs/man/planet-exercise.1 docs/man/ru/planet-exercise.1; do
  # The header's title, section, date and source; the manual's name follows.
  expected=".TH PLANET\\-EXERCISE 1 $date \"planet\\-exercise $version\" "
  header=$(grep -m1 '^\.TH ' "$source_dir/$page")
  agree "$page's header" "${header:0:${#expected}}" "$expected"
done
exit $failed
