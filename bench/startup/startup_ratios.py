#!/usr/bin/env python3
"""Prints the start-up ratios from a Google Benchmark JSON file of startup_benchmark.

FirstFrame/<side>: time to the first frame (the iteration time) and peak_rss_kB;
InputToPaint/<side>: key to paint (the iteration time) and click_ms. Medians of
the repetitions throughout."""
import json
import sys

TIME_GOAL = 1.25
MEMORY_GOAL = 1.16
INPUT_GOAL = 1.2


def medians(path):
    with open(path) as f:
        report = json.load(f)
    found = {}
    for entry in report["benchmarks"]:
        if entry.get("run_type") == "aggregate" and entry.get("aggregate_name") != "median":
            continue
        case, side = entry["run_name"].split("/")[:2]
        found[(case, side)] = entry
    return found


def mark(ratio, goal):
    return "" if ratio <= goal else f"  (goal {goal})"


def main(path):
    m = medians(path)
    frame = {side: e["real_time"] for (case, side), e in m.items() if case == "FirstFrame"}
    peak = {side: e["peak_rss_kB"] for (case, side), e in m.items() if case == "FirstFrame"}
    key = {side: e["real_time"] for (case, side), e in m.items() if case == "InputToPaint"}
    click = {side: e["click_ms"] for (case, side), e in m.items() if case == "InputToPaint"}

    p, t, b = frame["program"], frame["text_window"], frame["bare_window"]
    print(f"time to first frame: program {p:.1f} ms, text window {t:.1f} ms, bare window {b:.1f} ms")
    print(f"  program / text window {p / t:.2f}{mark(p / t, TIME_GOAL)}, program / bare window {p / b:.2f}")
    p, t, b = peak["program"], peak["text_window"], peak["bare_window"]
    print(f"peak memory: program {p:.0f} kB, text window {t:.0f} kB, bare window {b:.0f} kB")
    print(f"  program / text window {p / t:.2f}{mark(p / t, MEMORY_GOAL)}, program / bare window {p / b:.2f}")
    tk = key["text_window"]
    print(f"key to paint: program {key['program']:.2f} ms, text window {tk:.2f} ms")
    print(f"click to paint: program (Button2 to its hints) {click['program']:.2f} ms, "
          f"text window (its button) {click['text_window']:.2f} ms")
    for name, value in (("program key", key["program"]), ("program click", click["program"])):
        print(f"  {name} / text window key {value / tk:.2f}{mark(value / tk, INPUT_GOAL)}")


if __name__ == "__main__":
    main(sys.argv[1])
