#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whole runs of the command line without windows beside `grafici --version`,
the floor (starting the program): 1/x on [-1, 1] printing its results, the
same with --campioni, with --svg and with --png. Runs alternate, with no
display; medians of wall-clock time and their ratios to the floor are
reported.

Usage: bench/startup/command_line.py [PATH_TO_GRAFICI] [RUNS]
       (default build/src/app/grafici, 41 runs)"""

import os
import statistics
import subprocess
import sys
import tempfile
import time


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/src/app/grafici"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 41
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    reciprocal = ["-a", "-1", "-b", "1", "--d1", "1", "--c2", "1", "--d2", "0"]
    with tempfile.TemporaryDirectory() as folder:
        commands = {
            "--version": ["--version"],
            "results": reciprocal,
            "results --campioni": reciprocal + ["--campioni"],
            "results --svg": reciprocal + ["--svg", os.path.join(folder, "g.svg")],
            "results --png": reciprocal + ["--png", os.path.join(folder, "g.png")],
        }
        times = {name: [] for name in commands}
        for _ in range(runs):
            for name, args in commands.items():
                start = time.perf_counter()
                subprocess.run([program, *args], stdout=subprocess.DEVNULL, env=env, check=True)
                times[name].append(time.perf_counter() - start)
    floor = statistics.median(times["--version"])
    for name, values in times.items():
        median = statistics.median(values)
        print(f"{name:20} {median * 1000:7.2f} ms  {median / floor:5.2f} x --version")


if __name__ == "__main__":
    main()
