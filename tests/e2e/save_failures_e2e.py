#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes that fail half-way in the built program on a bare X server: draw
1/x on [-1, 1], then "Salva immagine…" (Ctrl+S) into a FIFO of the home
folder whose reader stops after 10 bytes, and into a new file past the file
size limit (`ulimit -f 2`, set on the running program). Each time the save
error box shows, the program keeps running, and nothing is left beside the
target; the program then ends with status 0 on SIGTERM.

Usage: save_failures_e2e.py PATH_TO_GRAFICI"""

import os
import resource
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
import grafici_e2e as e2e  # noqa: E402


def grafici_windows(known):
    """The visible windows titled "Grafici" (the main window and the error
    boxes) other than `known`."""
    out = e2e.run("xdotool", "search", "--onlyvisible", "--name", "^Grafici$").stdout.split()
    return [w for w in out if w not in known]


def save_as(plot_window, path, replace):
    """Ctrl+S, the name typed over the one offered, Return; "s" (Sì) when the
    dialog asks whether to replace the file."""
    e2e.run("xdotool", "key", "--window", plot_window, "ctrl+s")
    dialog = e2e.poll("the file dialog", lambda: e2e.visible_window("Salva immagine"))
    e2e.run("xdotool", "windowfocus", "--sync", dialog)
    e2e.run("xdotool", "key", "ctrl+a")
    e2e.run("xdotool", "type", "--delay", "10", "--", path)
    e2e.run("xdotool", "key", "Return")
    if replace:
        question = e2e.poll("the question whether to replace the file", lambda: [
            w for w in e2e.run("xdotool", "search", "--onlyvisible", "--name",
                               "^Salva immagine$").stdout.split() if w != dialog])[0]
        e2e.run("xdotool", "windowfocus", "--sync", question)
        e2e.run("xdotool", "key", "s")


def holds_open(pid, path):
    """Whether the process has `path` open."""
    folder = f"/proc/{pid}/fd"
    for fd in os.listdir(folder):
        try:
            if os.readlink(os.path.join(folder, fd)) == path:
                return True
        except OSError:
            pass
    return False


def expect_error_box(app, main_window, what):
    """The save error box, shown while the program runs on; closed with
    Return."""
    box = e2e.poll(f"the error box after {what}", lambda: app.poll() is not None or
                   grafici_windows([main_window]))
    if app.poll() is not None:
        e2e.fail(f"{what}: the program ended with status {app.returncode}")
    e2e.run("xdotool", "windowfocus", "--sync", box[0])
    e2e.run("xdotool", "key", "Return")
    e2e.poll("the error box to close", lambda: not grafici_windows([main_window]))


def leftovers(folder):
    return [n for n in os.listdir(folder) if n.startswith(".grafici-")]


def main():
    if len(sys.argv) != 2:
        e2e.fail(__doc__)
    program = sys.argv[1]
    skip = e2e.missing_tools("Xvfb", "xdotool")
    if skip:
        return skip

    with e2e.running(program) as app:
        home = os.path.realpath(e2e.ENV["HOME"])
        main_window = e2e.poll("the main window", lambda: e2e.visible_window("Grafici"))
        e2e.draw_reciprocal(main_window)
        plot_window = e2e.poll("the plot window", lambda: e2e.visible_window("Grafico"))
        e2e.click(plot_window, 400, 300)

        # The pipe filled before the program opens it: its first write
        # waits, so the reader leaves while the picture is on its way.
        fifo = os.path.join(home, "tubo.png")
        os.mkfifo(fifo)
        reader = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
        filler = os.open(fifo, os.O_WRONLY | os.O_NONBLOCK)
        try:
            while True:
                os.write(filler, b"x" * 4096)
        except BlockingIOError:
            pass
        save_as(plot_window, fifo, replace=True)
        e2e.poll("the program to open the FIFO", lambda: holds_open(app.pid, fifo))
        os.read(reader, 10)
        os.close(reader)
        os.close(filler)
        expect_error_box(app, main_window, "a reader that stopped after 10 bytes")

        # `ulimit -f 2`: 2048 bytes, less than the picture's.
        _, hard = resource.prlimit(app.pid, resource.RLIMIT_FSIZE)
        resource.prlimit(app.pid, resource.RLIMIT_FSIZE, (2048, hard))
        target = os.path.join(home, "grafico.png")
        save_as(plot_window, target, replace=False)
        expect_error_box(app, main_window, "the file size limit")
        if os.path.exists(target) or leftovers(home):
            e2e.fail(f"left in the home folder: {sorted(os.listdir(home))}")

        app.terminate()
        e2e.expect_exit_code_0(app, "SIGTERM")
        print("OK: a closed FIFO and the file size limit show the save error box")
        return 0


if __name__ == "__main__":
    sys.exit(main())
