#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The plot window's keys typed as a person types them: through the X server
into the focused window, under a window manager, its "Ritorna" button holding
the focus. Draw 1/x on [-1, 1] and zoom by a drag; Alt+Left, Alt+Right and
Backspace walk the intervals drawn, each shown again pixel for pixel; Home,
End, Left and Right move the readout's tooltip over the samples.

Usage: plot_keys_e2e.py PATH_TO_GRAFICI"""

import sys

sys.dont_write_bytecode = True  # keep the source tree clean
import grafici_e2e as e2e  # noqa: E402

MARGIN = (50, 300)  # in the plot window, left of the plot: nothing to read


def plot_frame(main_window):
    """(left, top, width, height) of the plot's frame: the plot area is 100 …
    W − 60 by 40 … H − 40 for the main window's client size W × H (its
    designed size less the window manager's frame), the frame 2 pixels out."""
    width, height = e2e.geometry(main_window)[2:]
    return 98, 38, width - 60 - 98 + 3, height - 40 - 38 + 3


def plot_pixels(window, frame):
    picture = e2e.screenshot(window)
    return picture.region(*frame) if picture else None


def settled_plot(what, window, frame, other_than):
    """The frame's pixels once they differ from `other_than` and two dumps
    in a row agree."""
    last = [None]

    def probe():
        now = plot_pixels(window, frame)
        settled = now is not None and now != other_than and now == last[0]
        last[0] = now
        return now if settled else None
    return e2e.poll(what, probe)


def point_at(window, x, y):
    e2e.run("xdotool", "mousemove", "--window", window, str(x), str(y))


def key(name):
    """Types a key into the window that has the X server's input focus."""
    e2e.run("xdotool", "key", name)


def check_history(plot_window, frame):
    typed = settled_plot("the plot of [-1, 1]", plot_window, frame, None)
    # A drag from column 200 to 400 zooms; the pointer then leaves the plot,
    # so that no tooltip covers it.
    point_at(plot_window, 200, 200)
    e2e.run("xdotool", "mousedown", "1")
    point_at(plot_window, 300, 200)
    point_at(plot_window, 400, 200)
    e2e.run("xdotool", "mouseup", "1")
    point_at(plot_window, *MARGIN)
    zoomed = settled_plot("the zoomed plot", plot_window, frame, typed)
    for name, shown, which in (("alt+Left", typed, "[-1, 1]"),
                               ("alt+Right", zoomed, "the zoom"),
                               ("BackSpace", typed, "[-1, 1]")):
        key(name)
        e2e.poll(f"{name} to show {which} again", lambda: plot_pixels(plot_window, frame) == shown)


def tooltip(known, after):
    """(x, y, pixels) of the readout's tooltip once it moved from `after`."""
    def probe():
        tips = e2e.popups(known)
        if len(tips) != 1:
            return None
        x, y, width, height = e2e.geometry(tips[0])
        picture = e2e.screenshot(tips[0])
        shown = (x, y, picture.region(0, 0, width, height) if picture else None)
        return shown if shown[2] and shown != after else None
    return probe


def check_readout(main_window, plot_window, frame):
    known = [main_window, plot_window]
    e2e.poll("the tooltip to go", lambda: not e2e.popups(known))
    key("Home")
    first = e2e.poll("Home to show the first sample", tooltip(known, None))
    key("End")
    last = e2e.poll("End to show the last sample", tooltip(known, first))
    # The plot area's ends, where F(-1) = -1 and F(1) = 1.
    columns = frame[2] - 5
    if last[0] - first[0] != columns or not last[1] < first[1]:
        e2e.fail(f"the tooltip went from {first[:2]} to {last[:2]} for the last sample, "
                 f"expected {columns} columns to the right and higher")
    key("Left")
    before_last = e2e.poll("Left to show the sample before", tooltip(known, last))
    if not 0 < last[0] - before_last[0] <= 3 or before_last[2] == last[2]:
        e2e.fail(f"Left moved the tooltip from {last[:2]} to {before_last[:2]}, "
                 f"{'the same' if before_last[2] == last[2] else 'a new'} text")
    key("Right")
    e2e.poll("Right to show the last sample again",
             lambda: tooltip(known, None)() == last)


def main():
    if len(sys.argv) != 2:
        e2e.fail(__doc__)
    program = sys.argv[1]
    skip = e2e.missing_tools("Xvfb", "xdotool", "xwd", "xprop", e2e.WINDOW_MANAGER[0])
    if skip:
        return skip

    with e2e.running(program, window_manager=True) as app:
        main_window = e2e.poll("the main window", lambda: e2e.visible_window("Grafici"))
        e2e.draw_reciprocal(main_window)
        plot_window = e2e.poll("the plot window", lambda: e2e.visible_window("Grafico"))
        point_at(plot_window, *MARGIN)
        e2e.poll("the plot window to have the focus",
                 lambda: e2e.run("xdotool", "getwindowfocus").stdout.strip() == plot_window)
        frame = plot_frame(main_window)
        check_history(plot_window, frame)
        check_readout(main_window, plot_window, frame)

        e2e.click(plot_window, 52, 36)  # "Ritorna"
        e2e.poll("the plot window to go", lambda: not e2e.visible_window("Grafico"))
        e2e.click(main_window, 56, 364)  # "Esci"
        e2e.expect_exit_code_0(app, "Esci")
        print("OK: Alt+Left, Alt+Right and Backspace walk the history; the arrows, Home and End "
              "move the readout")
        return 0


if __name__ == "__main__":
    sys.exit(main())
