#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program on Xvfb under hostile input, measured by hand (not run by
CI; needs Xvfb, xdotool and xclip):
  measure.py GRAFICI box BYTES   pastes a text of BYTES bytes into a, presses
                                 "Disegna": time until the error box is mapped
  measure.py GRAFICI resize      draws 1/x, sizes the plot window 30000x30000
                                 and back: resident and peak memory
  measure.py GRAFICI oom         draws 1/x, limits the program's address space
                                 to what it holds + 1000 kB (prlimit), draws
                                 again, lifts the limit, draws again: whether
                                 it still runs, what it said, the plot's corner
  measure.py GRAFICI rtl DIR     types a right-to-left override, then Hebrew,
                                 into a and presses "Disegna": the error box's
                                 text and a screenshot of it in DIR (PNG, needs
                                 ImageMagick's convert)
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
def error_box():
    # xdotool's search ignores case: the main window "Grafici" matches too.
    named = [w for w in windows("grafici") if x("xdotool", "getwindowname", w).strip() == "grafici"]
    return named[0] if named else None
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
if mode == "oom":
    # Blocks of 64 kB and more mapped each on its own: every paint's image
    # needs new address space, as on a machine whose heap has no room left.
    env["GLIBC_TUNABLES"] = "glibc.malloc.mmap_threshold=65536"
err = tempfile.TemporaryFile()
app = subprocess.Popen([prog], env=env, stderr=err)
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
        # Away from a_box: its blinking cursor repaints the whole text, so the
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
    elif mode == "rtl":
        outdir = sys.argv[3]
        for name, text in [("override", "\u202e1,5"), ("hebrew", "\u05e9\u05dc\u05d5\u05dd"),
                           ("long", "x" * 300), ("wide", "\ufdfd" * 300)]:
            click(main, 60, 136); x("xdotool", "key", "ctrl+a", "BackSpace")
            x("xdotool", "type", "--delay", "20", "--", text)
            click(main, 56, 232)
            waited = time.monotonic()
            while not error_box():
                if time.monotonic() - waited > 20:
                    shot = os.path.join(outdir, f"no_box_{name}.png")
                    xwd = subprocess.run(["xwd", "-silent", "-root"], capture_output=True, env=env).stdout
                    subprocess.run(["convert", "xwd:-", shot], input=xwd, check=True)
                    sys.exit(f"{name}: no error box after 20 s; the screen in {shot}")
                time.sleep(0.05)
            box = error_box()
            idle(app.pid, 0.5)
            geometry = x("xdotool", "getwindowgeometry", box).split("\n")[2].strip()
            png = os.path.join(outdir, f"error_box_{name}.png")
            xwd = subprocess.run(["xwd", "-silent", "-id", box], capture_output=True, env=env).stdout
            subprocess.run(["convert", "xwd:-", png], input=xwd, check=True)
            print(f"{name}: box {geometry}, screenshot {png}")
            # OK has the focus; XTEST keys go to the focused window.
            x("xdotool", "windowfocus", "--sync", box); x("xdotool", "key", "Return")
            while error_box(): time.sleep(0.05)
    elif mode == "oom":
        def draw(): click(main, 56, 232); idle(app.pid)
        for (px, py, text) in [(60, 136, "-1"), (60, 176, "1"), (644, 150, "1"), (556, 214, "1"), (644, 214, "0")]:
            click(main, px, py); x("xdotool", "type", "--delay", "20", "--", text)
        draw()
        plot = windows("Grafico")[0]
        def corner():
            xwd = subprocess.run(["xwd", "-silent", "-id", plot], capture_output=True, env=env).stdout
            sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../tests/e2e"))
            sys.dont_write_bytecode = True
            from xwd_image import XwdImage
            return XwdImage(xwd).pixel(98, 38)
        print("drawn; frame corner", corner(), mem(app.pid))
        size = int(dict(l.split(":", 1) for l in open(f"/proc/{app.pid}/status"))["VmSize"].split()[0])
        subprocess.run(["prlimit", "--pid", str(app.pid), f"--as={(size + 1000) * 1024}:unlimited"], check=True)
        draw()
        box = error_box()
        if box:
            print("error box:", x("xdotool", "getwindowgeometry", box).split("\n")[2].strip())
            x("xdotool", "key", "--window", box, "Return"); idle(app.pid)
        print(f"limited to VmSize + 1000 kB and drawn: running {app.poll() is None}"
              + (f"; frame corner {corner()}" if app.poll() is None else f", exit {app.poll()}"))
        if app.poll() is None:
            subprocess.run(["prlimit", "--pid", str(app.pid), "--as=unlimited"], check=True)
            draw()
            print(f"limit lifted and drawn: running {app.poll() is None}; frame corner", corner())
        err.seek(0)
        print("stderr:", err.read().decode(errors="replace").strip() or "(nothing)")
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
