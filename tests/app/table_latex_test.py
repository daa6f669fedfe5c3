#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""--tabella-latex through the program, with no display: the table of
variations in LaTeX for tkz-tab, in a file or on standard output, beside the
other outputs, with the statuses and the rules for files of --tabella.

Usage: table_latex_test.py PATH_TO_GRAFICI"""

import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None
# (x³ − x)/(x² − 4) on [-5, 5]
ODD = ["-a", "-5", "-b", "5", "--a1", "1", "--c1", "-1", "--b2", "1", "--d2", "-4"]
CONSTANT = ["-a", "-1", "-b", "1", "--d1", "3"]
UNDEFINED = ["-a", "-1", "-b", "1", "--d2", "0"]
UNDEFINED_WORDS = "grafici: F non è definita in alcun punto: il denominatore è nullo.\n".encode()


def run(args):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run([PROGRAM, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=30, env=env)


class TableLatex(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def test_a_file_beside_the_results_and_the_pictures(self):
        for extra in ([], ["--studio"], ["--png", self.path("p.png"), "--tabella",
                                         self.path("t.svg")]):
            with self.subTest(extra=extra):
                tex = self.path("t.tex")
                result = run(ODD + extra + ["--tabella-latex", tex])
                self.assertEqual((0, b""), (result.returncode, result.stderr))
                asked = [option for option in extra if option == "--studio"]
                self.assertEqual(run(ODD + asked).stdout, result.stdout)
                latex = pathlib.Path(tex).read_text(encoding="utf-8")
                self.assertTrue(latex.startswith("% Tabella di variazione di F: "
                                                 "\\usepackage{tkz-tab}\n\\begin{tikzpicture}\n"))
                self.assertTrue(latex.endswith("\\end{tikzpicture}\n"))
                self.assertIn("\\tkzTabVar{-/ $-\\infty$, +/ $-\\frac{5\\sqrt{15} + 7\\sqrt{7}}{8}$,"
                              " -D+/ $-\\infty$ / $+\\infty$,", latex)
                self.assertIn("Segno di $F$", latex)
        self.assertTrue(os.path.exists(self.path("p.png")))
        self.assertTrue(os.path.exists(self.path("t.svg")))

    def test_standard_output_is_the_latex_alone(self):
        file_result = run(ODD + ["--tabella-latex", self.path("t.tex")])
        self.assertEqual(0, file_result.returncode)
        for extra in ([], ["--studio"], ["--campioni"]):
            with self.subTest(extra=extra):
                result = run(ODD + extra + ["--tabella-latex", "-"])
                self.assertEqual((0, b""), (result.returncode, result.stderr))
                self.assertEqual(pathlib.Path(self.path("t.tex")).read_bytes(), result.stdout)

    def test_a_constant_has_one_interval(self):
        result = run(CONSTANT + ["--tabella-latex", "-"])
        self.assertEqual((0, b""), (result.returncode, result.stderr))
        self.assertIn(b"$F(x)$/1.0, $F''(x)$/1.0}{$-\\infty$, $+\\infty$}\n"
                      b"\\tkzTabLine{, 0, }\n\\tkzTabVar{+/ $3$, +/ $3$}\n", result.stdout)

    def test_a_constant_with_a_plot_writes_nothing(self):
        result = run(CONSTANT + ["--tabella-latex", self.path("c.tex"), "--png", self.path("p.png")])
        self.assertEqual(3, result.returncode)
        self.assertEqual([], os.listdir(self.folder.name))

    def test_an_undefined_function_has_none(self):
        for extra in ([], ["--studio"], ["--png", self.path("p.png")]):
            for target in (self.path("u.tex"), "-"):
                with self.subTest(extra=extra, target=target):
                    result = run(UNDEFINED + extra + ["--tabella-latex", target])
                    self.assertEqual((1, b"", UNDEFINED_WORDS),
                                     (result.returncode, result.stdout, result.stderr))
                    self.assertEqual([], os.listdir(self.folder.name))

    def test_refusals_and_write_errors(self):
        result = run(ODD + ["--tabella-latex="])
        self.assertEqual(2, result.returncode)
        self.assertIn("'--tabella-latex'".encode(), result.stderr)
        same = self.path("same")
        for other in ("--png", "--tabella"):
            with self.subTest(other=other):
                result = run(ODD + ["--tabella-latex", same, other, same])
                self.assertEqual(4, result.returncode)
                self.assertEqual(b"", result.stdout)
                self.assertEqual([], os.listdir(self.folder.name))
        result = run(ODD + ["--tabella-latex", self.folder.name])
        self.assertEqual(4, result.returncode)
        self.assertIn(b"impossibile scrivere", result.stderr)
        self.assertEqual([], os.listdir(self.folder.name), "nothing left behind")

    def test_an_old_file_is_replaced_whole(self):
        tex = pathlib.Path(self.path("t.tex"))
        tex.write_bytes(b"old " * 10000)
        self.assertEqual(0, run(ODD + ["--tabella-latex", str(tex)]).returncode)
        self.assertTrue(tex.read_bytes().startswith(b"% Tabella"))
        self.assertNotIn(b"old", tex.read_bytes())

    def test_help_names_the_option(self):
        self.assertIn(b"--tabella-latex <FILE>", run(["--help"]).stdout)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
