#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The largest picture the command line writes, 8192 x 8192 pixels with
--png, beside the designed size, 763 x 471: wall-clock time (median of the
runs) and the peak memory (largest resident set) of each run, against the
aims: a peak of at most 1.3 times the picture at one byte per pixel
(83.2 MiB, about 87 MB), and a time of at most 4 times the designed run's,
scaled by the number of pixels. Exit status 1 when an aim is missed.

Usage: bench/png/largest_picture.py [PATH_TO_GRAFICI] [RUNS]
       (default build/src/app/grafici, 5 runs)"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

RECIPROCAL = ["-a", "-1", "-b", "1", "--d1", "1", "--c2", "1", "--d2", "0"]
DESIGNED = (763, 471)
LARGEST = (8192, 8192)


def measure(program, size, folder, env):
    """One run: its wall-clock seconds and its peak resident set in bytes."""
    args = [program, *RECIPROCAL, "--dimensioni", f"{size[0]}x{size[1]}",
            "--png", os.path.join(folder, "g.png")]
    start = time.perf_counter()
    process = subprocess.Popen(args, stdout=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(args)} failed: {status}")
    return seconds, usage.ru_maxrss * 1024


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/src/app/grafici"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    results = {}
    with tempfile.TemporaryDirectory() as folder:
        for size in (DESIGNED, LARGEST):
            runs_of_size = [measure(program, size, folder, env) for _ in range(runs)]
            results[size] = (statistics.median(t for t, _ in runs_of_size),
                             max(m for _, m in runs_of_size))
    pixels = {size: size[0] * size[1] for size in results}
    time_aim = 4 * results[DESIGNED][0] * pixels[LARGEST] / pixels[DESIGNED]
    memory_aim = 1.3 * pixels[LARGEST]
    for size, (seconds, peak) in results.items():
        print(f"{size[0]}x{size[1]}: {seconds:.3f} s, peak {peak / 2**20:.1f} MiB")
    seconds, peak = results[LARGEST]
    print(f"aims for {LARGEST[0]}x{LARGEST[1]}: time <= {time_aim:.2f} s "
          f"({seconds / time_aim:.0%} of it), peak <= {memory_aim / 2**20:.1f} MiB "
          f"({peak / memory_aim:.0%} of it)")
    return 0 if seconds <= time_aim and peak <= memory_aim else 1


if __name__ == "__main__":
    sys.exit(main())
