"""Starts the program several times on the current display and measures, for each start, the
time until its window shows the board picture and its peak memory (VmHWM) one second later.
Usage: bench_startup.py <program> <runs>"""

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
            sys.exit("the board did not appear")
        time.sleep(1.0)
        return shown, peak_memory_kib(process.pid)
    finally:
        process.terminate()
        process.wait()


def main():
    program, runs = sys.argv[1], int(sys.argv[2])
    times, peaks = [], []
    for run in range(runs):
        shown, peak = measure(program)
        times.append(shown)
        peaks.append(peak)
        print(f"run {run + 1}: first frame after {shown * 1000:.0f} ms, "
              f"peak memory {peak / 1024:.1f} MiB")
    print(
        f"first frame: median {statistics.median(times) * 1000:.0f} ms "
        f"(min {min(times) * 1000:.0f}, max {max(times) * 1000:.0f}); "
        f"peak memory: median {statistics.median(peaks) / 1024:.1f} MiB "
        f"(max {max(peaks) / 1024:.1f})"
    )


if __name__ == "__main__":
    main()
