#!/usr/bin/env bash
# Pastes a long text into Edit1 of the real program under Xvfb and openbox, and
# measures, beside the same steps with a 13-character text in the same run:
# - paste: from Ctrl+V until the window has answered the keys after it (End,
#   then Shift+Left);
# - key: each further Shift+Left until it is answered, median and worst of ten.
#   A key is answered when the X primary selection, which the edit box owns and
#   fills with its selected text, holds one character more;
# - box: from the click on Button2 until the error box's window is up, and until
#   the box has answered Ctrl+C (its copy is on the clipboard).
# Not a test: it prints the figures and their ratios to the short text's.
#
# Usage: bench/paste/run.sh [program [megabytes]]
#   program    defaults to the release build's planet-exercise
#   megabytes  size of the long text, default 10; a text at the edit box's
#              limit of 32,767 characters is measured as well
# The measurement runs on a display of its own (tests/support/x_session.sh),
# as this script again with --on-display first.
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ "${1:-}" != --on-display ]; then
  program=${1:-build/release/ui/planet-exercise}
  megabytes=${2:-10}
  if [ "$#" -lt 1 ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$(nproc)" --target planet-exercise >/dev/null
  fi
  for tool in xdotool xclip; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: bash scripts/install-deps.sh" >&2; exit 1; }
  done
  PLANET_REQUIRE_TOOLS=1 exec tests/support/x_session.sh -- bash bench/paste/run.sh --on-display "$program" "$megabytes"
fi
program=$2
megabytes=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Edit1 and Button2 in the client area.
edit1=(256 106)
button2=(712 276)

now() { date +%s%N; }
ms() { echo $(( ($2 - $1) / 1000000 )); }

# Polls until the command succeeds; gives up after 600 s.
until_true() {
  local end=$(( $(date +%s) + ${PATIENCE:-600} ))
  until "$@"; do
    [ "$(date +%s)" -lt "$end" ] || { echo "gave up waiting for: $*" >&2; return 1; }
  done
}

primary_length_is() { [ "$(xclip -o -selection primary 2>/dev/null | wc -c)" -eq "$1" ]; }
clipboard_holds_targets() { xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1; }
box_window() { xdotool search --onlyvisible --name '^planet-exercise$' 2>/dev/null | head -1; }
box_is_up() { [ -n "$(box_window)" ]; }
box_is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$(box_window)" ]; }
box_copy_is_there() {
  local start
  start=$(xclip -o -selection clipboard 2>/dev/null | head -c 16 || true)
  [ "$start" = planet-exercise ]
}
program_window() { xdotool search --onlyvisible --class '^planet-exercise$' 2>/dev/null | head -1; }
window_is_active() { local w; w=$(program_window); [ -n "$w" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ]; }
window_is_gone() { [ -z "$(program_window)" ]; }

# One case: prints "name paste key-median key-worst box-up box-copy" in ms.
measure() {
  local name=$1 file=$2
  # A window mapped while openbox is still starting is never managed: then the
  # program is started again.
  local program_pid attempt
  for attempt in 1 2 3; do
    "$program" &
    program_pid=$!
    PATIENCE=10 until_true window_is_active 2>/dev/null && break
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  done
  until_true window_is_active
  local window
  window=$(program_window)
  # A text of its own in Edit1, selected, which the paste replaces.
  xdotool mousemove --window "$window" "${edit1[@]}" click 1
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 0 1234567890123
  xdotool key --clearmodifiers ctrl+a

  xclip -quiet -selection clipboard -i "$file" >/dev/null 2>&1 &
  local clip_pid=$!
  until_true clipboard_holds_targets

  local start stop
  start=$(now)
  xdotool key --clearmodifiers ctrl+v End shift+Left
  until_true primary_length_is 1
  stop=$(now)
  local paste
  paste=$(ms "$start" "$stop")

  local keys=()
  for k in 2 3 4 5 6 7 8 9 10 11; do
    start=$(now)
    xdotool key --clearmodifiers shift+Left
    until_true primary_length_is "$k"
    stop=$(now)
    keys+=("$(ms "$start" "$stop")")
  done
  local sorted
  sorted=$(printf '%s\n' "${keys[@]}" | sort -n)
  local median worst
  median=$(echo "$sorted" | sed -n 5p)
  worst=$(echo "$sorted" | tail -1)

  start=$(now)
  xdotool mousemove --window "$window" "${button2[@]}" click 1
  until_true box_is_up
  stop=$(now)
  local up
  up=$(ms "$start" "$stop")
  until_true box_is_active
  xdotool key --clearmodifiers ctrl+c
  until_true box_copy_is_there
  stop=$(now)
  local copy
  copy=$(ms "$start" "$stop")

  kill "$clip_pid" 2>/dev/null || true
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  # The next case must not find this program's window.
  until_true window_is_gone
  echo "$name $paste $median $worst $up $copy"
  echo "measured: $name $paste $median $worst $up $copy" >&2
}

printf '1234567890123' >"$work/short"
head -c 32766 /dev/zero | tr '\0' '7' >"$work/limit"
printf 'x' >>"$work/limit"
head -c $(( megabytes * 1000000 - 1 )) /dev/zero | tr '\0' '7' >"$work/long"
printf 'x' >>"$work/long"

results=()
results+=("$(measure short "$work/short")")
results+=("$(measure limit "$work/limit")")
results+=("$(measure "${megabytes}MB" "$work/long")")

printf '%-8s %10s %10s %10s %10s %10s\n' text "paste ms" "key ms" "worst ms" "box ms" "copy ms"
for line in "${results[@]}"; do
  # shellcheck disable=SC2086
  printf '%-8s %10s %10s %10s %10s %10s\n' $line
done
read -r _ p0 k0 w0 b0 c0 <<<"${results[0]}"
for line in "${results[@]:1}"; do
  read -r name p k w b c <<<"$line"
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / (b > 0 ? b : 1) }'; }
  printf '%-8s %10s %10s %10s %10s %10s  (ratios to short)\n' "$name" "$(ratio "$p" "$p0")" "$(ratio "$k" "$k0")" \
    "$(ratio "$w" "$w0")" "$(ratio "$b" "$b0")" "$(ratio "$c" "$c0")"
done
