#!/usr/bin/env python3
"""Prints the software path's Button2Click against the x87 path's, from the JSON
files of bench/soft_extended.sh (release-N.json: x87, soft-extended-N.json:
software). Times are CPU medians per click over every repetition of every round."""
import glob
import os
import statistics
import sys

import json

from ratios import per_item_ns


def times(directory, preset):
    found = []
    for path in sorted(glob.glob(os.path.join(directory, f"{preset}-*.json"))):
        with open(path) as f:
            for entry in json.load(f)["benchmarks"]:
                if entry.get("run_type") == "iteration":
                    found.append(per_item_ns(entry))
    return found


def main(directory):
    x87 = times(directory, "release")
    soft = times(directory, "soft-extended")
    if not x87 or not soft:
        sys.exit(f"no benchmark results in {directory}")
    a, b = statistics.median(x87), statistics.median(soft)
    print(f"{'Button2Click/worked_exercise/clear_flags':<42} {'x87 ns':>10} {'software ns':>12} {'ratio':>7}")
    print(f"{'':<42} {a:>10.1f} {b:>12.1f} {b / a:>7.2f}")
    print(f"({len(x87)} and {len(soft)} repetitions; ranges {min(x87):.0f}-{max(x87):.0f} ns "
          f"and {min(soft):.0f}-{max(soft):.0f} ns)")


if __name__ == "__main__":
    main(sys.argv[1])
