"""Starts programs in turn on the current display, several times each, and measures for each
start the time until its window shows the board picture and its peak memory (VmHWM) one second
later. With two programs (the program and the bare window program it is measured against) the
starts come in pairs, one of each in turn, and the ratio of their medians is printed.
Usage: bench_startup.py <runs> <program> [<program to compare with>]"""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import screen  # noqa: E402


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def measure(program):
    screen.xdotool("mousemove", 0, 0)  # keep the pointer off the board
    started = time.monotonic()
    process = subprocess.Popen([program], stderr=subprocess.DEVNULL)
    try:
        window = screen.wait_for_board(timeout=60)
        shown = time.monotonic() - started
        if window is None:
            sys.exit(f"{program}: the board did not appear")
        time.sleep(1.0)
        return shown, peak_memory_kib(process.pid)
    finally:
        process.terminate()
        process.wait()


def main():
    runs, programs = int(sys.argv[1]), sys.argv[2:]
    times = {program: [] for program in programs}
    peaks = {program: [] for program in programs}
    with open("/proc/loadavg") as load:
        print("load average before:", " ".join(load.read().split()[:3]))
    for run in range(runs):
        for program in programs:
            shown, peak = measure(program)
            times[program].append(shown)
            peaks[program].append(peak)
            print(f"run {run + 1}, {os.path.basename(program)}: first frame after "
                  f"{shown * 1000:.0f} ms, peak memory {peak / 1024:.1f} MiB")
            # Nothing of one start is left to wait on for the next.
            screen.wait_until(lambda: not screen.titled_windows(screen.TITLE), 10)
    for program in programs:
        t, p = times[program], peaks[program]
        print(f"{os.path.basename(program)}: first frame median {statistics.median(t) * 1000:.0f} ms "
              f"(min {min(t) * 1000:.0f}, max {max(t) * 1000:.0f}); peak memory median "
              f"{statistics.median(p) / 1024:.1f} MiB (max {max(p) / 1024:.1f})")
    if len(programs) == 2:
        first, second = (statistics.median(times[p]) for p in programs)
        print(f"start to the board: {first / second:.2f} times the "
              f"{os.path.basename(programs[1])}'s, median of {runs} pairs")
    with open("/proc/loadavg") as load:
        print("load average after:", " ".join(load.read().split()[:3]))


if __name__ == "__main__":
    main()
