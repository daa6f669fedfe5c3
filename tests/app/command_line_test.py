#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's arguments, answered with no display at all: --help and
--version print and end with 0, anything else is refused with one line on
standard error and exit code 2, and an answer that cannot be written is
reported with one line on standard error and exit code 1. Had the program opened its windows first, Qt
would abort for want of a display.

Usage: command_line_test.py PATH_TO_GRAFICI VERSION"""

import os
import subprocess
import sys
import unittest

PROGRAM = VERSION = None

HELP = """\
Uso: {program} [opzioni]
Disegna F(x) = Num(x)/Den(x), rapporto di due polinomi di terzo grado,
su un intervallo [a, b] e ne trova il minimo e il massimo.

Opzioni:
  -h, --help     Mostra questo aiuto ed esce.
  -v, --version  Mostra la versione ed esce.
"""
OPTIONS = " Le opzioni sono --help e --version.\n"


def run(*args, stdout=subprocess.PIPE, close_stdout=False):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["LC_ALL"] = "C.UTF-8"  # the system's error texts in English
    command = [PROGRAM, *args]
    if close_stdout:
        command = ["/bin/sh", "-c", '"$0" "$@" >&-', *command]
    return subprocess.run(command, stdout=stdout, stderr=subprocess.PIPE, text=True, timeout=30,
                          env=env)


class CommandLine(unittest.TestCase):
    def test_answers(self):
        help_text = HELP.format(program=PROGRAM)
        for args, stdout in [
            (["--help"], help_text),
            (["-h"], help_text),
            (["-help"], help_text),
            (["--version"], f"grafici {VERSION}\n"),
            (["-v"], f"grafici {VERSION}\n"),
        ]:
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (0, stdout, ""))

    def test_refusals(self):
        for args, reason in [
            (["--verbose"], "opzione sconosciuta 'verbose'."),
            (["--verbose", "--quiet"], "opzioni sconosciute: verbose, quiet."),
            (["-platform", "xcb"], "opzione sconosciuta 'platform'."),
            (["--help=yes"], "valore inatteso dopo '--help'."),
            (["grafico.txt"], "argomento inatteso 'grafico.txt'."),
            (["--version", "1"], "argomento inatteso '1'."),
            (["--"], "argomento inatteso '--'."),
            ([""], "argomento inatteso ''."),
        ]:
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (2, "", "grafici: " + reason + OPTIONS))

    def test_write_errors(self):
        """A full disk and a closed standard output: the answer is lost, and
        the program says so instead of ending with success."""
        reason = "grafici: scrittura sullo standard output non riuscita: "
        for args in (["--help"], ["--version"]):
            for stdout, cause in [
                ("/dev/full", "No space left on device"),
                ("closed", "Bad file descriptor"),
            ]:
                with self.subTest(args=args, stdout=stdout):
                    if stdout == "closed":  # as `grafici --help >&-` runs it
                        result = run(*args, stdout=None, close_stdout=True)
                    else:
                        with open(stdout, "w") as target:
                            result = run(*args, stdout=target)
                    self.assertEqual((result.returncode, result.stderr),
                                     (1, reason + cause + "\n"))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    VERSION = sys.argv.pop()
    PROGRAM = sys.argv.pop()
    unittest.main(verbosity=2)
