#!/usr/bin/env bash
# Tests of the X session launcher, one case a run:
#
#   x_session_test.sh LAUNCHER CASE [WAY]
#
# Every launcher started here carries a mark in its environment, which each part
# and the command inherit; a process that still carries it after the launcher has
# ended is one it left behind, wherever it was reparented to.
set -uo pipefail
set -m  # background launchers in groups of their own, taking SIGINT as from a terminal

launcher=$(realpath "$1")
case_name=$2
way=${3:-}
for tool in Xvfb openbox xprop xdpyinfo dbus-daemon dbus-send; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; [ "${PLANET_REQUIRE_TOOLS:-0}" = 1 ] && exit 1; exit 77; }
done

tmp=$(mktemp -d)
mark=x_session_test_$$_$RANDOM
failures=0

fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
expect_eq() { [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"; }
expect_in() { [[ $1 == *"$2"* ]] || fail "$3: no '$2' in: ${1:0:2000}"; }

# The processes that carry this run's mark, as "pid name" lines.
marked() {
  local file
  for file in $(grep -lsz "^X_SESSION_TEST_MARK=$mark\$" /proc/[0-9]*/environ); do
    file=${file%/environ}
    echo "${file#/proc/} $(cat "$file/comm" 2>/dev/null)"
  done
}

# What a failed case left behind goes with the test's folder.
trap 'for left in $(marked | cut -d" " -f1); do kill -KILL "$left" 2>/dev/null; done; rm -rf "$tmp"' EXIT

# Waits up to `seconds` for every marked process to end; fails naming those left.
expect_nothing_left() {
  local what=$1 end=$((SECONDS + ${2:-10})) left
  while left=$(marked); [ -n "$left" ] && [ "$SECONDS" -lt "$end" ]; do sleep 0.1; done
  [ -z "$left" ] || fail "$what left behind: $(echo $left)"
}

# Starts the launcher with the arguments in the background, its output going
# through a pipe to $tmp/out as into CTest. launched is its pid.
launch() {
  rm -f "$tmp/pipe" "$tmp/out"
  mkfifo "$tmp/pipe"
  cat "$tmp/pipe" >"$tmp/out" &
  reader=$!
  X_SESSION_TEST_MARK=$mark "$launcher" "$@" >"$tmp/pipe" 2>&1 &
  launched=$!
}

# Waits for the launcher's exit code (into status) and for its output pipe to
# close, which no process it started may hold once it has ended.
finish() {
  wait "$launched"
  status=$?
  local end=$((SECONDS + 10))
  while kill -0 "$reader" 2>/dev/null && [ "$SECONDS" -lt "$end" ]; do sleep 0.05; done
  if kill -0 "$reader" 2>/dev/null; then
    fail "the launcher's output pipe is still held open"
    kill "$reader"
  fi
  wait "$reader" 2>/dev/null
  out=$(cat "$tmp/out")
}

# Runs the launcher in the foreground: status and out.
run() { launch "$@"; finish; }

# Waits until file exists (the command writes it when it runs).
await() {
  local end=$((SECONDS + 30))
  until [ -e "$1" ] || [ "$SECONDS" -ge "$end" ]; do sleep 0.05; done
  [ -e "$1" ] || fail "the command never started"
}

# Puts on PATH a fake of tool that fails its first `times` starts as mode says
# (exit: ends at once; hang: never comes up) and runs the real tool after.
fake() {
  local tool=$1 mode=$2 times=$3 real
  real=$(PATH=$PATH:/usr/libexec command -v "$tool")
  mkdir -p "$tmp/bin"
  cat >"$tmp/bin/$tool" <<EOF
#!/usr/bin/env bash
echo start >>"$tmp/starts.$tool"
if [ "\$(wc -l <"$tmp/starts.$tool")" -le $times ]; then
  echo "fake $tool: failing as told" >&2
  [ $mode = hang ] && exec sleep 1000
  exit 1
fi
exec "$real" "\$@"
EOF
  chmod +x "$tmp/bin/$tool"
}
starts() { cat "$tmp/starts.$1" 2>/dev/null | wc -l; }

# A PATH without tool: every other program of PATH, linked from one folder.
path_without() {
  local dir file bin="$tmp/without"
  if [ ! -d "$bin" ]; then
    mkdir "$bin"
    for dir in ${PATH//:/ }; do
      for file in "$dir"/*; do [ -e "$bin/${file##*/}" ] || ln -s "$file" "$bin/${file##*/}"; done
    done
  fi
  [ -e "$tmp/hidden" ] && mv "$tmp/hidden" "$bin/$(cat "$tmp/hidden.name")"
  if [ -e "$bin/$1" ]; then
    mv "$bin/$1" "$tmp/hidden"
    echo "$1" >"$tmp/hidden.name"
  fi
  echo "$bin"
}

case $case_name in
CommandRunsOnItsOwnDisplayWithItsArgumentsAndInput)
  # The display is served, has a window manager, and is not the caller's; the
  # arguments arrive as given and stdin is the caller's.
  run -- bash -c 'printf "%s|" "$DISPLAY" "$QT_QPA_PLATFORM" "$@"; xprop -root _NET_SUPPORTING_WM_CHECK; cat' \
    command "one two" "" '$three' <<<"input line"
  expect_eq "$status" 0 "exit code"
  view='^:[0-9]+\|xcb\|one two\|\|\$three\|_NET_SUPPORTING_WM_CHECK\(WINDOW\): window id # 0x[0-9a-f]+'$'\n''input line$'
  [[ $out =~ $view ]] || fail "command's view: $out"
  [ "${out%%|*}" != "${DISPLAY:-}" ] || fail "the command got the caller's display"
  ;;
CommandsExitCodeIsReturned)
  for code in 0 1 3 77 125; do
    run -- sh -c "exit $code"
    expect_eq "$status" "$code" "exit code of 'exit $code'"
  done
  run -- sh -c 'kill -KILL $$'
  expect_eq "$status" 137 "exit code of a command killed by SIGKILL"
  run -- no-such-command-anywhere
  expect_eq "$status" 127 "exit code of a command not found"
  for arguments in "" "--" "--screen 10x10 -- true" "--dpi x -- true" "--bogus -- true" "true"; do
    # shellcheck disable=SC2086
    run $arguments
    expect_eq "$status" 2 "exit code of the command line '$arguments'"
    expect_in "$out" "usage:" "output of the command line '$arguments'"
  done
  ;;
ScreenIsOfTheAskedSizeDepthAndDensity)
  # Options | dimensions | depth | density (Xvfb's own is 100 pixels per inch).
  while IFS='|' read -r options dimensions depth resolution; do
    # shellcheck disable=SC2086
    run $options -- xdpyinfo
    expect_eq "$status" 0 "xdpyinfo with '$options'"
    expect_in "$out" "dimensions:    $dimensions pixels" "screen of '$options'"
    expect_in "$out" "depth of root window:    $depth planes" "depth of '$options'"
    expect_in "$out" "resolution:    $resolution dots per inch" "density of '$options'"
  done <<'EOF'
