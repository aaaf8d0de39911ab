#!/usr/bin/env bash
# Builds the windows preset's two start-up probes and runs each, alternately, 15
# times under wine on a fresh Xvfb and openbox: the program and a minimal Win32
# window (one label, one edit box, one button in the same fonts), each from the
# process's creation to the end of its first paint. Prints both medians and the
# ratio program / minimal window.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target program-first-paint minimal-window-first-paint >/dev/null

build=$PWD/build/windows
exec bash tests/support/x_session.sh -- bash -c '
  run() { sh cmake/wine-run.sh "$0/wine-prefix" "$0/bench/win32_startup/$1.exe" | tr -d "\r"; }
  # One run of each first, so that the wine server and the fonts are warm for both.
  run program-first-paint >/dev/null
  run minimal-window-first-paint >/dev/null
  program=() minimal=()
  for _ in $(seq 15); do
    program+=("$(run program-first-paint)")
    minimal+=("$(run minimal-window-first-paint)")
  done
  printf "%s\n" "${program[@]}" | sort -n | awk "{ a[NR] = \$1 } END { print a[int((NR + 1) / 2)] }" >/tmp/.program.$$
  printf "%s\n" "${minimal[@]}" | sort -n | awk "{ a[NR] = \$1 } END { print a[int((NR + 1) / 2)] }" >/tmp/.minimal.$$
  p=$(cat /tmp/.program.$$) m=$(cat /tmp/.minimal.$$)
  rm -f /tmp/.program.$$ /tmp/.minimal.$$
  echo "first painted frame under wine, median of 15: program ${p} ms, minimal window ${m} ms"
  awk -v p="$p" -v m="$m" "BEGIN { printf \"ratio program / minimal window: %.2f\n\", p / m }"
' "$build"
