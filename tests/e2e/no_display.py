#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program where there is no display: one clear line on stderr and
exit status 1, whether no display is named or the named one is not there.

Usage: no_display.py PATH_TO_GRAFICI"""

import os
import subprocess
import sys
import tempfile

LINE = "grafici: nessun display; avvialo da una sessione grafica o imposta DISPLAY\n"


def main():
    program = sys.argv[1]
    base = {k: v for k, v in os.environ.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    failures = []
    with tempfile.TemporaryDirectory() as runtime_dir:
        base["XDG_RUNTIME_DIR"] = runtime_dir
        cases = {
            "no display named": {},
            "a display that is not there": {"DISPLAY": ":65000"},
            "the X platform asked for": {"QT_QPA_PLATFORM": "xcb"},
        }
        for name, extra in cases.items():
            result = subprocess.run([program], env=dict(base, **extra), capture_output=True,
                                    text=True, timeout=30)
            if result.returncode != 1 or result.stderr != LINE or result.stdout:
                failures.append(f"{name}: status {result.returncode}, stderr {result.stderr!r}, "
                                f"stdout {result.stdout!r}")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if not failures:
        print("OK: one line and status 1")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
