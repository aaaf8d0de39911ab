#!/usr/bin/env bash
# Writes DIR/SHA256SUMS for the packages in DIR (*.deb, *.msi, *.html), the file that an
# administrator checks a download against (sha256sum -c SHA256SUMS, or on
# Windows certutil -hashfile FILE SHA256), and checks it back.
# Usage: write-checksums.sh DIR
set -euo pipefail
cd "${1:?usage: write-checksums.sh DIR}"
shopt -s nullglob
packages=(*.deb *.msi *.html)
[ ${#packages[@]} -gt 0 ] || { echo "write-checksums.sh: no package in $PWD" >&2; exit 1; }
sha256sum -- "${packages[@]}" >SHA256SUMS.new
mv SHA256SUMS.new SHA256SUMS
sha256sum --check --strict --quiet SHA256SUMS
echo "=== $PWD/SHA256SUMS:"
cat SHA256SUMS
