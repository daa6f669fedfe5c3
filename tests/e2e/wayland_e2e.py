#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program on a Wayland compositor without a screen (weston's
headless backend, rendering in software), through Qt's Wayland platform and no
X server: its main window is mapped, with its title, the application id of its
desktop entry and its designed outer size, and its pixels are on the screen;
the plot window is not mapped; asked to end (SIGTERM, as a session that logs
out does), the program ends with status 0, silent, and its window goes.

weston --debug lets a client read the compositor's scene graph (weston-debug),
where a window appears only once the shell has mapped it, that is after the
program committed a buffer to it, and take a screenshot (weston-screenshooter).
The headless backend has no seat: nothing can be typed or clicked, so no draw
is driven here (the X11 test does that).

Usage: wayland_e2e.py PATH_TO_GRAFICI"""

import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

import grafici_e2e as e2e
from grafici_e2e import SKIP, fail

SOCKET = "grafici-test"
APP_ID = "org.example.grafici"
OUTER_SIZE = (763, 471)  # the main window's designed size, frame included
NAVY = bytes((0, 0, 128))
# The two title lines of the main window: 154 x 29 and 451 x 29 pixels on
# navy, less their letters.
NAVY_AT_LEAST = 10000


def poll(what, probe):
    """The X11 tests' poll, with the slower compositor's patience."""
    return e2e.poll(what, probe, timeout=20.0, interval=0.1)


def qt_wayland_plugin_missing():
    """True when Qt's Wayland platform plugin (package qt6-wayland) is absent."""
    return not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so")


def scene_graph(env):
    """weston's scene graph as text (weston-debug prints it once and ends)."""
    try:
        return subprocess.run(["weston-debug", "scene-graph"], capture_output=True, text=True,
                              timeout=5, env=env).stdout
    except subprocess.TimeoutExpired:
        return ""


def toplevels(graph, pid):
    """{title: (application id, left, top, right, bottom)} of the mapped
    windows of the process `pid`, frames included."""
    pattern = re.compile(
        r"View \d+ \(role xdg_toplevel, PID (\d+), surface ID \d+, "
        r"top-level window '([^']*)' of ([^,]*), [^)]*\):\s*\n"
        r"\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")
    windows = {}
    for m in pattern.finditer(graph):
        if int(m.group(1)) == pid:
            windows[m.group(2)] = (m.group(3), *map(int, m.groups()[3:]))
    return windows


def screenshot(env, folder):
    """The compositor's output as (width, height, RGB bytes): weston-screenshooter
    writes a PNG, netpbm's pngtopnm turns it into a binary PPM."""
    for old in glob.glob(os.path.join(folder, "wayland-screenshot-*.png")):
        os.remove(old)
    subprocess.run(["weston-screenshooter"], cwd=folder, env=env, timeout=10, check=True)
    png, = glob.glob(os.path.join(folder, "wayland-screenshot-*.png"))
    ppm = subprocess.run(["pngtopnm", png], capture_output=True, timeout=10, check=True).stdout
    magic, width, height, maxval, pixels = ppm.split(maxsplit=4)
    if magic != b"P6" or maxval != b"255":
        fail(f"unexpected pngtopnm output {magic} {maxval}")
    return int(width), int(height), pixels


def navy_pixels(picture, box):
    """How many pixels inside box (left, top, right, bottom) are the navy
    behind the main window's two title lines."""
    width, height, pixels = picture
    left, top, right, bottom = box
    count = 0
    for y in range(max(top, 0), min(bottom, height)):
        row = pixels[3 * (y * width + max(left, 0)):3 * (y * width + min(right, width))]
        count += sum(1 for i in range(0, len(row), 3) if row[i:i + 3] == NAVY)
    return count


def main():
    if len(sys.argv) != 2:
        fail(__doc__)
    program = sys.argv[1]
    missing = [t for t in ("weston", "weston-debug", "weston-screenshooter", "pngtopnm")
               if not shutil.which(t)]
    if qt_wayland_plugin_missing():
        missing.append("qt6-wayland")
    if missing:
        if os.environ.get("CI"):  # CI installs them: a skip there would hide a broken set-up
            fail("missing " + " ".join(missing))
        print("SKIP: missing", " ".join(missing))
        return SKIP

    runtime_dir = tempfile.TemporaryDirectory()  # weston's socket; 0700, as Wayland wants
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_SOCKET")}
    env.update(XDG_RUNTIME_DIR=runtime_dir.name, WAYLAND_DISPLAY=SOCKET, LC_ALL="C.UTF-8",
               LANG="C.UTF-8", QT_QPA_PLATFORM="wayland")
    log = open(os.path.join(runtime_dir.name, "weston.log"), "w+")
    weston = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--use-pixman", "--width=1280",
         "--height=1024", "--no-config", "--debug", f"--socket={SOCKET}",
         "--shell=desktop-shell.so"],
        env=env, stdout=log, stderr=subprocess.STDOUT)
    app = None
    try:
        poll("weston's socket", lambda: weston.poll() is not None or os.path.exists(
            os.path.join(runtime_dir.name, SOCKET)))
        if weston.poll() is not None:
            log.seek(0)
            fail(f"weston ended with status {weston.returncode}:\n{log.read()}")

        app = subprocess.Popen([program], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True)
        def main_window_mapped():
            if app.poll() is not None:
                fail(f"the program ended with status {app.returncode}: {app.stderr.read()}")
            windows = toplevels(scene_graph(env), app.pid)
            return windows if "Grafici" in windows else None

        windows = poll("the main window to be mapped", main_window_mapped)
        app_id, left, top, right, bottom = windows["Grafici"]
        if app_id != APP_ID:
            fail(f"application id '{app_id}', expected '{APP_ID}' (the desktop entry's name)")
        if (right - left, bottom - top) != OUTER_SIZE:
            fail(f"main window {right - left} x {bottom - top}, expected {OUTER_SIZE}")
        if "Grafico" in windows:
            fail("the plot window is mapped before any draw")
        # What weston shows there: the window's own pixels, once drawn.
        def drawn():
            picture = screenshot(env, runtime_dir.name)
            count = navy_pixels(picture, (left, top, right, bottom))
            return count if count >= NAVY_AT_LEAST else None

        navy = poll("the main window's pixels on the screen", drawn)

        app.send_signal(signal.SIGTERM)
        try:
            code = app.wait(timeout=15)
        except subprocess.TimeoutExpired:
            fail("the program did not end after SIGTERM")
        errors = app.stderr.read()
        if code != 0:
            fail(f"exit status {code} after SIGTERM; stderr:\n{errors}")
        if "Grafici" in toplevels(scene_graph(env), app.pid):
            fail("the main window is still mapped after the program ended")
        if errors.strip():
            fail(f"the program wrote to stderr:\n{errors}")
        print(f"OK: main window mapped by weston at ({left}, {top}), "
              f"{right - left} x {bottom - top}, app id {app_id}, {navy} navy pixels on "
              "the screen; status 0 after SIGTERM")
        return 0
    finally:
        if app and app.poll() is None:
            app.kill()
            app.wait()
        weston.terminate()
        try:
            weston.wait(timeout=10)
        except subprocess.TimeoutExpired:
            weston.kill()
            weston.wait()
        log.close()
        runtime_dir.cleanup()


if __name__ == "__main__":
    sys.exit(main())
