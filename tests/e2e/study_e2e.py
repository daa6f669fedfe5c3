#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program on a bare X server, its study made on a thread of its
own: draw 1/x on [-1, 1], turn "Punti notevoli" on (Ctrl+N) and see the
marks come, the plot window then holding the pixels of --punti; rest the
pointer on Sup(F) and see its tool tip, two lines once the study is there
(what the box holds, the exact bound); open
"Studio di F" (Ctrl+T); draw an F whose study takes about a second and press
"Esci" while "Studio di F" waits for it: the program ends with status 0.

Usage: study_e2e.py PATH_TO_GRAFICI"""

import sys

sys.dont_write_bytecode = True  # keep the source tree clean
import grafici_e2e as e2e  # noqa: E402

BLACK = (0, 0, 0)
# The centres of a, b and a' … d'' with an F that is constant on [0, 1]
# (every sample rounds to 0), whose exact study takes about a second.
SLOW = {(60, 136): "0", (60, 176): "1", (396, 150): "4.409e4778", (476, 150): "0",
        (556, 150): "0", (644, 150): "1e-4925", (396, 214): "-2e-4949", (476, 214): "-1e4923",
        (556, 214): "4.1798817582827873516e3", (644, 214): "-1"}


def main():
    if len(sys.argv) != 2:
        e2e.fail(__doc__)
    program = sys.argv[1]
    skip = e2e.missing_tools("Xvfb", "xdotool", "xwd")
    if skip:
        return skip

    with e2e.running(program) as app:
        main_window = e2e.poll("the main window", lambda: e2e.visible_window("Grafici"))
        e2e.draw_reciprocal(main_window)
        plot_window = e2e.poll("the plot window", lambda: e2e.visible_window("Grafico"))
        e2e.poll("the drawn frame", lambda: (
            lambda p: p and p.pixel(704, 432) == e2e.BLUE)(e2e.screenshot(plot_window)))

        # Sup(F)'s tip, its second line from the study.
        e2e.run("xdotool", "mousemove", "--window", main_window, "240", "184")
        tip = e2e.poll("the tool tip of Sup(F)", lambda: next(
            iter(e2e.popups([main_window, plot_window])), None))
        e2e.poll("the tip's line from the study", lambda: (
            lambda p: p and e2e.text_lines(p) == 2)(e2e.screenshot(tip)))
        e2e.keep_screenshot(tip, "sup_tip.xwd")
        e2e.run("xdotool", "mousemove", "--window", main_window, "5", "5")
        e2e.poll("the tip gone", lambda: not e2e.popups([main_window, plot_window]))

        # The pole's asymptote dashed over the axis at x = 0 when the study
        # arrives, and every pixel as --punti draws it.
        e2e.run("xdotool", "key", "--window", plot_window, "ctrl+n")
        marked = e2e.poll("the marks", lambda: (
            lambda p: p if p and p.pixel(402, 42) == BLACK else None)(
                e2e.screenshot(plot_window)))
        e2e.check_png_is_the_plot_window(program, marked, ["--punti"])

        e2e.run("xdotool", "key", "--window", plot_window, "ctrl+t")
        e2e.poll("Studio di F", lambda: e2e.visible_window("Studio di F"))
        for (x, y), text in SLOW.items():
            e2e.retype_into(main_window, x, y, text)
        e2e.click(main_window, 56, 232)  # "Disegna": "Studio di F" follows
        e2e.click(main_window, 56, 364)  # "Esci", the study under way
        e2e.expect_exit_code_0(app, "Esci with a study under way")
        print("OK: the marks came with the study; Esci during a study, exit code 0")
        return 0


if __name__ == "__main__":
    sys.exit(main())
