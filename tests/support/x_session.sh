#!/usr/bin/env bash
# Runs a command on an X display of its own, for every test and benchmark that
# needs one:
#
#   x_session.sh [--session-bus] [--a11y-bus] [--screen WxHxD] [--dpi N] -- COMMAND [ARGS...]
#
# Starts Xvfb on a free display (it picks one and reports it through -displayfd),
# with a screen of WxHxD (default 1280x1024x24) reporting N pixels per inch when
# --dpi is given, and openbox as window manager. --session-bus adds a private
# session bus (DBUS_SESSION_BUS_ADDRESS); --a11y-bus adds, on a session bus, the
# accessibility bus and its registry, where Qt programs expose themselves to a
# screen reader. Without --session-bus the command gets the address "disabled:",
# a transport that no D-Bus library knows and each refuses at once (the one the
# program itself announces where it finds no bus), so that nothing starts a bus
# of its own beside the session.
#
# COMMAND runs with DISPLAY and QT_QPA_PLATFORM=xcb; its exit code is returned,
# 128 + the signal's number when the launcher is stopped by SIGTERM, SIGINT or
# SIGHUP. A part that does not come up within PLANET_X_SESSION_TRY_SECONDS
# (default 10) is started again, up to PLANET_X_SESSION_TRIES times (default 3);
# then the launcher fails with exit code 1 and the end of that part's output.
#
# Every part and the command run in process groups of their own, which are
# stopped by their ids (TERM, then KILL) on every way out. A watchdog in a
# session of its own stops them too when the launcher itself is killed outright.
# The servers hold no descriptor of the launcher's but their log files, so none
# of them can keep a caller's output pipe open.
#
# Exit code 77 (skipped) when a tool is missing, 1 under the project's test
# command (PLANET_REQUIRE_TOOLS=1), which has installed them all.
set -uo pipefail

say() { echo "x_session: $*" >&2; }
usage() {
  say "usage: x_session.sh [--session-bus] [--a11y-bus] [--screen WxHxD] [--dpi N] -- COMMAND [ARGS...]"
  exit 2
}

