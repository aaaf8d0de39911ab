#!/usr/bin/env python3
"""Prints ours / library's from a Google Benchmark JSON file of exercise_bench.

Each case is named SIDE/INPUTS/FLAGS; our sides and their C-library
counterparts are paired below. Times are medians per item (text, value or
click), each call timed alone from the state its FLAGS name."""
import json
import sys

PAIRS = {
    "ParseNumber": "strtold",
    "FormatNumber": "snprintf_15Lg",
    "Button2Click": "Button2Click_strtold_snprintf",
}
GOAL = 1.0


def per_item_ns(entry):
    """Time of one text, value or click, in nanoseconds: the calls' own time
    (the manual time, reported as real time)."""
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[entry["time_unit"]]
    ns = entry["real_time"] * scale
    if "items_per_second" in entry:
        # Each iteration handles a whole set; items_per_second counts them.
        ns = 1e9 / entry["items_per_second"]
    return ns


def main(path):
    with open(path) as f:
        report = json.load(f)
    medians = {}
    for entry in report["benchmarks"]:
        if entry.get("run_type") == "aggregate" and entry.get("aggregate_name") != "median":
            continue
        medians[entry["run_name"].removesuffix("/manual_time")] = per_item_ns(entry)

    print(f"{'case':<50} {'ours ns':>10} {'library ns':>11} {'ratio':>7}")
    worst = 0.0
    for side, library in PAIRS.items():
        for name in sorted(n for n in medians if n.split("/")[0] == side):
            inputs = name.partition("/")[2]
            ours = medians[name]
            theirs = medians.get(f"{library}/{inputs}")
            if theirs is None:
                print(f"{name:<50} {ours:>10.1f} {'missing':>11}")
                continue
            ratio = ours / theirs
            worst = max(worst, ratio)
            mark = "" if ratio <= GOAL else f"  above {GOAL}"
            print(f"{name:<50} {ours:>10.1f} {theirs:>11.1f} {ratio:>7.2f}{mark}")
    ctx = report.get("context", {})
    print(f"\nworst ratio {worst:.2f} (goal {GOAL}); {ctx.get('num_cpus', '?')} CPUs, "
          f"load average {ctx.get('load_avg', '?')}")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build/release/bench/results.json")
