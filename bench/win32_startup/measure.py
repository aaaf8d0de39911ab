#!/usr/bin/env python3
"""Start-up of two Windows programs under wine, in interleaved pairs, from the Linux side.

measure.py PREFIX PAIRS PROGRAM.exe BASELINE.exe [THEMED_BASELINE.exe]

Each run starts wine on the program and takes the wall time from the wine
process's start until the probe inside reports that the window and all its
children have painted ("painted" on its standard output), then waits for its
end and takes its peak resident size (VmHWM, the ru_maxrss of the process,
across wine's own re-executions). The wine server of PREFIX is kept running
between the runs, as a desktop keeps it, and ended at the end. Prints the
medians of the pairs and the ratios program / baseline. A themed baseline (the
baseline with the program's manifest, and so the themed common controls) joins
each pair, and the ratios to it are printed beside."""
import os
import select
import signal
import statistics
import subprocess
import sys
import time

TIME_GOAL = 1.2
MEMORY_GOAL = 1.2
RUN_SECONDS = 60
# The 64-bit loader itself: Debian's "wine" goes through the 32-bit loader where
# it is installed, which hands a 64-bit program to a process of its own that is
# no child of the one started.
WINE64 = "/usr/lib/wine/wine64"


def wine_environment(prefix):
    environment = dict(os.environ)
    environment.update(WINEPREFIX=prefix, WINEDEBUG="-all", WINEARCH="win64", WINELOADER=WINE64)
    environment.setdefault("WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d")
    return environment


def run_once(executable, environment):
    """(milliseconds to the full paint, peak resident kB) of one run."""
    read_end, write_end = os.pipe()
    actions = [(os.POSIX_SPAWN_DUP2, write_end, 1), (os.POSIX_SPAWN_CLOSE, read_end),
               (os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0)]
    start = time.perf_counter()
    pid = os.posix_spawn(WINE64, [WINE64, executable], environment, file_actions=actions)
    os.close(write_end)
    painted_at = None
    output = b""
    deadline = start + RUN_SECONDS
    while painted_at is None:
        remaining = deadline - time.perf_counter()
        ready, _, _ = select.select([read_end], [], [], max(remaining, 0))
        if not ready:
            break
        chunk = os.read(read_end, 4096)
        if not chunk:
            break
        output += chunk
        if b"painted" in output:
            painted_at = time.perf_counter()
    if painted_at is None:
        os.kill(pid, signal.SIGKILL)
    os.close(read_end)
    _, status, usage = os.wait4(pid, 0)
    if painted_at is None:
        sys.exit(f"measure.py: {executable} reported no full paint within {RUN_SECONDS} s (status {status})")
    return 1e3 * (painted_at - start), usage.ru_maxrss


def mark(ratio, goal):
    return "" if ratio <= goal else f"  (goal {goal})"


def main(prefix, pairs, program, baseline, themed=None):
    environment = wine_environment(prefix)
    # The prefix is made by the project's runner, whose server then ends; the
    # measured runs share one server that stays up until the end.
    subprocess.run(["sh", os.path.join(os.path.dirname(__file__), "../../cmake/wine-run.sh"), prefix, baseline],
                   stdout=subprocess.DEVNULL, check=True)
    subprocess.run(["wineserver", "-w"], env=environment, check=True)
    server = subprocess.Popen(["wineserver", "-f", "-p"], env=environment)
    try:
        # One run of each first, so that the wine processes of the prefix are up
        # and the file and font caches warm for both.
        sides = [program, baseline] + ([themed] if themed else [])
        for executable in sides:
            run_once(executable, environment)
        runs = {executable: [] for executable in sides}
        for pair in range(pairs):
            # Each side first as often as the others, in turn.
            order = sides[pair % len(sides):] + sides[:pair % len(sides)]
            for executable in order:
                runs[executable].append(run_once(executable, environment))
    finally:
        subprocess.run(["wineserver", "-k"], env=environment)
        server.wait()

    def median(executable, index):
        return statistics.median(run[index] for run in runs[executable])

    # What each run gave: its index in a run, its title, its unit, the scale to
    # that unit, and the goal.
    for index, title, unit, scale, goal in (
            (0, f"full first paint under wine, median of {pairs} pairs", "ms", 1, TIME_GOAL),
            (1, "peak memory of the wine process (VmHWM)", "MiB", 1 / 1024, MEMORY_GOAL)):
        p, b = median(program, index), median(baseline, index)
        print(f"{title}: program {p * scale:.1f} {unit}, minimal window {b * scale:.1f} {unit}")
        print(f"  program / minimal window {p / b:.2f}{mark(p / b, goal)}")
        if themed:
            t = median(themed, index)
            print(f"  themed minimal window {t * scale:.1f} {unit}; program / themed minimal window {p / t:.2f}")

if __name__ == "__main__":
    if len(sys.argv) not in (5, 6):
        sys.exit("usage: measure.py PREFIX PAIRS PROGRAM.exe BASELINE.exe [THEMED_BASELINE.exe]")
    main(sys.argv[1], int(sys.argv[2]), *sys.argv[3:])
