#!/usr/bin/env bash
# Installs what the arm64 cross build and its tests need (the whole program,
# its window tests on Qt's offscreen platform included): the cross compiler,
# the user-mode emulator, and the arm64 builds of the libraries beside the
# amd64 ones. Run by scripts/test.sh only before the arm64 preset, so a machine
# that never runs those tests keeps its package set.
# Quick when everything is already there: apt is only called for what is missing.
set -euo pipefail

host_packages=(g++-aarch64-linux-gnu qemu-user)
arm64_packages=(libmpfr-dev libgmp-dev libgtest-dev libgmock-dev
                qt6-base-dev libgl-dev libjpeg62-turbo-dev)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q '^install ok installed$'; }

missing=()
for p in "${host_packages[@]}"; do installed "$p" || missing+=("$p"); done
for p in "${arm64_packages[@]}"; do installed "$p:arm64" || missing+=("$p:arm64"); done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${sudo_cmd[@]}" dpkg --add-architecture arm64
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
