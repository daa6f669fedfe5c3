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
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source tree clean
import grafici_e2e as e2e  # noqa: E402

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def visible_windows(title):
    return e2e.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$").stdout.split()


def keep_screenshot(window, name):
    folder = os.environ.get("GRAFICI_TEST_PICTURES")
    if not folder:
        return
    dump = subprocess.run(["xwd", "-silent", "-id", window], capture_output=True, timeout=10,
                          env=e2e.ENV).stdout
    with open(os.path.join(folder, name), "wb") as file:
        file.write(dump)


def main():
    if len(sys.argv) != 2:
        e2e.fail(__doc__)
    program = sys.argv[1]
    missing = [t for t in ("Xvfb", "xdotool", "xwd") if not shutil.which(t)]
    if missing:
        if os.environ.get("CI"):
            e2e.fail("missing " + " ".join(missing))
        print("SKIP: missing", " ".join(missing))
        return e2e.SKIP

    xvfb, display = e2e.start_xvfb()
    home = tempfile.TemporaryDirectory()
    app = None
    try:
        runtime_dir = os.path.join(home.name, "runtime")
        os.mkdir(runtime_dir, 0o700)
        e2e.ENV = dict(os.environ, DISPLAY=display, LC_ALL="C.UTF-8", LANG="C.UTF-8",
                       LANGUAGE="en", QT_QPA_PLATFORM="xcb", HOME=home.name,
                       XDG_RUNTIME_DIR=runtime_dir)
        target = os.path.join(home.name, "grafico.png")
        with open(target, "wb") as file:
            file.write(b"vecchio")
        app = subprocess.Popen([program], env=e2e.ENV)
        main_window = e2e.poll("the main window", lambda: e2e.visible_window("Grafici"))
        e2e.type_into(main_window, 60, 136, "-1")
        e2e.type_into(main_window, 60, 176, "1")
        e2e.type_into(main_window, 644, 150, "1")
        e2e.type_into(main_window, 556, 214, "1")
        e2e.type_into(main_window, 644, 214, "0")
        e2e.click(main_window, 56, 232)  # "Disegna"
        plot_window = e2e.poll("the plot window", lambda: e2e.visible_window("Grafico"))
        e2e.click(plot_window, 400, 300)

        e2e.run("xdotool", "key", "--window", plot_window, "ctrl+s")
        dialog = e2e.poll("the file dialog", lambda: visible_windows("Salva immagine"))[0]
        time.sleep(0.3)  # painted
        keep_screenshot(dialog, "italian_file_dialog.xwd")
        e2e.run("xdotool", "windowfocus", "--sync", dialog)
        e2e.run("xdotool", "key", "Return")
        question = e2e.poll("the question whether to replace the file", lambda: [
            w for w in visible_windows("Salva immagine") if w != dialog])[0]
        time.sleep(0.3)
        keep_screenshot(question, "italian_overwrite_question.xwd")
        e2e.run("xdotool", "windowfocus", "--sync", question)
        e2e.run("xdotool", "key", "s")

        def replaced():
            with open(target, "rb") as file:
                return file.read(len(PNG_SIGNATURE)) == PNG_SIGNATURE
        e2e.poll("'s' (Sì) to replace the file with the picture", replaced)
        if visible_windows("Salva immagine"):
            e2e.fail("a dialog is still open after the answer")

        app.terminate()
        code = app.wait(timeout=max(1.0, e2e.DEADLINE - time.monotonic()))
        if code != 0:
            e2e.fail(f"exit code {code}")
        print("OK: the overwrite question answered with 's' for 'Sì' replaced the file")
        return 0
    finally:
        if app and app.poll() is None:
            app.kill()
            app.wait()
        e2e.stop(xvfb)
        home.cleanup()


if __name__ == "__main__":
    sys.exit(main())
