#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the desktop integration there
# (check_desktop_files.sh).
# Usage: check_installed_desktop_files.sh BUILD-DIR DESKTOP-ID
set -euo pipefail
build_dir=$1
id=$2

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
bash "$(dirname "$0")/check_desktop_files.sh" "$prefix" "$id"
