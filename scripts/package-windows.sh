#!/usr/bin/env bash
# Builds the Windows program with the windows preset and its installer, and
# leaves build/package/planet-exercise-<version>-x64.msi (the version is CMake's
# project version). Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/install-deps-cross.sh windows

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target msi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
msi=planet-exercise-$version-x64.msi
mkdir -p build/package
cp "build/windows/installer/$msi" "build/package/$msi"
echo "=== build/package/$msi: $(stat -c %s "build/package/$msi") bytes"
msiinfo export "build/package/$msi" Property | grep -E '^(ProductName|ProductVersion|Manufacturer|UpgradeCode|ALLUSERS)'
