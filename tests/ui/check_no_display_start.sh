#!/usr/bin/env bash
# Started where no display can be opened, the program ends with exit code 1, not
# with Qt's abort (134): its last line on standard error says so, once; the lines
# before it are Qt's own warnings that say why, and Qt's fatal message is not shown.
# Usage: check_no_display_start.sh PROGRAM
set -uo pipefail
program=$1
expected="$(basename "$program"): не удаётся открыть дисплей: окну программы нужен графический сеанс"

err=$(mktemp)
trap 'rm -f "$err"' EXIT
failed=0
# Each case: the environment beside a cleared DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM.
cases=(
  "no display named:"
  "a display without a server:DISPLAY=:65123"
  "the X platform asked for by name:QT_QPA_PLATFORM=xcb"
  "a Wayland session without a compositor:XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=planet-exercise-none"
)
for c in "${cases[@]}"; do
  name=${c%%:*}
  read -r -a vars <<<"${c#*:}"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${vars[@]}" timeout 60 "$program" 2>"$err" </dev/null
  rc=$?
  lines=$(grep -cxF -- "$expected" "$err")
  if [ "$rc" -ne 1 ] || [ "$lines" -ne 1 ] || [ "$(tail -n 1 "$err")" != "$expected" ] ||
     grep -q "failed to start\|Aborted\|core dumped" "$err"; then
    echo "FAIL $name: exit code $rc, the line $lines times on standard error:"
    sed 's/^/  | /' "$err"
    failed=1
  else
    echo "ok   $name"
    sed 's/^/  | /' "$err"
  fi
done
exit $failed
