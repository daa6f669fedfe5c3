#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program on Xvfb under hostile input, measured by hand (not run by
CI; needs Xvfb, xdotool and xclip):
  measure.py GRAFICI box BYTES   pastes a text of BYTES bytes into a, presses
                                 "Disegna": time until the error box is mapped
  measure.py GRAFICI resize      draws 1/x, sizes the plot window 30000x30000
                                 and back: resident and peak memory
The program must be named grafici (the box caption is its title)."""
import os
import subprocess
import sys
import tempfile
import time

prog, mode = sys.argv[1], sys.argv[2]
r, wfd = os.pipe()
xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", "1280x1200x24",
                         "-nolisten", "tcp", "-noreset", "-auth", os.devnull], pass_fds=(wfd,),
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.close(wfd)
display = ":" + os.fdopen(r).readline().strip()
rt = tempfile.TemporaryDirectory()
env = dict(os.environ, DISPLAY=display, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb",
           XDG_RUNTIME_DIR=rt.name)
def x(*a, timeout=600):
    return subprocess.run(a, capture_output=True, text=True, env=env, timeout=timeout).stdout
def windows(name):
    return x("xdotool", "search", "--onlyvisible", "--name", f"^{name}$").split()
def cpu(pid):
    f = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return int(f[11]) + int(f[12])
def idle(pid, quiet=1.0):
    last, since = cpu(pid), time.monotonic()
    while time.monotonic() - since < quiet:
        time.sleep(0.1)
        now = cpu(pid)
        if now != last: last, since = now, time.monotonic()
def mem(pid):
    s = dict(l.split(":", 1) for l in open(f"/proc/{pid}/status") if ":" in l)
    return f"VmRSS {s['VmRSS'].strip()}, VmHWM {s['VmHWM'].strip()}"
app = subprocess.Popen([prog], env=env)
try:
    while not windows("Grafici"): time.sleep(0.05)
    main = windows("Grafici")[0]
    idle(app.pid)
    def click(w, px, py): x("xdotool", "mousemove", "--window", w, str(px), str(py), "click", "1")
    if mode == "box":
        n = int(sys.argv[3])
        with tempfile.NamedTemporaryFile("w", delete=False) as f:
            f.write("1" + "x" * (n - 2) + "2")
        subprocess.Popen(["xclip", "-selection", "clipboard", "-i", f.name], env=env).wait()
        click(main, 60, 136)
        t = time.monotonic()
        x("xdotool", "key", "ctrl+v")
        # Away from Edit1: its blinking cursor repaints the whole text, so the
        # program would never be idle.
        click(main, 60, 176)
        idle(app.pid)
        print(f"paste of {n} bytes settled after {time.monotonic() - t:.2f} s; {mem(app.pid)}")
        before = len(windows(".*"))
        t0 = time.monotonic()
        click(main, 56, 232)
        while len(windows(".*")) <= before: time.sleep(0.01)
        t1 = time.monotonic()
        idle(app.pid, 0.5)
        t2 = time.monotonic() - 0.5
        print(f"Disegna -> box mapped: {t1 - t0:.2f} s; program idle again after {t2 - t0:.2f} s; {mem(app.pid)}")
        for w in windows(".*"):
            print("window:", x("xdotool", "getwindowname", w).strip(), x("xdotool", "getwindowgeometry", w).split("\n")[2].strip())
    else:
        for (px, py, text) in [(60, 136, "-1"), (60, 176, "1"), (644, 150, "1"), (556, 214, "1"), (644, 214, "0")]:
            click(main, px, py); x("xdotool", "type", "--delay", "20", "--", text)
        click(main, 56, 232)
        while not windows("Grafico"): time.sleep(0.05)
        plot = windows("Grafico")[0]
        idle(app.pid)
        print("after drawing:", mem(app.pid))
        t = time.monotonic()
        x("xdotool", "windowsize", plot, "30000", "30000")
        idle(app.pid)
        print(f"at 30000x30000 ({time.monotonic() - t:.1f} s):", mem(app.pid))
        x("xdotool", "windowsize", plot, "833", "579")
        idle(app.pid)
        print("back at 833x579:", mem(app.pid))
        print("still running:", app.poll() is None)
finally:
    app.kill(); app.wait(); xvfb.terminate(); xvfb.wait()
