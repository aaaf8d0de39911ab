#!/usr/bin/env bash
# compare_traces.sh FIRST SECOND SEED COUNT: runs both trace programs (the
# software path's and the x87 path's, or two systems' builds) with the same seed
# and count and fails, showing the first lines that differ, unless they are equal.
set -euo pipefail
first=$1 second=$2 seed=$3 count=$4
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$first" "$seed" "$count" >"$dir/first"
"$second" "$seed" "$count" >"$dir/second"
lines=$(wc -l <"$dir/second")
if ! cmp -s "$dir/first" "$dir/second"; then
  echo "the traces differ (seed $seed, $count random cases; < $first, > $second):"
  diff "$dir/first" "$dir/second" | head -20
  exit 1
fi
echo "$lines lines alike (seed $seed, $count random cases)"
