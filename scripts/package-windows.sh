#!/usr/bin/env bash
# Builds the Windows program and its installer and leaves
# build/package/planet-exercise-<version>-<arch>.msi (the version is CMake's
# project version), with SHA256SUMS of the packages there. Installs what is
# missing first.
#   package-windows.sh [--arch x64|x86] [--sign FILE.pfx [--timestamp URL]]
#   --arch x86        the 32-bit program (the windows-x86 preset) instead of the
#                     64-bit one (windows)
#   --sign FILE.pfx   signs the program, then the installer, with the code-signing
#                     certificate of FILE.pfx (its password in PLANET_SIGN_PASSWORD);
#                     unsigned without it
#   --timestamp URL   the RFC 3161 time stamp server of the signatures
set -euo pipefail
cd "$(dirname "$0")/.."

arch=x64 pfx="" timestamp=""
while [ $# -gt 0 ]; do
  case $1 in
    --arch) arch=${2:?--arch needs x64 or x86}; shift 2 ;;
    --sign) pfx=$(realpath "${2:?--sign needs a .pfx file}"); shift 2 ;;
    --timestamp) timestamp=${2:?--timestamp needs a URL}; shift 2 ;;
    *) echo "usage: package.sh --windows [--arch x64|x86] [--sign FILE.pfx [--timestamp URL]]" >&2; exit 2 ;;
  esac
done
case $arch in
  x64) preset=windows ;;
  x86) preset=windows-x86 ;;
  *) echo "package-windows.sh: no Windows build for $arch (x64 or x86)" >&2; exit 2 ;;
esac
[ -z "$timestamp" ] || [ -n "$pfx" ] || { echo "package-windows.sh: --timestamp without --sign" >&2; exit 2; }
[ -z "$pfx" ] || [ -f "$pfx" ] || { echo "package-windows.sh: no certificate file $pfx" >&2; exit 2; }

bash scripts/install-deps.sh
bash scripts/install-deps-cross.sh "$preset"

cmake --preset "$preset" >/dev/null
build=build/$preset
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
msi=planet-exercise-$version-$arch.msi
mkdir -p build/package
if [ -z "$pfx" ]; then
  cmake --build --preset "$preset" -j "$(nproc)" --target msi
  cp "$build/installer/$msi" "build/package/$msi"
else
  # The program is signed before it goes into the installer, then the installer.
  cmake --build --preset "$preset" -j "$(nproc)" --target planet-exercise
  work=build/package/signing-$arch
  rm -rf "$work" && mkdir -p "$work"
  bash installer/sign-windows.sh "$pfx" "$build/win32/planet-exercise.exe" "$work/planet-exercise.exe" "$timestamp"
  bash installer/build-msi.sh "$work/planet-exercise.exe" "$version" "$work/$msi" "$arch"
  bash installer/sign-windows.sh "$pfx" "$work/$msi" "build/package/$msi" "$timestamp"
  rm -rf "$work"
fi
echo "=== build/package/$msi: $(stat -c %s "build/package/$msi") bytes"
msiinfo export "build/package/$msi" Property | grep -E '^(ProductName|ProductVersion|Manufacturer|UpgradeCode|ALLUSERS)'
bash scripts/write-checksums.sh build/package
