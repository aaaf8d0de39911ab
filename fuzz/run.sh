#!/usr/bin/env bash
# A longer campaign of one fuzz target of the sanitizer build:
#   fuzz/run.sh TARGET SECONDS [libFuzzer options...]
# TARGET is one of fuzz/corpus/'s folders (parse_number, jpeg, ico, ...). Builds the
# target in build/asan, then fuzzes it for SECONDS in one process, from its seeds
# and from what earlier campaigns kept in build/asan/fuzz/campaign/TARGET/, where it
# adds what it finds. An input that breaks a promise is left in
# build/asan/fuzz/campaign/TARGET-findings/ and the script fails. The last lines
# give the counts: runs, corpus, coverage.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ] || [ ! -d "fuzz/corpus/$1" ] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz/run.sh TARGET SECONDS [libFuzzer options...]; targets: $(ls fuzz/corpus | tr '\n' ' ')" >&2
  exit 2
fi
target=$1
seconds=$2
shift 2

build=build/asan
[ -f "$build/build.ninja" ] || cmake --preset asan >/dev/null
cmake --build --preset asan --target "${target}_fuzz" -j "${FUZZ_BUILD_JOBS:-4}" >/dev/null

campaign=$build/fuzz/campaign/$target
findings=$build/fuzz/campaign/$target-findings
mkdir -p "$campaign" "$findings"
log=$build/fuzz/campaign/$target.log
mapfile -t options <"$build/fuzz/${target}_fuzz.options"

status=0
"$build/fuzz/${target}_fuzz" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$findings/" "$@" "$campaign" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?

grep -E '^#[0-9]+.*(INITED|DONE)' "$log" | tail -n 2 || true
grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" || true
echo "corpus: $(find "$campaign" -type f | wc -l) files in $campaign; log: $log"
if [ "$status" -ne 0 ]; then
  tail -n 40 "$log"
  echo "the fuzzer stopped with status $status; its input is in $findings/" >&2
fi
exit "$status"
