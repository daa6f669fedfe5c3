#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line that computes without windows, run with no display: the
table of tests/batch/cases.tsv compared byte for byte with its expected
files (the PNG pixel by pixel), the forms an option can take, usage errors,
write errors, and files written whole or not at all.

With GRAFICI_UPDATE_EXPECTED=1 it writes the expected files instead (look at
every change before committing it).

Usage: without_windows_test.py PATH_TO_GRAFICI"""

import os
import pathlib
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
CASES = HERE.parent / "batch" / "cases.tsv"
EXPECTED = HERE.parent / "batch" / "expected"
sys.path.insert(0, str(HERE.parent / "e2e"))
sys.dont_write_bytecode = True  # keep the source tree clean
from png_image import PngImage  # noqa: E402
sys.path.insert(0, str(HERE))
import full_disk  # noqa: E402

PROGRAM = None
UPDATE = os.environ.get("GRAFICI_UPDATE_EXPECTED") == "1"
PICTURES = ("png", "svg")
# The table of variations, by the file name's extension: (bare name, suffix).
TABLES = (("tabella", "tabella.png"), ("tabella-svg", "tabella.svg"))
RECIPROCAL = ["-a", "-1", "-b", "1", "--d1", "1", "--c2", "1", "--d2", "0"]


def environment(env_extra=None):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(env_extra or {})
    return env


def run(args, env_extra=None, stdout=subprocess.PIPE, cwd=None):
    env = environment(env_extra)
    return subprocess.run([PROGRAM, *args], stdout=stdout, stderr=subprocess.PIPE, timeout=30,
                          env=env, cwd=cwd)


def read_cases():
    cases = []
    for line in CASES.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        name, status, *options = line.split("\t")
        cases.append((name, int(status), options))
    return cases


def arguments(name, options, folder):
    """The command line of a case: each option as --name=text (the table's
    names are the program's), pictures into `folder`."""
    args = []
    for option in options:
        key, has_text, text = option.partition("=")
        if key in PICTURES:
            args += [f"--{key}", os.path.join(folder, f"{name}.{key}")]
        elif key in dict(TABLES):
            args += ["--tabella", os.path.join(folder, f"{name}.{dict(TABLES)[key]}")]
        elif not has_text:
            args.append(f"--{key}")
        else:
            args.append(f"--{key}={text}")
    return args


def expected(name, suffix):
    path = EXPECTED / f"{name}.{suffix}"
    return path.read_bytes() if path.exists() else b""


def system_separator():
    """The separator the program reads from the system's regional settings."""
    return "," if run(["-a", "0,5", "-b", "1"]).returncode == 0 else "."


class Table(unittest.TestCase):
    def test_cases(self):
        if system_separator() != ".":
            self.skipTest("the expected texts are written with a full stop")
        for name, status, options in read_cases():
            with self.subTest(case=name), tempfile.TemporaryDirectory() as folder:
                result = run(arguments(name, options, folder))
                pictures = [p for p in PICTURES if p in options]
                pictures += [suffix for key, suffix in TABLES if key in options]
                if UPDATE:
                    self.update(name, result, folder, pictures)
                self.assertEqual(status, result.returncode, result.stderr)
                self.assertEqual(expected(name, "out"), result.stdout)
                self.assertEqual(expected(name, "err"), result.stderr)
                if status != 0:  # nothing written, nothing left behind
                    self.assertEqual([], os.listdir(folder))
                    continue
                for picture in pictures:
                    written = pathlib.Path(folder, f"{name}.{picture}").read_bytes()
                    if picture in ("svg", "tabella.svg", "tabella.png"):
                        self.assertEqual(expected(name, picture), written)  # byte for byte
                    else:
                        self.assert_same_pixels(PngImage(expected(name, "png")),
                                                PngImage(written))
                self.assertEqual(sorted(f"{name}.{p}" for p in pictures), sorted(os.listdir(folder)))

    def assert_same_pixels(self, want, got):
        self.assertEqual((want.width, want.height), (got.width, got.height))
        self.assertEqual(want.rgb_rows(), got.rgb_rows())

    @staticmethod
    def update(name, result, folder, pictures):
        for suffix, data in (("out", result.stdout), ("err", result.stderr)):
            path = EXPECTED / f"{name}.{suffix}"
            if data:
                path.write_bytes(data)
            elif path.exists():
                path.unlink()
        for picture in pictures:
            written = pathlib.Path(folder, f"{name}.{picture}")
            if written.exists():
                (EXPECTED / f"{name}.{picture}").write_bytes(written.read_bytes())


class SvgBesidePng(unittest.TestCase):
    """The SVG, rendered by librsvg at its own size, is the PNG: background,
    frame and fill to the pixel, the same colours; only where a slanted line
    runs may the renderer pick the pixel beside the raster's."""

    def test_rendered_svg_is_the_png(self):
        if not shutil.which("rsvg-convert"):
            if os.environ.get("CI"):
                self.fail("rsvg-convert is missing")
            self.skipTest("rsvg-convert is missing")
        line_colours = {(255, 0, 0), (0, 0, 128)}
        for size in ("763x471", "300x200"):
            with self.subTest(size=size), tempfile.TemporaryDirectory() as folder:
                png, svg, rendered = (os.path.join(folder, n) for n in ("p.png", "s.svg", "r.png"))
                result = run(RECIPROCAL + ["--dimensioni", size, "--png", png, "--svg", svg])
                self.assertEqual(0, result.returncode, result.stderr)
                subprocess.run(["rsvg-convert", svg, "-o", rendered], check=True, timeout=30)
                want, got = (PngImage(pathlib.Path(f).read_bytes()) for f in (png, rendered))
                self.assertEqual((want.width, want.height), (got.width, got.height))
                near_lines = {(x + dx, y + dy) for y in range(want.height)
                              for x in range(want.width) if want.pixel(x, y) in line_colours
                              for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
                differ = [(x, y) for y in range(want.height) for x in range(want.width)
                          if want.pixel(x, y) != got.pixel(x, y)]
                self.assertEqual([], [p for p in differ if p not in near_lines])
                self.assertLess(len(differ), 0.5 * len(near_lines) / 9)


class OptionForms(unittest.TestCase):
    def test_forms_give_the_same_run(self):
        reference = run(RECIPROCAL)
        self.assertEqual(0, reference.returncode)
        for args in [
            ["--a=-1", "--b=1", "--d1=1", "--c2=1", "--d2=0"],
            ["-a=-1", "-b=1", "--d1", "1", "--c2", "1", "--d2", "0"],
            ["-b", "1", "--d2=0", "--c2", "1", "--d1", "1", "-a", "-1"],  # any order
            RECIPROCAL + ["--a1", "", "--b1="],  # empty values are empty boxes
            ["-a", "7"] + RECIPROCAL,  # the last value counts
        ]:
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual((0, reference.stdout, b""),
                                 (result.returncode, result.stdout, result.stderr))

    def test_value_starting_with_a_minus(self):
        a = run(["-a", "0", "-b", "1", "--c1", "1", "--c2=-0.5", "--d2", "1"])
        b = run(["-a", "0", "-b", "1", "--c1", "1", "--c2", "-0.5", "--d2", "1"])
        self.assertEqual(0, a.returncode, a.stderr)
        self.assertEqual((a.returncode, a.stdout), (b.returncode, b.stdout))

    def test_no_display_is_needed_even_when_one_is_asked_for(self):
        result = run(RECIPROCAL + ["--campioni"], {"QT_QPA_PLATFORM": "xcb"})
        self.assertEqual(0, result.returncode, result.stderr)
        self.assertEqual(2 + 301, result.stdout.count(b"\n"))


class UsageErrors(unittest.TestCase):
    def test_refusals(self):
        for args, reason in [
            (["-a", "1", "--verbose"], "opzione sconosciuta 'verbose'."),
            (["-b", "1", "-a"], "valore mancante dopo '-a'."),
            (["--d2"], "valore mancante dopo '--d2'."),
            (["--campioni=1"], "valore inatteso dopo '--campioni'."),
            (["-a", "1", "grafico.png"], "argomento inatteso 'grafico.png'."),
            (["--dimensioni", "763"], "dimensioni non valide '763': scrivi LxA, con L e A "
                                      "da 1 a 8192."),
            (["--dimensioni=0x471"], "dimensioni non valide '0x471': scrivi LxA, con L e A "
                                     "da 1 a 8192."),
            (["--dimensioni=8193x1"], "dimensioni non valide '8193x1': scrivi LxA, con L e A "
                                      "da 1 a 8192."),
            # LxA and nothing after it, a line break no more than a space.
            (["--dimensioni=76x47\n"], "dimensioni non valide '76x47\n': scrivi LxA, con L e "
                                        "A da 1 a 8192."),
            (["--dimensioni=76x47 "], "dimensioni non valide '76x47 ': scrivi LxA, con L e A "
                                      "da 1 a 8192."),
            (["--png="], "manca il nome del file dopo '--png'."),
            (["--svg", ""], "manca il nome del file dopo '--svg'."),
        ]:
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual((2, b"", f"grafici: {reason} Vedi grafici --help.\n".encode()),
                                 (result.returncode, result.stdout, result.stderr))


class WriteErrors(unittest.TestCase):
    def assert_one_line(self, result, start):
        self.assertEqual(4, result.returncode)
        self.assertEqual(b"", result.stdout or b"")
        self.assertTrue(result.stderr.startswith(start.encode()), result.stderr)
        self.assertEqual(1, result.stderr.count(b"\n"), result.stderr)

    def test_full_standard_output(self):
        if not full_disk.available():
            self.skipTest("no private mount namespace for a full disk here")
        result = full_disk.run_with_full_standard_output(
            [PROGRAM, *RECIPROCAL, "--campioni"], timeout=30, env=environment())
        self.assert_one_line(result, "grafici: impossibile scrivere lo standard output: "
                                     "No space left on device")

    def test_pictures_where_they_cannot_go(self):
        with tempfile.TemporaryDirectory() as folder:
            for option, path in [("--png", os.path.join(folder, "no", "such.png")),
                                 ("--svg", folder)]:  # a folder in the file's place
                with self.subTest(option=option):
                    result = run(RECIPROCAL + [option, path])
                    self.assert_one_line(result, f"grafici: impossibile scrivere '{path}': ")
            self.assertEqual([], os.listdir(folder))  # no temporary file left

    def test_file_replaced_whole_or_left_as_it_was(self):
        with tempfile.TemporaryDirectory() as folder:
            picture = pathlib.Path(folder, "grafico.svg")
            picture.write_bytes(b"old")
            run(["-a", "x", "--svg", str(picture)])  # an error: nothing written
            run(["-a", "-1", "-b", "1", "--svg", str(picture)])  # constant: nothing written
            self.assertEqual(b"old", picture.read_bytes())
            self.assertEqual(0, run(RECIPROCAL + ["--svg", "grafico.svg"], cwd=folder).returncode)
            self.assertTrue(picture.read_bytes().startswith(b"<?xml"))
            mode = stat.S_IMODE(picture.stat().st_mode)
            umask = os.umask(0)
            os.umask(umask)
            self.assertEqual(0o666 & ~umask, mode)
            self.assertEqual(["grafico.svg"], os.listdir(folder))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    PROGRAM = os.path.abspath(sys.argv.pop())
    unittest.main(verbosity=2)
