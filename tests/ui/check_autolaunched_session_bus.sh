#!/usr/bin/env bash
# A session bus that the X11 bus launcher started and announced on the display,
# as startx without a session bus leaves one: no address in the environment and
# no socket in the runtime folder. The program finds it through the launcher's
# selection and connects to it; were it to autolaunch a bus of its own, its
# connection would be on that one instead. Run on a display of its own, without a
# session bus (tests/support/x_session.sh -- check_autolaunched_session_bus.sh PROGRAM).
set -uo pipefail
program=$1
for tool in dbus-launch dbus-send; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed" >&2
    [ "${PLANET_REQUIRE_TOOLS:-0}" = 1 ] && exit 1
    exit 77
  fi
done
machine=$(cat /var/lib/dbus/machine-id 2>/dev/null || cat /etc/machine-id)
folder=$(mktemp -d /tmp/planet-exercise-autolaunch-XXXXXX)
mkdir -m 700 "$folder/runtime" "$folder/home"
bus_pid= pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  rm -rf "$folder"
}
trap cleanup EXIT

# The launcher as a D-Bus library starts it where it finds no bus.
launched=$(env -u DBUS_SESSION_BUS_ADDRESS HOME="$folder/home" \
  dbus-launch --autolaunch="$machine" --sh-syntax --close-stderr) || { echo "FAIL dbus-launch --autolaunch failed"; exit 1; }
bus=$(sed -n "s/^DBUS_SESSION_BUS_ADDRESS='\(.*\)';$/\1/p" <<<"$launched")
bus_pid=$(sed -n 's/^DBUS_SESSION_BUS_PID=\([0-9]*\);$/\1/p' <<<"$launched")
[ -n "$bus" ] && [ -n "$bus_pid" ] || { echo "FAIL no bus from dbus-launch: $launched"; exit 1; }
echo "the launcher's bus: $bus"

# Whether one of the bus's connections is the program's.
on_bus() {
  local name owner
  for name in $(dbus-send --bus="$bus" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                  org.freedesktop.DBus.ListNames); do
    [[ $name == :* ]] || continue
    owner=$(dbus-send --bus="$bus" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
              org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null)
    [ "${owner##* }" = "$pid" ] && return 0
  done
  return 1
}

# With accessibility on, Qt asks the session bus for the accessibility bus at start.
start=$(date +%s%N)
env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS XDG_RUNTIME_DIR="$folder/runtime" HOME="$folder/home" \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>/dev/null </dev/null &
pid=$!
# Polls for 20 s at most, so that a start that hangs still ends the test.
while [ $(($(date +%s%N) - start)) -lt 20000000000 ]; do
  if on_bus; then
    echo "ok   the program is on the launcher's bus after $((($(date +%s%N) - start) / 1000000)) ms"
    exit 0
  fi
  kill -0 "$pid" 2>/dev/null || { echo "FAIL the program ended"; exit 1; }
  sleep 0.01
done
echo "FAIL the program never connected to the launcher's bus"
exit 1
