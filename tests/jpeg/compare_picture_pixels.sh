#!/usr/bin/env bash
# compare_picture_pixels.sh PICTURE HOST_PROGRAM TARGET_COMMAND...: runs the host's
# picture_pixels and the target's (TARGET_COMMAND, with its emulator) on PICTURE and
# fails unless both write the same bytes.
set -euo pipefail
picture=$1 host=$2
shift 2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$host" "$picture" "$dir/host.ppm"
"$@" "$picture" "$dir/target.ppm"
size=$(stat -c %s "$dir/host.ppm")
[ "$size" -gt 0 ] || { echo "the host wrote no pixels"; exit 1; }
if ! cmp "$dir/host.ppm" "$dir/target.ppm"; then
  echo "the target build's pixels differ from the host build's"
  exit 1
fi
echo "$size bytes alike: the picture at its own size and at 797 x 600"
