#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Qt's own dialogs speak Italian in the built program on a bare X server,
whatever the session's language (here C): draw 1/x on [-1, 1], Ctrl+S on
the plot window opens the file dialog on grafico.png in the home folder,
where a file of that name already waits; Return asks whether to replace it,
and the key "s" answers "Sì" (its mnemonic: the English "Yes" would take
"y"), so the file becomes the picture. With GRAFICI_TEST_PICTURES set to a
folder, screenshots of the two dialogs stay there (X window dumps).

Usage: italian_dialogs_e2e.py PATH_TO_GRAFICI"""

import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree clean
import grafici_e2e as e2e  # noqa: E402

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def visible_windows(title):
    return e2e.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$").stdout.split()


def main():
    if len(sys.argv) != 2:
        e2e.fail(__doc__)
    program = sys.argv[1]
    skip = e2e.missing_tools("Xvfb", "xdotool", "xwd")
    if skip:
        return skip

    with e2e.running(program, LANGUAGE="en") as app:
        target = os.path.join(e2e.ENV["HOME"], "grafico.png")
        with open(target, "wb") as file:
            file.write(b"vecchio")
        main_window = e2e.poll("the main window", lambda: e2e.visible_window("Grafici"))
        e2e.draw_reciprocal(main_window)
        plot_window = e2e.poll("the plot window", lambda: e2e.visible_window("Grafico"))
        e2e.click(plot_window, 400, 300)

        e2e.run("xdotool", "key", "--window", plot_window, "ctrl+s")
        dialog = e2e.poll("the file dialog", lambda: visible_windows("Salva immagine"))[0]
        time.sleep(0.3)  # painted
        e2e.keep_screenshot(dialog, "italian_file_dialog.xwd")
        e2e.run("xdotool", "windowfocus", "--sync", dialog)
        e2e.run("xdotool", "key", "Return")
        question = e2e.poll("the question whether to replace the file", lambda: [
            w for w in visible_windows("Salva immagine") if w != dialog])[0]
        time.sleep(0.3)
        e2e.keep_screenshot(question, "italian_overwrite_question.xwd")
        e2e.run("xdotool", "windowfocus", "--sync", question)
        e2e.run("xdotool", "key", "s")

        def replaced():
            with open(target, "rb") as file:
                return file.read(len(PNG_SIGNATURE)) == PNG_SIGNATURE
        e2e.poll("'s' (Sì) to replace the file with the picture", replaced)
        if visible_windows("Salva immagine"):
            e2e.fail("a dialog is still open after the answer")

        app.terminate()
        e2e.expect_exit_code_0(app, "SIGTERM")
        print("OK: the overwrite question answered with 's' for 'Sì' replaced the file")
        return 0


if __name__ == "__main__":
    sys.exit(main())
