#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program on a bare X server of a 1366 x 768 laptop: both windows
open inside the screen; draw 1/x on [-1, 1]; the pointer over the plot shows
a tooltip beside it; "Copia immagine" from the right-click menu, and then
Ctrl+C, put on the clipboard the plot window's pixels (as PNG); "Ritorna",
"Esci".

Usage: plot_picture_e2e.py PATH_TO_GRAFICI"""

import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
import grafici_e2e as e2e  # noqa: E402
from png_image import PngImage  # noqa: E402

SCREEN = (1366, 768)
BUTTON = (16, 24, 73, 25)  # "Ritorna": not part of the picture


def clipboard_png():
    out = subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-o"],
                         capture_output=True, timeout=10, env=e2e.ENV)
    return PngImage(out.stdout) if out.returncode == 0 and out.stdout else None


def clear_clipboard():
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=b"", timeout=10,
                   env=e2e.ENV)


def differences(copied, shown, width, height):
    """Pixels where the copied picture and the window differ, the button aside."""
    bx, by, bw, bh = BUTTON
    return [(x, y) for y in range(height) for x in range(width)
            if not (bx <= x < bx + bw and by <= y < by + bh)
            and copied.pixel(x, y) != shown.pixel(x, y)]


def main():
    if len(sys.argv) != 2:
        e2e.fail(__doc__)
    program = sys.argv[1]
    skip = e2e.missing_tools("Xvfb", "xdotool", "xwd", "xclip")
    if skip:
        return skip

    with e2e.running(program, f"{SCREEN[0]}x{SCREEN[1]}") as app:
        main_window = e2e.poll("the main window", lambda: e2e.visible_window("Grafici"))
        e2e.draw_reciprocal(main_window)
        plot_window = e2e.poll("the plot window", lambda: e2e.visible_window("Grafico"))

        # Both windows inside the screen: the main window where it was
        # designed, the plot window (designed down to y = 1104) moved up.
        for window, expected in ((main_window, (231, 87, 763, 471)),
                                 (plot_window, (42, SCREEN[1] - 579, 833, 579))):
            if e2e.geometry(window) != expected:
                e2e.fail(f"window at {e2e.geometry(window)}, expected {expected}")

        shown = e2e.poll("the drawn frame", lambda: (
            lambda p: p if p and p.pixel(704, 432) == e2e.BLUE else None)(
                e2e.screenshot(plot_window)))
        width, height = e2e.geometry(plot_window)[2:]

        # The readout: a tooltip beside the pointer.
        x, y = e2e.geometry(plot_window)[:2]
        e2e.run("xdotool", "mousemove", "--window", plot_window, "553", "250")
        tip = e2e.poll("the readout's tooltip", lambda: e2e.popups([main_window, plot_window]))
        tx, ty, tw, th = e2e.geometry(tip[0])
        if not (abs(tx - (x + 553)) < 40 and 0 <= ty - (y + 250) < 60 and tw > 60):
            e2e.fail(f"tooltip at {(tx, ty, tw, th)}, pointer at {(x + 553, y + 250)}")

        # "Copia immagine", the first item of the right-click menu.
        clear_clipboard()
        e2e.run("xdotool", "click", "3")
        e2e.poll("the menu", lambda: any(e2e.geometry(w)[3] > 40 for w in
                                         e2e.popups([main_window, plot_window])))
        e2e.run("xdotool", "key", "Down", "Return")
        copied = e2e.poll("the image on the clipboard", clipboard_png)
        if (copied.width, copied.height) != (width, height):
            e2e.fail(f"copied {copied.width} x {copied.height}, window {width} x {height}")
        wrong = differences(copied, shown, width, height)
        if wrong:
            e2e.fail(f"{len(wrong)} copied pixels differ from the window's, first {wrong[0]}")

        # Ctrl+C does the same.
        clear_clipboard()
        e2e.run("xdotool", "mousemove", "--window", plot_window, "40", "300")
        e2e.run("xdotool", "key", "--window", plot_window, "ctrl+c")
        copied = e2e.poll("the image on the clipboard after Ctrl+C", clipboard_png)
        wrong = differences(copied, shown, width, height)
        if wrong:
            e2e.fail(f"Ctrl+C: {len(wrong)} pixels differ from the window's, first {wrong[0]}")

        # The plot window covers "Esci" on this screen: "Ritorna" first.
        e2e.click(plot_window, 52, 36)
        e2e.poll("the plot window to go", lambda: not e2e.visible_window("Grafico"))
        e2e.click(main_window, 56, 364)  # "Esci"
        e2e.expect_exit_code_0(app, "Esci")
        print("OK: windows on screen, readout tooltip, menu and Ctrl+C copy the plot")
        return 0


if __name__ == "__main__":
    sys.exit(main())
