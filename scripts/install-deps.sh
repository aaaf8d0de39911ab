#!/usr/bin/env bash
# Installs, from Debian 12's packages, everything the program and its tests need.
# Quick when everything is already there: apt is only called for what is missing.
set -euo pipefail

packages=(
  # toolchain (the sanitizer and fuzzer runtimes are only recommended by clang)
  g++ clang libclang-rt-14-dev cmake ninja-build pkg-config
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the software extended type (MPFR), and the tests that compare it with the x87 unit
  libmpfr-dev
  # the window and the picture; Qt's Russian texts
  qt6-base-dev libgl-dev libjpeg62-turbo-dev qt6-translations-l10n
  fonts-liberation2 fontconfig
  # regional settings used by the tests
  locales
  # the end-to-end test and screenshots: a real X server and window manager
  xvfb openbox xdotool xclip x11-utils imagemagick
  # the start-up benchmark types and clicks through the X test extension
  libxtst-dev
  # the test that reads the window's icon property from the X server
  libxcb1-dev
  # the screen reader's view in the end-to-end test: a session bus, the
  # accessibility bus and its registry, read from Python
  dbus-daemon at-spi2-core python3 python3-pyatspi
  # xrdb, to announce a screen's density through the X resources
  x11-xserver-utils
  # desktop integration checks
  desktop-file-utils appstream man-db
  # the Debian package: building it and checking it
  build-essential dpkg-dev debhelper devscripts lintian
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

# A package counts as there when its native or architecture-independent build is
# installed; arm64 copies installed beside it for the cross tests do not count.
native=$(dpkg --print-architecture)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Architecture} ${Status}\n' "$p" 2>/dev/null |
       grep -Eq "^($native|all) install ok installed$"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests read the decimal separator of these locales; ps_AF's is two bytes long.
need_locales=()
for l in ru_RU.UTF-8 en_US.UTF-8 ps_AF.UTF-8; do
  norm=$(echo "$l" | tr 'A-Z' 'a-z' | sed 's/-//g')
  if ! locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/-//g' | grep -qx "$norm"; then
    need_locales+=("$l")
  fi
done
if [ ${#need_locales[@]} -gt 0 ]; then
  for l in "${need_locales[@]}"; do
    "${sudo_cmd[@]}" sed -i "s/^# *\(${l} UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${l} UTF-8" /etc/locale.gen || echo "${l} UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  done
  # Only the missing ones: the locales already there stay usable meanwhile.
  "${sudo_cmd[@]}" locale-gen --keep-existing
fi
