#!/usr/bin/env bash
# Installs what the cross target TARGET needs, as scripts/cross-deps.list names it,
# after the native build's (scripts/install-deps.sh). A package of a foreign
# architecture adds that architecture to dpkg, which is said before it is done.
# Quick when everything is already there: apt is only called for what is missing.
# Usage: install-deps-cross.sh TARGET
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: install-deps-cross.sh TARGET (a target of scripts/cross-deps.list)}

packages=()
while read -r name rest; do
  [ "$name" = "$target" ] || continue
  read -r -a line <<<"$rest"
  packages+=("${line[@]}")
done < <(sed 's/#.*//' scripts/cross-deps.list)
if [ ${#packages[@]} -eq 0 ]; then
  echo "scripts/cross-deps.list has no target $target" >&2
  exit 2
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

native=$(dpkg --print-architecture)
# PACKAGE:ARCH counts as there when ARCH's build is; PACKAGE when the native or the
# architecture-independent build is, or an installed package provides it (a node
# build that brings its own npm).
installed() {
  local name=${1%%:*} arch=$native
  [[ $1 == *:* ]] && arch=${1#*:}
  dpkg-query -W -f='${Architecture} ${Status}\n' "$name" 2>/dev/null |
    grep -Eq "^($arch|all) install ok installed$" && return
  [[ $1 == *:* ]] && return 1
  dpkg-query -W -f='${Status}|${Provides}\n' 2>/dev/null |
    grep -Eq "^install ok installed\|(.*, )?$name( \([^)]*\))?(,|$)"
}
missing=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
[ ${#missing[@]} -eq 0 ] && exit 0

added=$(dpkg --print-foreign-architectures)
for arch in $(printf '%s\n' "${missing[@]}" | sed -n 's/.*://p' | sort -u); do
  if ! grep -qx "$arch" <<<"$added"; then
    echo "The cross target $target needs the $arch builds of some packages: adding the"
    echo "architecture $arch to dpkg (dpkg --add-architecture $arch; undone by"
    echo "dpkg --remove-architecture $arch once its packages are removed)"
    "${sudo_cmd[@]}" dpkg --add-architecture "$arch"
  fi
done
echo "Installing for $target: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
