#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program on a bare X server (Xvfb, no window manager): check its
window icon, type 1/x on [-1, 1], press "Disegna", check the plot window's
pixels, that the command line's --png of the same draw holds the same pixels,
and that the negative results show their minus sign, then draw again on
[-1000, -999] where the results are wider than their boxes, press "Esci" and
expect exit code 0.

Usage: grafici_e2e.py PATH_TO_GRAFICI"""

import contextlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source tree clean
from png_image import PngImage  # noqa: E402
from xwd_image import XwdImage  # noqa: E402

SKIP = 77  # CTest's skip code: a tool is missing
DEADLINE = time.monotonic() + 60  # the whole run

BLUE, NAVY, RED, WHITE = (0, 0, 255), (0, 0, 128), (255, 0, 0), (255, 255, 255)
BUTTON = (16, 24, 73, 25)  # "Ritorna" on the plot window: left, top, width, height
# Edit boxes of the main window: left, top, width, height.
EDIT3, EDIT5, EDIT6 = (208, 96, 65, 32), (208, 128, 65, 32), (200, 208, 65, 32)


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def poll(what, probe, timeout=15.0, interval=0.05):
    """Calls probe() until it returns something true; fails after timeout."""
    end = min(time.monotonic() + timeout, DEADLINE)
    while time.monotonic() < end:
        result = probe()
        if result:
            return result
        time.sleep(interval)
    fail(f"timed out waiting for {what}")


def run(*args):
    return subprocess.run(args, capture_output=True, text=True, timeout=10, env=ENV)


def visible_window(title):
    out = run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$").stdout.split()
    return out[0] if out else None


def geometry(window):
    """(x, y, width, height) of a window, from xdotool."""
    out = run("xdotool", "getwindowgeometry", "--shell", window).stdout
    values = dict(re.findall(r"(\w+)=(\d+)", out))
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def popups(known):
    """The program's visible windows other than `known`."""
    out = run("xdotool", "search", "--onlyvisible", "--class", "grafici").stdout.split()
    return [w for w in out if w not in known]


def click(window, x, y):
    run("xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1")


def type_into(window, x, y, text):
    click(window, x, y)
    run("xdotool", "type", "--delay", "20", "--", text)


def retype_into(window, x, y, text):
    click(window, x, y)
    run("xdotool", "key", "ctrl+a")
    run("xdotool", "type", "--delay", "20", "--", text)


def ink_in(picture, box, ink):
    """The pixels of colour `ink` inside the frame of the edit box (left, top,
    width, height)."""
    left, top, width, height = box
    return [(x, y) for x in range(left + 3, left + width - 3)
            for y in range(top + 3, top + height - 3)
            if sum(abs(a - b) for a, b in zip(picture.pixel(x, y), ink)) < 200]


def has_ink(picture, box, ink):
    return bool(ink_in(picture, box, ink))


def first_mark_is_minus(picture, box, ink):
    """True when the leftmost mark inside the edit box is a minus: a short bar
    strictly between the top and the bottom of the other characters. A box
    showing only the tail of its text begins with part of a digit instead."""
    marks = ink_in(picture, box, ink)
    if not marks:
        return False
    first_x = min(x for x, _ in marks)
    text_top, text_bottom = min(y for _, y in marks), max(y for _, y in marks)
    bar = [y for x, y in marks if x == first_x]
    return (max(bar) - min(bar) <= 3 and min(bar) > text_top + 2
            and max(bar) < text_bottom - 2)


def screenshot(window):
    dump = subprocess.run(["xwd", "-silent", "-id", window], capture_output=True, timeout=10,
                          env=ENV).stdout
    return XwdImage(dump) if dump else None


def keep_screenshot(window, name):
    """With GRAFICI_TEST_PICTURES set to a folder, the window's dump is saved
    there as `name` to be looked at."""
    folder = os.environ.get("GRAFICI_TEST_PICTURES")
    if not folder:
        return
    dump = subprocess.run(["xwd", "-silent", "-id", window], capture_output=True, timeout=10,
                          env=ENV).stdout
    with open(os.path.join(folder, name), "wb") as file:
        file.write(dump)


def text_lines(picture, dark=300, frame=2):
    """How many lines of text a picture inside a frame `frame` pixels wide
    shows: the bands of rows holding a pixel darker than `dark` (the sum of
    its channels), one band a line."""
    lines, in_line = 0, False
    for y in range(frame, picture.height - frame):
        inked = any(sum(picture.pixel(x, y)) < dark for x in range(frame, picture.width - frame))
        lines += inked and not in_line
        in_line = inked
    return lines