# The processes still running (not zombies) that are one of the given ones or
# in their sessions, into alive; children holds those whose parent is this shell.
alive_in() {
  local stat line state ppid sid process
  alive=()
  children=()
  for stat in /proc/[0-9]*/stat; do
    { read -r line <"$stat"; } 2>/dev/null || continue
    read -r state ppid _ sid _ <<<"${line##*) }"
    [ "$state" = Z ] && continue
    process=${stat//[!0-9]/}
    [ "$ppid" = "$$" ] && children+=("$process")
    [[ " $* " == *" $sid "* || " $* " == *" $process "* ]] && alive+=("$process")
  done
}

# Stops every process in the given sessions, each started as a process group of
# its own by setsid: TERM, up to 3 s to end, then KILL.
stop_sessions() {
  [ $# -gt 0 ] || return 0
  local signal end
  for signal in TERM KILL; do
    end=$(( ${EPOCHREALTIME//[!0-9]/} + 3000000 ))
    alive_in "$@"
    [ ${#alive[@]} -eq 0 ] && return
    for group; do kill -"$signal" -- "-$group" 2>/dev/null; done
    kill -"$signal" "${alive[@]}" 2>/dev/null
    kill -CONT "${alive[@]}" 2>/dev/null
    while alive_in "$@"; [ ${#alive[@]} -gt 0 ] && [ "${EPOCHREALTIME//[!0-9]/}" -lt "$end" ]; do
      sleep 0.02
    done
  done
}

# The watchdog reads the sessions' ids from its stdin, one a line, until "done".
# When the stream ends without it, the launcher was killed: it stops them and
# removes the launcher's folder.
if [ "${1:-}" = --watchdog ]; then
  trap '' INT TERM HUP
  sessions=()
  while read -r line; do
    [ "$line" = "done" ] && exit 0
    sessions+=("$line")
  done
  stop_sessions "${sessions[@]}"
  rm -rf "$2"
  exit 0
fi

# Closes every descriptor above 2 of this (sub)shell but those named.
close_descriptors_but() {
  local fd
  for fd in /proc/$BASHPID/fd/*; do
    fd=${fd##*/}
    [ "$fd" -gt 2 ] 2>/dev/null && [[ " $* " != *" $fd "* ]] && eval "exec $fd>&-"
  done
}

session_bus=0
a11y_bus=0
screen=1280x1024x24
dpi=
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  case $1 in
    --session-bus) session_bus=1 ;;
    --a11y-bus) a11y_bus=1 session_bus=1 ;;
    --screen) [[ ${2:-} =~ ^[1-9][0-9]*x[1-9][0-9]*x[1-9][0-9]*$ ]] || usage; screen=$2; shift ;;
    --dpi) [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || usage; dpi=$2; shift ;;
    *) usage ;;
  esac
  shift
done
[ $# -ge 2 ] || usage
shift

tries=${PLANET_X_SESSION_TRIES:-3}
try_seconds=${PLANET_X_SESSION_TRY_SECONDS:-10}

# The tools, found on PATH first, then where Debian keeps the accessibility bus's.
declare -A tool
needed=(Xvfb openbox xprop setsid)
[ "$session_bus" = 1 ] && needed+=(dbus-daemon)
[ "$a11y_bus" = 1 ] && needed+=(at-spi-bus-launcher at-spi2-registryd dbus-send)
for name in "${needed[@]}"; do
  tool[$name]=$(PATH=$PATH:/usr/libexec command -v "$name") || {
    say "$name is not installed"
    [ "${PLANET_REQUIRE_TOOLS:-0}" = 1 ] && exit 1
    exit 77
  }
done

# The descriptors above 2 that the caller handed down: the command keeps them.
inherited=
for fd in /proc/$$/fd/*; do
  fd=${fd##*/}
  [ "$fd" -gt 2 ] 2>/dev/null && inherited+=" $fd"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/x_session.XXXXXX") || exit 1
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

declare -A pid   # part's name -> its process (and process group) id
order=()         # the parts as they were started
command_pid=
watchdog_pid=
watch=           # the watchdog's pipe

# Stops the command and every part, with any child that a signal caught before
# it was noted, tells the watchdog (stopped with the rest when its pipe is not
# open yet), removes the folder.
cleanup() {
  trap '' INT TERM HUP
  trap - EXIT
  local groups=("${pid[@]}" ${command_pid:+"$command_pid"}) child
  alive_in
  for child in "${children[@]}"; do
    [ -n "$watch" ] && [ "$child" = "$watchdog_pid" ] || groups+=("$child")
  done
  stop_sessions "${groups[@]}"
  if [ -n "$watch" ]; then
    echo "done" >&"$watch"
    exec {watch}>&-
    wait "$watchdog_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Runs "$@" in the background in a session of its own, with stdin from /dev/null,
# stdout and stderr into the part's log, and no descriptor above 2 but keep.
spawn() {
  local name=$1 keep=$2
  shift 2
  (
    close_descriptors_but "$keep"
    exec setsid "$@"
  ) </dev/null >>"$work/$name.log" 2>&1 &
  pid[$name]=$!
  echo "$!" >&"$watch"
}

mkfifo "$work/watch" || exit 1
(
  close_descriptors_but
  exec setsid bash "${BASH_SOURCE[0]}" --watchdog "$work"
) <"$work/watch" >/dev/null 2>&1 &
watchdog_pid=$!
exec {watch}<>"$work/watch"


# Runs a short-lived tool without the watchdog's pipe, which must end with the
# launcher.
ask() { "${tool[$1]}" "${@:2}" {watch}>&- 2>/dev/null; }
now() { echo $(( ${EPOCHREALTIME//[!0-9]/} / 1000 )); }  # milliseconds

# Each part: start_<part> starts it, ready_<part> says whether it has come up.
start_Xvfb() {
  exec {display_fd}>"$work/display"
  local options=(-displayfd "$display_fd" -screen 0 "$screen" -nolisten tcp -noreset)
  [ -n "$dpi" ] && options+=(-dpi "$dpi")
  spawn Xvfb "$display_fd" "${tool[Xvfb]}" "${options[@]}"
  exec {display_fd}>&-
}
ready_Xvfb() {
  local number
  read -r number <"$work/display" && [[ $number =~ ^[0-9]+$ ]] || return 1
  export DISPLAY=":$number"
}

start_dbus-daemon() {
  exec {address_fd}>"$work/address"
  spawn dbus-daemon "$address_fd" "${tool[dbus-daemon]}" --session --nofork --nopidfile --print-address="$address_fd"
  exec {address_fd}>&-
}
ready_dbus-daemon() {
  local address
  read -r address <"$work/address" && [ -n "$address" ] || return 1
  export DBUS_SESSION_BUS_ADDRESS=$address
}

start_openbox() { spawn openbox - "${tool[openbox]}" --sm-disable; }
# The window that the manager names on the root window exists and names itself:
# a manager that has ended leaves the root's property behind.
ready_openbox() {
  local check
  check=$(ask xprop -root _NET_SUPPORTING_WM_CHECK) || return 1
  check=${check##*# }
  [[ $check =~ ^0x[0-9a-f]+$ ]] || return 1
  [[ $(ask xprop -id "$check" _NET_SUPPORTING_WM_CHECK) == *"# $check" ]]
}

# The accessibility bus is published on the root window; it must answer.
start_at-spi-bus-launcher() { spawn at-spi-bus-launcher - "${tool[at-spi-bus-launcher]}" --launch-immediately; }
ready_at-spi-bus-launcher() {
  local address
  address=$(ask xprop -root AT_SPI_BUS) || return 1
  [[ $address =~ \"(.+)\" ]] || return 1
  a11y_address=${BASH_REMATCH[1]}
  ask dbus-send --bus="$a11y_address" --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetId >/dev/null
}

start_at-spi2-registryd() { spawn at-spi2-registryd - "${tool[at-spi2-registryd]}"; }
ready_at-spi2-registryd() {
  ask dbus-send --bus="$a11y_address" --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry | grep -q 'boolean true'
}

# Starts a part and waits until it is up, again after each failed try, while the
# parts it stands on keep running. Fails with the end of its output.
come_up() {
  local part=$1 try end why earlier
  for (( try = 1; try <= tries; try++ )); do
    "start_$part"
    order+=("$part")
    end=$(( $(now) + try_seconds * 1000 ))
    why=
    while ! "ready_$part"; do
      for earlier in "${order[@]}"; do
        [ "$earlier" = "$part" ] && continue
        kill -0 "${pid[$earlier]}" 2>/dev/null && continue
        say "$earlier ended while $part was starting; the end of its output:"
        tail -n 20 "$work/$earlier.log" | sed 's/^/  /' >&2
        return 1
      done
      if ! kill -0 "${pid[$part]}" 2>/dev/null; then why="it ended"; break; fi
      if [ "$(now)" -ge "$end" ]; then why="not up after $try_seconds s"; break; fi
      sleep 0.05 {watch}>&-
    done
    if [ -z "$why" ]; then
      [ "$try" -gt 1 ] && say "$part came up at try $try of $tries"
      return 0
    fi
    say "$part did not come up ($why), try $try of $tries"
    stop_sessions "${pid[$part]}"
    unset 'order[-1]'
  done
  say "$part did not come up in $tries tries; the end of its output:"
  tail -n 20 "$work/$part.log" | sed 's/^/  /' >&2
  return 1
}

come_up Xvfb || exit 1
if [ "$session_bus" = 1 ]; then
  come_up dbus-daemon || exit 1
else
  export DBUS_SESSION_BUS_ADDRESS=disabled:
fi
come_up openbox || exit 1
if [ "$a11y_bus" = 1 ]; then
  come_up at-spi-bus-launcher || exit 1
  come_up at-spi2-registryd || exit 1
fi
export QT_QPA_PLATFORM=xcb

# The command keeps the caller's descriptors, and none of the launcher's own.
(
  close_descriptors_but $inherited
  exec setsid "$@"
) <&0 &
command_pid=$!
echo "$command_pid" >&"$watch"
wait "$command_pid"
exit
