#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""--tabella through the program, with no display: the table of variations
as a PNG or an SVG by its file's name, on standard output, beside the other
outputs, with the statuses and the rules for files of --png.

Usage: table_test.py PATH_TO_GRAFICI"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "e2e"))
sys.dont_write_bytecode = True  # keep the source tree clean
from png_image import PngImage  # noqa: E402

PROGRAM = None
# (x³ − x)/(x² − 4) on [-5, 5]
ODD = ["-a", "-5", "-b", "5", "--a1", "1", "--c1", "-1", "--b2", "1", "--d2", "-4"]
CONSTANT = ["-a", "-1", "-b", "1", "--d1", "3"]
UNDEFINED = ["-a", "-1", "-b", "1", "--d2", "0"]
WHITE, BLACK = (255, 255, 255), (0, 0, 0)


def run(args):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run([PROGRAM, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=30, env=env)


def colours(image):
    return {image.pixel(x, y) for y in range(image.height) for x in range(image.width)}


class Table(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def test_png_beside_the_results(self):
        plain = run(ODD)
        for extra in ([], ["--studio"]):
            with self.subTest(extra=extra):
                result = run(ODD + extra + ["--tabella", self.path("t.png")])
                self.assertEqual((0, b""), (result.returncode, result.stderr))
                self.assertEqual(run(ODD + extra).stdout, result.stdout)
                image = PngImage(pathlib.Path(self.path("t.png")).read_bytes())
                self.assertEqual({WHITE, BLACK}, colours(image), "black on white paper")
                self.assertGreater(image.width, image.height)
        self.assertTrue(plain.stdout.startswith(b"Inf(F)="))

    def test_svg_by_the_name(self):
        for name in ("t.svg", "T.SVG"):
            with self.subTest(name=name):
                result = run(ODD + ["--tabella", self.path(name)])
                self.assertEqual((0, b""), (result.returncode, result.stderr))
                svg = pathlib.Path(self.path(name)).read_bytes()
                self.assertIn(b"<svg", svg)
                self.assertIn(b'fill="#ffffff"', svg)

    def test_svg_is_the_png(self):
        """The two share the drawing: librsvg renders the SVG as the PNG's
        pixels; only beside a slanted line (an arrow) may it pick the pixel
        next to the raster's."""
        if not shutil.which("rsvg-convert"):
            if os.environ.get("CI"):
                self.fail("rsvg-convert is missing")
            self.skipTest("rsvg-convert is missing")
        png, svg, rendered = self.path("t.png"), self.path("t.svg"), self.path("r.png")
        self.assertEqual(0, run(ODD + ["--tabella", png]).returncode)
        self.assertEqual(0, run(ODD + ["--tabella", svg]).returncode)
        subprocess.run(["rsvg-convert", svg, "-o", rendered], check=True, timeout=30)
        want, got = (PngImage(pathlib.Path(f).read_bytes()) for f in (png, rendered))
        self.assertEqual((want.width, want.height), (got.width, got.height))
        ink = {(x, y) for y in range(want.height) for x in range(want.width)
               if want.pixel(x, y) == BLACK}
        near_ink = {(x + dx, y + dy) for x, y in ink for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
        differ = [(x, y) for y in range(want.height) for x in range(want.width)
                  if want.pixel(x, y) != got.pixel(x, y)]
        self.assertEqual([], [p for p in differ if p not in near_ink])
        self.assertLess(len(differ), 0.02 * len(ink))

    def test_standard_output_is_the_png_alone(self):
        result = run(ODD + ["--studio", "--tabella", "-"])
        self.assertEqual((0, b""), (result.returncode, result.stderr))
        self.assertTrue(result.stdout.startswith(b"\x89PNG\r\n\x1a\n"))
        self.assertEqual({WHITE, BLACK}, colours(PngImage(result.stdout)))

    def test_a_constant_has_a_table(self):
        result = run(CONSTANT + ["--tabella", self.path("c.png")])
        self.assertEqual(0, result.returncode, result.stderr)
        self.assertTrue(os.path.exists(self.path("c.png")))

    def test_a_constant_with_a_plot_writes_nothing(self):
        result = run(CONSTANT + ["--tabella", self.path("c.png"), "--png", self.path("p.png")])
        self.assertEqual(3, result.returncode)
        self.assertEqual([], os.listdir(self.folder.name))

    def test_an_undefined_function_has_none(self):
        for extra in ([], ["--studio"], ["--png", self.path("p.png")]):
            with self.subTest(extra=extra):
                result = run(UNDEFINED + extra + ["--tabella", self.path("u.png")])
                self.assertEqual(
                    (1, b"", "grafici: F non è definita in alcun punto: il denominatore è nullo.\n"
                     .encode()),
                    (result.returncode, result.stdout, result.stderr))
                self.assertEqual([], os.listdir(self.folder.name))

    def test_refusals_and_write_errors(self):
        result = run(ODD + ["--tabella="])
        self.assertEqual(2, result.returncode)
        self.assertIn("'--tabella'".encode(), result.stderr)
        same = self.path("same.png")
        result = run(ODD + ["--tabella", same, "--png", same])
        self.assertEqual(4, result.returncode)
        self.assertEqual(b"", result.stdout)
        result = run(ODD + ["--tabella", self.folder.name])
        self.assertEqual(4, result.returncode)
        self.assertEqual([], os.listdir(self.folder.name), "nothing left behind")

    def test_help_names_the_option(self):
        self.assertIn(b"--tabella <FILE>", run(["--help"]).stdout)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
