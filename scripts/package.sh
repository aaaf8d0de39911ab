#!/usr/bin/env bash
# Installs what is missing, builds the Debian package from a copy of the tree and
# checks it with lintian; leaves planet-exercise_<version>_<arch>.deb in build/package/.
# Nothing is written outside the checkout: dpkg-buildpackage puts its results in the
# parent of the tree it builds, so it builds a copy in build/package/src.
# DEB_BUILD_OPTIONS is passed on (nocheck: no test in the package build); no
# separate package of debug symbols is made.
set -euo pipefail
cd "$(dirname "$0")/.."

# package.sh --windows: the Windows installer instead (scripts/package-windows.sh).
if [ "${1:-}" = --windows ]; then
  exec bash scripts/package-windows.sh
fi

bash scripts/install-deps.sh

out=build/package
rm -rf "$out"
mkdir -p "$out/src"
tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$out/src"

(
  cd "$out/src"
  options="noautodbgsym parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}"
  DEB_BUILD_OPTIONS="${options% }" dpkg-buildpackage --build=binary -us -uc
)

changes=$(find "$out" -maxdepth 1 -name '*.changes')
deb=$(find "$out" -maxdepth 1 -name '*.deb')
# Every tag is shown, overridden ones too (marked O:); an error (E:) or a warning (W:)
# fails. (With --show-overrides, lintian's own --fail-on counts the overridden ones.)
echo "=== lintian $(lintian --version)"
report=$(lintian --pedantic --display-info --show-overrides --fail-on none "$changes")
echo "$report"
if grep -q '^[EW]: ' <<<"$report"; then
  echo "lintian reports errors or warnings"
  exit 1
fi
rm -rf "$out/src"
echo "=== $deb: $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Package Version Architecture Installed-Size Depends