def window_icons(window):
    """{(width, height): ARGB values} of the window's _NET_WM_ICON property."""
    out = run("xprop", "-id", window, "-notype", "32c", "_NET_WM_ICON").stdout
    _, _, listed = out.partition("=")
    values = [int(v, 0) for v in listed.replace(",", " ").split()]
    icons = {}
    while len(values) >= 2:
        width, height = values[:2]
        icons[(width, height)] = values[2:2 + width * height]
        values = values[2 + width * height:]
    return icons


ICON_FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "icons",
                           "hicolor")


def same_icon_pixel(shown, shipped):
    """Equal up to the rounding of Qt's premultiplied pixmaps: the same
    alpha, and each colour channel times alpha within one step."""
    alpha = shipped >> 24
    if shown >> 24 != alpha:
        return False
    return all(abs((shown >> s & 0xFF) * alpha - (shipped >> s & 0xFF) * alpha) <= 255
               for s in (16, 8, 0))


def check_window_icon(window):
    """The program's own icon in every size it ships, each as its PNG file
    (set just after the window is shown)."""
    icons = poll("the window icon", lambda: window_icons(window))
    for size in (16, 24, 32, 48, 64, 128):
        if (size, size) not in icons:
            fail(f"window icon sizes {sorted(icons)}: no {size}")
        with open(os.path.join(ICON_FOLDER, f"{size}x{size}", "apps", "grafici.png"), "rb") as file:
            png = PngImage(file.read())
        shown = icons[(size, size)]
        for y in range(size):
            for x in range(size):
                if not same_icon_pixel(shown[y * size + x], png.argb(x, y)):
                    fail(f"{size} px window icon: pixel ({x}, {y}) is {shown[y * size + x]:#010x}, "
                         f"the file's {png.argb(x, y):#010x}")


