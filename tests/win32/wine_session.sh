# What the end-to-end scripts under wine share, sourced after they have set
# `prefix` and the array `wine_run` (cmake/wine-run.sh and its options):
#   run PROGRAM.exe [ARGUMENT...]  runs a program in the prefix;
#   fail MESSAGE                   reports, ends `pid` (if set) and the prefix's
#                                  wine server, and exits with 1;
#   until_true SECONDS COMMAND...  polls COMMAND every 0.2 s for at most SECONDS;
#   find_box / no_box              a visible window captioned "planet-exercise"
#                                  wider than 50 pixels (a box, not the program's
#                                  application window of no size) is up, in `box`.
run() { "${wine_run[@]}" "$prefix" "$@"; }
fail() {
  echo "FAIL: $*" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  WINEPREFIX=$prefix wineserver -k 2>/dev/null
  exit 1
}
until_true() {
  local limit=$1
  shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.2
  done
}
find_box() {
  box=
  for candidate in $(xdotool search --onlyvisible --name '^planet-exercise$' 2>/dev/null); do
    [ "$(xdotool getwindowgeometry "$candidate" | awk '/Geometry/ { split($2, s, "x"); print s[1] }')" -gt 50 ] && box=$candidate
  done
  [ -n "$box" ]
}
no_box() { ! find_box; }
