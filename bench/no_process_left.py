#!/usr/bin/env python3
"""Runs a command and fails when a process it started outlives it.

no_process_left.py COMMAND [ARGS...]

The script becomes the child subreaper of what it starts, so that a daemon that
detaches from the command (a session bus autolaunched by a D-Bus library, a
wine server) becomes its child instead of init's. Once the command has ended it
gives those up to 3 s to end too; any still running is named, stopped by its
process id (TERM, then KILL) and makes the exit code 1. Otherwise the exit code
is the command's."""
import ctypes
import os
import signal
import subprocess
import sys
import time

PR_SET_CHILD_SUBREAPER = 36
GRACE_SECONDS = 3


def children():
    """{pid: command line} of the running children of this process."""
    found = {}
    me = str(os.getpid())
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/stat") as f:
                state, parent = f.read().rsplit(")", 1)[1].split()[:2]
            if parent != me or state == "Z":
                continue
            with open(f"/proc/{name}/cmdline", "rb") as f:
                found[int(name)] = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:
            continue
    return found


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def left_after(seconds):
    end = time.monotonic() + seconds
    while True:
        reap()
        left = children()
        if not left or time.monotonic() >= end:
            return left
        time.sleep(0.05)


def main(command):
    if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        sys.exit(f"no_process_left.py: cannot become a subreaper: {os.strerror(ctypes.get_errno())}")
    code = subprocess.run(command).returncode
    left = left_after(GRACE_SECONDS)
    if not left:
        return code
    for pid, line in sorted(left.items()):
        print(f"no_process_left.py: left behind: {pid} {line}", file=sys.stderr)
    for signal_number in (signal.SIGTERM, signal.SIGKILL):
        for pid in left_after(0):
            try:
                os.kill(pid, signal_number)
            except ProcessLookupError:
                pass
        if not left_after(GRACE_SECONDS):
            break
    return 1


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: no_process_left.py COMMAND [ARGS...]")
    sys.exit(main(sys.argv[1:]))