--session-bus|1280x1024|24|100x100
--screen 2560x1600x16 --dpi 192|2560x1600|16|192x192
--screen 800x600x24|800x600|24|100x100
--dpi 120|1280x1024|24|120x120
EOF
  ;;
WithoutASessionBusNoneIsReachable)
  # Nothing the command starts can reach, or start, a session bus beside it.
  run -- bash -c 'dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId \
    && echo reached; echo "$DBUS_SESSION_BUS_ADDRESS"'
  [[ $out != *reached* ]] || fail "a session bus was reachable: $out"
  expect_nothing_left "a run without a session bus"
  ;;
SessionAndAccessibilityBusesAnswer)
  run --session-bus -- dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId
  expect_eq "$status" 0 "the session bus's answer ($out)"
  run --a11y-bus -- bash -c 'address=$(xprop -root AT_SPI_BUS | sed "s/.*= \"\(.*\)\"/\1/")
    dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus / \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress'
  expect_eq "$status" 0 "the accessibility bus's answer ($out)"
  expect_in "$out" "boolean true" "the registry on the accessibility bus"
  expect_in "$out" "string \"unix:" "the accessibility bus's address on the session bus"
  ;;
MissingToolSkipsOrFailsWhenToolsAreRequired)
  while read -r tool options; do
    bin=$(path_without "$tool")
    for required in 0 1; do
      # shellcheck disable=SC2086
      out=$(PATH=$bin PLANET_REQUIRE_TOOLS=$required X_SESSION_TEST_MARK=$mark "$launcher" $options -- true 2>&1)
      status=$?
      expect_eq "$status" "$([ $required = 1 ] && echo 1 || echo 77)" "exit code without $tool, tools required: $required"
      expect_eq "$out" "x_session: $tool is not installed" "message without $tool"
    done
  done <<'EOF'
Xvfb
openbox
xprop
dbus-daemon --session-bus
dbus-send --a11y-bus
EOF
  ;;
