#!/usr/bin/env bash
# Installs, from Debian 12's packages, everything the program, its tests and its
# package need: the Build-Depends of debian/control, the test tools under <!nocheck>
# included. Native packages only; scripts/install-deps-cross.sh adds a cross target's.
# Quick when everything is already there: apt is only called when something is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

# Every build profile off, so that the test tools count too.
if ! command -v dpkg-checkbuilddeps >/dev/null ||
   ! env -u DEB_BUILD_PROFILES dpkg-checkbuilddeps debian/control 2>/dev/null; then
  echo "Installing the Build-Depends of debian/control"
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" env -u DEB_BUILD_PROFILES DEBIAN_FRONTEND=noninteractive \
    apt-get build-dep -y -qq --no-install-recommends ./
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
