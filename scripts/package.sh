#!/usr/bin/env bash
# Installs what is missing, builds the Debian package from a copy of the tree, checks
# it with lintian and then checks what it holds and that its program, unpacked,
# paints its window (tests/package); leaves planet-exercise_<version>_<arch>.deb in
# build/package/, with SHA256SUMS of the packages there.
#   package.sh              the build machine's architecture
#   package.sh --arch ARCH  cross-built for ARCH, a target of scripts/cross-deps.list
#                           (arm64), with no test in the package build; its program
#                           is checked under the user-mode emulator
#   package.sh --windows [OPTION...]
#                           the Windows installer instead (scripts/package-windows.sh:
#                           --arch x64|x86, --sign FILE.pfx, --timestamp URL)
#   package.sh --web        the page instead: build/package/planet-exercise.html
#                           (scripts/package-web.sh)
# Nothing is written outside the checkout: dpkg-buildpackage puts its results in the
# parent of the tree it builds, so it builds a copy in build/package/<arch>/src.
# DEB_BUILD_OPTIONS is passed on (nocheck: no test in the package build); no
# separate package of debug symbols is made.
set -euo pipefail
cd "$(dirname "$0")/.."

native=$(dpkg --print-architecture)
arch=$native
while [ $# -gt 0 ]; do
  case $1 in
    --arch) arch=${2:?--arch needs an architecture}; shift 2 ;;
    # The Windows installer instead, with that script's options.
    --windows) shift; exec bash scripts/package-windows.sh "$@" ;;
    --web) exec bash scripts/package-web.sh ;;
    *) echo "usage: package.sh [--arch ARCH | --windows [--arch x64|x86] [--sign FILE.pfx [--timestamp URL]] | --web]" >&2; exit 2 ;;
  esac
done

bash scripts/install-deps.sh
build_options=(--build=binary -us -uc)
options="noautodbgsym parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}"
check_options=(-DCMAKE_BUILD_TYPE=Release)
if [ "$arch" != "$native" ]; then
  bash scripts/install-deps-cross.sh "$arch"
  build_options+=(--host-arch="$arch" --build-profiles=cross,nocheck)
  options+=" nocheck"
  # The probe is built with the cross build's toolchain file, named by the target's triplet.
  toolchain=$PWD/cmake/$(dpkg-architecture -a"$arch" -qDEB_HOST_MULTIARCH 2>/dev/null).cmake
  [ -f "$toolchain" ] || { echo "no toolchain file $toolchain for $arch" >&2; exit 2; }
  check_options+=(--toolchain "$toolchain" -DQT_HOST_PATH=/usr)
fi

out=build/package
work=$out/$arch
rm -rf "$work"
rm -f "$out"/planet-exercise_*_"$arch".deb
mkdir -p "$work/src"
tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$work/src"

(
  cd "$work/src"
  DEB_BUILD_OPTIONS="${options% }" dpkg-buildpackage "${build_options[@]}"
)

changes=$(find "$work" -maxdepth 1 -name '*.changes')
# Every tag is shown, overridden ones too (marked O:); an error (E:) or a warning (W:)
# fails. (With --show-overrides, lintian's own --fail-on counts the overridden ones.)
echo "=== lintian $(lintian --version)"
report=$(lintian --pedantic --display-info --show-overrides --fail-on none "$changes")
echo "$report"
if grep -q '^[EW]: ' <<<"$report"; then
  echo "lintian reports errors or warnings"
  exit 1
fi
deb=$(find "$work" -maxdepth 1 -name '*.deb')
mv "$deb" "$out/"
deb=$out/$(basename "$deb")
rm -rf "$work"
echo "=== $deb: $(stat -c %s "$deb") bytes"
bash scripts/write-checksums.sh "$out"
dpkg-deb --field "$deb" Package Version Architecture Installed-Size Depends

# The package's own checks, with the probe that grabs the first painted window built
# for the package's architecture.
echo "=== checks of $deb"
check=$work/check
cmake -S . -B "$check" -G Ninja "${check_options[@]}" \
  -DPLANET_TEST_PACKAGE=ON -DPLANET_PACKAGE_ARCH="$arch" >/dev/null
cmake --build "$check" --target first_paint_probe
PLANET_REQUIRE_PACKAGE=1 ctest --test-dir "$check" -R '^PackageHoldsItsFilesAndItsProgramPaintsItsWindow$' \
  --output-on-failure --no-tests=error
rm -rf "$work"