def check_png_is_the_plot_window(program, picture, layers=()):
    """The command line's --png of the same draw (1/x on [-1, 1], with the
    options of `layers`) at the main window's size is the plot window's
    surface pixel for pixel: the grab's top-left 763 × 471, except where the
    "Ritorna" button covers the surface."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "grafico.png")
        env = {k: v for k, v in ENV.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        result = subprocess.run([program, "-a", "-1", "-b", "1", "--d1", "1", "--c2", "1",
                                 "--d2", "0", *layers, "--png", path], capture_output=True,
                                text=True, timeout=30, env=env)
        if result.returncode != 0:
            fail(f"--png: status {result.returncode}, {result.stderr!r}")
        with open(path, "rb") as file:
            png = PngImage(file.read())
    if (png.width, png.height) != (763, 471):
        fail(f"--png wrote {png.width} x {png.height}")
    left, top, width, height = BUTTON
    differ = [(x, y) for y in range(png.height) for x in range(png.width)
              if not (left <= x < left + width and top <= y < top + height)
              and png.pixel(x, y) != picture.pixel(x, y)]
    if differ:
        x, y = differ[0]
        fail(f"--png differs from the plot window at {len(differ)} pixels, first ({x}, {y}): "
             f"{png.pixel(x, y)} against {picture.pixel(x, y)}")
    if png.pixel(left, top) != picture.pixel(0, 0):
        fail("--png: the surface under the button is not the window's background")


def start_xvfb(screen="1280x1200"):
    read_end, write_end = os.pipe()
    # An empty authority file of the test's own, read as the server starts.
    auth_fd, auth_file = tempfile.mkstemp(prefix="grafici-xauth-")
    os.close(auth_fd)
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{screen}x24", "-nolisten", "tcp",
         "-noreset", "-auth", auth_file],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()  # written once the server is ready
    os.remove(auth_file)
    if not display:
        fail("Xvfb did not start")
    return xvfb, ":" + display


def stop(process, timeout=5):
    """Ends a server the test started: politely, then for good."""
    process.terminate()
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def missing_tools(*tools):
    """None when every tool is installed; otherwise the skip code (a
    failure in CI, which installs them: a skip there would hide a broken
    set-up)."""
    missing = [t for t in tools if not shutil.which(t)]
    if not missing:
        return None
    if os.environ.get("CI"):
        fail("missing " + " ".join(missing))
    print("SKIP: missing", " ".join(missing))
    return SKIP


# A window manager as small as they come, with the X server's built-in font
# for its own text.
WINDOW_MANAGER = ("evilwm", "-fn", "fixed")


def window_manager_ready():
    """True once a window manager has announced itself on the root window."""
    return "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK").stdout


@contextlib.contextmanager
def running(program, screen="1280x1200", window_manager=False, **environment):
    """The program on a new X server, in the C locale, with a home and a
    runtime folder of its own, under WINDOW_MANAGER when asked; ENV is its
    environment for the tools. All end with the block, however it ends."""
    global ENV
    xvfb, display = start_xvfb(screen)
    home = tempfile.TemporaryDirectory()
    app = manager = None
    try:
        runtime_dir = os.path.join(home.name, "runtime")
        os.mkdir(runtime_dir, 0o700)
        ENV = dict(os.environ, DISPLAY=display, LC_ALL="C.UTF-8", LANG="C.UTF-8",
                   QT_QPA_PLATFORM="xcb", HOME=home.name, XDG_RUNTIME_DIR=runtime_dir,
                   **environment)
        if window_manager:
            manager = subprocess.Popen(WINDOW_MANAGER, env=ENV, stdout=subprocess.DEVNULL)
            poll("the window manager", window_manager_ready)
        app = subprocess.Popen([program], env=ENV)
        yield app
    finally:
        if app and app.poll() is None:
            app.kill()
            app.wait()
        if manager:
            stop(manager)
        stop(xvfb)
        home.cleanup()


def draw_reciprocal(main_window):
    """Types 1/x on [-1, 1] into the main window and presses "Disegna"."""
    # Centres of a, b, d', c'' and d''.
    type_into(main_window, 60, 136, "-1")
    type_into(main_window, 60, 176, "1")
    type_into(main_window, 644, 150, "1")
    type_into(main_window, 556, 214, "1")
    type_into(main_window, 644, 214, "0")
    click(main_window, 56, 232)  # "Disegna"


def expect_exit_code_0(app, after):
    try:
        code = app.wait(timeout=max(1.0, DEADLINE - time.monotonic()))
    except subprocess.TimeoutExpired:
        fail(f"the program did not end after {after}")
    if code != 0:
        fail(f"exit code {code} after {after}")


def main():
    if len(sys.argv) != 2:
        fail(__doc__)
    program = sys.argv[1]
    skip = missing_tools("Xvfb", "xdotool", "xwd", "xprop")
    if skip:
        return skip

    with running(program) as app:
        main_window = poll("the main window", lambda: visible_window("Grafici"))

        # Without a window manager the client area is the whole 763 × 471.
        geometry = run("xdotool", "getwindowgeometry", "--shell", main_window).stdout
        if "WIDTH=763" not in geometry or "HEIGHT=471" not in geometry:
            fail(f"main window geometry: {geometry}")
        check_window_icon(main_window)

        draw_reciprocal(main_window)

        plot_window = poll("the plot window", lambda: visible_window("Grafico"))
        check_window_icon(plot_window)  # made after the icon was set
        # Plot area left 100, top 40, right 703, bottom 431; frame 2 pixels out.
        picture = poll("the drawn frame",
                       lambda: (lambda p: p if p and p.pixel(704, 432) == BLUE else None)(
                           screenshot(plot_window)))
        expected = {
            (98, 38): BLUE, (704, 38): BLUE, (98, 432): BLUE,  # frame corners
            (110, 50): WHITE,                                   # inside, off the curve
            (402, 45): NAVY, (150, 235): NAVY,                  # axes at x = 0, y = 0
            (100, 245): RED, (701, 226): RED,                   # curve at F(-1), F(0.993)
        }
        for (x, y), colour in expected.items():
            if picture.pixel(x, y) != colour:
                fail(f"pixel ({x}, {y}) is {picture.pixel(x, y)}, expected {colour}")

        check_png_is_the_plot_window(program, picture)

        # Inf is "-Inf" (red) at X = "-0.047" (blue): both show their minus.
        results = screenshot(main_window)
        for name, box, ink in (("Inf", EDIT3, RED), ("X of Inf", EDIT5, BLUE)):
            if not first_mark_is_minus(results, box, ink):
                fail(f"the box of {name} does not show its minus sign")

        # F = 1/x on [-1000, -999] is constant: X of Inf is "-999.000", X of
        # Sup "-1000.000", both wider than their boxes.
        retype_into(main_window, 60, 136, "-1000")  # editing a hides the results
        poll("the old results to go", lambda: (
            lambda p: p and not has_ink(p, EDIT6, BLUE))(screenshot(main_window)))
        retype_into(main_window, 60, 176, "-999")
        click(main_window, 56, 232)  # "Disegna"
        results = poll("the new results", lambda: (
            lambda p: p if p and has_ink(p, EDIT6, BLUE) else None)(screenshot(main_window)))
        for name, box in (("X of Inf", EDIT5), ("X of Sup", EDIT6)):
            if not first_mark_is_minus(results, box, BLUE):
                fail(f"the box of {name} does not show the minus of its wide text")

        click(main_window, 56, 364)  # "Esci", the plot window still shown
        expect_exit_code_0(app, "Esci")
        print("OK: plot drawn, negative results shown with their sign, exit code 0")
        return 0


if __name__ == "__main__":
    sys.exit(main())