APartThatDoesNotComeUpIsStartedAgain)
  # A part, failing once by ending or by never coming up (way: tool-mode), is
  # started again; the command then runs on the whole session.
  tool=${way%-*}
  mode=${way##*-}
  case $tool in
    dbus-daemon) options=--session-bus ;;
    at-spi*) options=--a11y-bus ;;
    *) options= ;;
  esac
  fake "$tool" "$mode" 1
  # shellcheck disable=SC2086
  PATH=$tmp/bin:$PATH PLANET_X_SESSION_TRY_SECONDS=2 run $options -- bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null && echo ran'
  expect_eq "$status" 0 "exit code after $tool failed once ($mode): $out"
  expect_eq "$(starts "$tool")" 2 "starts of $tool"
  expect_in "$out" "ran" "the command after $tool failed once ($mode)"
  case $mode in
    exit) expect_in "$out" "x_session: $tool did not come up (it ended), try 1 of 3" "the restart's message" ;;
    hang) expect_in "$out" "x_session: $tool did not come up (not up after 2 s), try 1 of 3" "the restart's message" ;;
  esac
  expect_in "$out" "x_session: $tool came up at try 2 of 3" "the restart's message"
  expect_nothing_left "a restart of $tool ($mode)"
  ;;
APartThatNeverComesUpFailsWithItsOutput)
  fake openbox exit 99
  start=$SECONDS
  PATH=$tmp/bin:$PATH PLANET_X_SESSION_TRY_SECONDS=2 run -- bash -c 'echo ran'
  expect_eq "$status" 1 "exit code when openbox never comes up"
  expect_eq "$(starts openbox)" 3 "starts of openbox"
  [[ $out != *ran* ]] || fail "the command ran without a window manager"
  expect_in "$out" "x_session: openbox did not come up in 3 tries; the end of its output:
  fake openbox: failing as told" "the final message"
  [ $((SECONDS - start)) -le 15 ] || fail "giving up took $((SECONDS - start)) s"
  expect_nothing_left "a session that never came up"
  ;;
NothingIsLeftBehindOnAnyWayOut)
  # One way a run ends, with every part running and a command that leaves a
  # child behind which ignores SIGTERM: the launcher's exit code, no process
  # left, its output pipe closed.
  command='trap "" TERM; sleep 1000 & touch "$0"; sleep 1000; exit 5'
  case $way in
    command-ends) expected=5; launch --a11y-bus -- bash -c 'trap "" TERM; sleep 1000 & exit 5' ;;
    part-fails) expected=1; fake at-spi2-registryd exit 9
                PATH=$tmp/bin:$PATH PLANET_X_SESSION_TRY_SECONDS=2 launch --a11y-bus -- true ;;
    SIGTERM-while-starting) expected=143; fake openbox hang 1
                PATH=$tmp/bin:$PATH launch -- true
                end=$((SECONDS + 30)); until [ "$(starts openbox)" = 1 ] || [ $SECONDS -ge $end ]; do sleep 0.05; done
                kill -TERM "$launched" ;;
    SIGTERM|SIGINT|SIGHUP|SIGKILL)
      expected=$(( 128 + $(kill -l "${way#SIG}") ))
      launch --a11y-bus -- bash -c "$command" "$tmp/running"
      await "$tmp/running"
      kill "-${way#SIG}" "$launched" ;;
    *) echo "no way $way"; exit 2 ;;
  esac
  finish
  expect_eq "$status" "$expected" "exit code on $way"
  expect_nothing_left "the way out $way"
  ;;
NothingIsLeftBehindWhenCTestTimesItOut)
  # CTest stops a test that outlives its time-out by killing it outright; the
  # launcher's output is CTest's pipe.
  mkdir "$tmp/ctest"
  cat >"$tmp/ctest/CTestTestfile.cmake" <<EOF
add_test(timed_out "$launcher" "--a11y-bus" "--" "bash" "-c" "trap '' TERM; sleep 1000 & sleep 1000")
set_tests_properties(timed_out PROPERTIES TIMEOUT 3 ENVIRONMENT "X_SESSION_TEST_MARK=$mark")
EOF
  start=$SECONDS
  out=$(cd "$tmp/ctest" && timeout 30 ctest --output-on-failure 2>&1)
  expect_in "$out" "***Timeout" "CTest's verdict"
  [ $((SECONDS - start)) -le 10 ] || fail "CTest took $((SECONDS - start)) s for a time-out of 3 s"
  expect_nothing_left "a run that CTest timed out"
  ;;
*)
  echo "no case $case_name"
  exit 2
  ;;
esac

[ "$failures" -eq 0 ] || { echo "$failures failed check(s) in $case_name"; exit 1; }
echo "$case_name: passed"
