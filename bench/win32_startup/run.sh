#!/usr/bin/env bash
# Builds the windows preset's start-up probes and runs each, in 15 interleaved
# pairs, under wine on a display of its own (Xvfb and openbox from
# tests/support/x_session.sh): the program and a minimal Win32 window (one
# STATIC label, one EDIT box, one BUTTON in the program's fonts), each from the
# wine process's start until the window and every child have painted, with the
# peak memory of the wine process; and the minimal window with the program's
# manifest (the themed common controls) beside. Prints the medians and the
# ratios program / minimal window. Fails when a wine process outlives the run
# (bench/no_process_left.py). Run it under taskset to pin it to some cores.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target program-first-paint minimal-window-first-paint themed-minimal-window-first-paint >/dev/null

build=$PWD/build/windows
# A prefix of its own, so that the tests' wine server is never shared.
exec python3 bench/no_process_left.py bash tests/support/x_session.sh -- python3 bench/win32_startup/measure.py "$build/win32-startup-prefix" 15 \
  "$build/bench/win32_startup/program-first-paint.exe" "$build/bench/win32_startup/minimal-window-first-paint.exe" \
  "$build/bench/win32_startup/themed-minimal-window-first-paint.exe"
