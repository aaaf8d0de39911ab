#!/usr/bin/env bash
# Another program's messages to the real planet-exercise.exe's Edit1 under wine,
# on the display of the X session it runs in:
#   edit_messages_e2e.sh [--win32] WINE-PREFIX PROGRAM.exe EDIT-MESSAGE.exe
# WM_SETTEXT of 32,768, 100,000, 1,000,000 and 4,000,000 characters is refused,
# the text left as it was and the program answering; 32,767 are taken. A flood of
# WM_CHAR, EM_REPLACESEL and WM_PASTE stop at 32,767 too. A quit posted to the
# program's thread leaves it running. Last, a text so large that wine faults
# while copying it in: the program says so in its error box and ends with a
# non-zero exit code, not as if the window had been closed.
# Skips (77) when xdotool is missing, and fails then under the project's test
# command (PLANET_REQUIRE_TOOLS=1).
set -uo pipefail
if ! command -v xdotool >/dev/null; then
  echo "xdotool is not installed" >&2
  [ "${PLANET_REQUIRE_TOOLS:-0}" = 1 ] && exit 1
  exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
wine_run=(sh "$here/../../cmake/wine-run.sh")
if [ "${1:-}" = --win32 ]; then wine_run+=(--win32); shift; fi
prefix=$1
program=$2
sender=$3
# shellcheck source=wine_session.sh
. "$here/wine_session.sh"

LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 run "$program" &
pid=$!
answers() { run "$sender" length >/dev/null 2>&1; }
# send WHAT N EXPECTED-RESULT EXPECTED-LENGTH
send() {
  local out start=$SECONDS
  out=$(run "$sender" "$1" "$2" 2>/dev/null | tr -d '\r' | tr '\n' ' ')
  echo "$1 $2: $out($((SECONDS - start)) s)"
  kill -0 "$pid" 2>/dev/null || fail "$1 of $2 characters ended the program"
  [ "$out" = "result $3 length $4 " ] || fail "$1 of $2 characters: '$out', not result $3 and length $4"
}

until_true 60 answers || fail "no window"
send settext 5 1 5
for n in 32768 100000 1000000 4000000; do send settext "$n" 0 5; done
send settext 32767 1 32767
send settext 32760 1 32760
send chars 1000 0 32767
send settext 5 1 5
send replacesel 40000 1 32767
send settext 5 1 5
send paste 40000 0 5

# A quit that another program posts is not the window's closing.
run "$sender" postquit >/dev/null 2>&1
sleep 1
kill -0 "$pid" 2>/dev/null || fail "a quit posted to the thread ended the program"
answers || fail "the program does not answer after a posted quit"

# 40,000,000 characters: more than wine can copy onto the receiving thread's stack.
run "$sender" settext 40000000 >/dev/null 2>&1
until_true 30 find_box || fail "no error box after the message that wine could not copy"
xdotool windowactivate "$box" 2>/dev/null
xdotool key --clearmodifiers Return
until_true 30 sh -c "! kill -0 $pid 2>/dev/null" || fail "the program did not end after its error box"
wait "$pid"
status=$?
[ "$status" != 0 ] || fail "the loop's failure ended the program with exit code 0"
echo "edit messages: passed (exit code $status after the failed message)"
