#!/usr/bin/env bash
# With the X11 bus launcher installed, no session bus announced and a home that
# cannot be written (one that does not exist, and /proc, which not even root can
# write into), the program's window is on the screen within half a second of its
# start: with accessibility on, with the GTK platform theme, and with both.
# A D-Bus library left to autolaunch a bus there waits about 3 s for the
# launcher, each time it is asked, from a launcher process of its own. Run on a
# display of its own; prints the times.
# Usage: tests/support/x_session.sh -- check_start_without_session_bus.sh PROGRAM GTK_THEME_PLUGIN
set -uo pipefail
program=$1
theme_plugin=$2
missing=
command -v dbus-launch >/dev/null || missing="dbus-launch (dbus-x11)"
[ -e "$theme_plugin" ] || missing="the GTK platform theme $theme_plugin (qt6-gtk-platformtheme)"
command -v xdotool >/dev/null || missing=xdotool
if [ -n "$missing" ]; then
  echo "$missing is not installed" >&2
  [ "${PLANET_REQUIRE_TOOLS:-0}" = 1 ] && exit 1
  exit 77
fi

# One start: sets ms to the time until the window was on the screen (empty where
# none came) and launched to 1 where a bus launcher ran below the program.
start_once() {
  local start shown pid
  ms= launched=0
  start=$(date +%s%N)
  env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR -u AT_SPI_BUS_ADDRESS HOME="$home" "${vars[@]}" \
    "$program" 2>/dev/null </dev/null &
  pid=$!
  shown=
  # Polls for 30 s at most, so that a start that hangs still ends the test.
  for _ in $(seq 3000); do
    if xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then
      shown=$(date +%s%N)
      break
    fi
    pgrep -P "$pid" -x dbus-launch >/dev/null && launched=1
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ -n "$shown" ] && ms=$(((shown - start) / 1000000))
}

# The stall lasts seconds at every start, and the launcher it waits for runs as
# the program's child; a loaded machine slows one start now and then. So a case
# passes where no launcher ran and one of up to three starts showed the window
# within 500 ms.
failed=0
cases=(
  "accessibility on:QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"
  "the GTK theme:QT_QPA_PLATFORMTHEME=gtk3"
  "accessibility on and the GTK theme:QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORMTHEME=gtk3"
)
for home in /nonexistent/planet-exercise-home /proc; do
for c in "${cases[@]}"; do
  name="${c%%:*}, home $home"
  read -r -a vars <<<"${c#*:}"
  times=() verdict=
  for _ in 1 2 3; do
    start_once
    times+=("${ms:-none}")
    if [ "$launched" = 1 ]; then
      verdict="a bus launcher was started"
      break
    fi
    if [ -n "$ms" ] && [ "$ms" -lt 500 ]; then
      verdict=ok
      break
    fi
    verdict="no window within 500 ms"
  done
  if [ "$verdict" = ok ]; then
    echo "ok   $name: the window after ${times[*]} ms"
  else
    echo "FAIL $name: $verdict (the window after: ${times[*]} ms)"
    failed=1
  fi
done
done
exit $failed
