#!/usr/bin/env bash
# compare_traces.sh SOFT X87 SEED COUNT: runs both traces with the same seed and
# count and fails, showing the first lines that differ, unless they are equal.
set -euo pipefail
soft=$1 x87=$2 seed=$3 count=$4
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$soft" "$seed" "$count" >"$dir/soft"
"$x87" "$seed" "$count" >"$dir/x87"
lines=$(wc -l <"$dir/x87")
if ! cmp -s "$dir/soft" "$dir/x87"; then
  echo "the software path's trace differs from the x87 path's (seed $seed, $count random cases):"
  diff "$dir/x87" "$dir/soft" | head -20
  exit 1
fi
echo "$lines lines alike (seed $seed, $count random cases)"
