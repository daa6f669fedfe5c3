#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The exact forms that `--studio --forme-esatte` prints: a table of
functions whose numbers are known in closed form, and, for random small
integer and short decimal coefficients, every form printed read back by
sympy, an independent algebra system, and evaluated to 50 digits: it is one
of the exact numbers of F (the real roots of N, D, F′'s and F″'s numerators,
F's values and limits there, the asymptote's coefficients, F at a, b and 0),
and the decimal `--studio` prints in its place is its %.10g.

Usage: exact_forms_sympy_test.py PATH_TO_GRAFICI"""

import decimal
import os
import random
import re
import subprocess
import sys
import unittest

import sympy

PROGRAM = None
X = sympy.Symbol("x", real=True)
NAMES = ("a1", "b1", "c1", "d1", "a2", "b2", "c2", "d2")
CASES = 30
DIGITS = 50
# The syntax of a form: integers, sqrt( and cbrt(, + - * / and parentheses.
FORM = re.compile(r"^(?:[0-9+\-*/()]|sqrt\(|cbrt\()+$")


def records(coefficients, a="-3", b="3", forms=True):
    """The study's records as lists of fields."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    args = [PROGRAM, "-a", a, "-b", b, "--studio"] + (["--forme-esatte"] if forms else [])
    for name, c in zip(NAMES, coefficients):
        args.append(f"--{name}={c}")
    result = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60,
                            env=env, check=True, text=True)
    return [line.split("\t") for line in result.stdout.splitlines()[2:]]


def read_form(text):
    """The form as sympy reads it, cbrt the real cube root."""
    return sympy.sympify(text, locals={"sqrt": sympy.sqrt,
                                       "cbrt": lambda e: sympy.real_root(e, 3)})


def ten_digits(value):
    """C's %.10g of a number known to 50 digits (never a tie: a tie is rational and exact)."""
    with decimal.localcontext() as context:
        context.prec = DIGITS
        text = format(decimal.Decimal(str(sympy.N(value, DIGITS + 5))), ".10g")
    mantissa, e, exponent = text.partition("e")
    if "." in mantissa:  # %g drops trailing zeros
        mantissa = mantissa.rstrip("0").rstrip(".")
    text = mantissa + e + exponent
    return "0" if text in ("0", "-0") else text


def as_read(text):
    """The coefficient as the program reads it: the nearest number with a
    64-bit significand (ties to even), exactly."""
    r = sympy.Rational(text)
    if r == 0:
        return r
    shift = 63 - sympy.floor(sympy.log(abs(r), 2))
    while abs(r) * sympy.Integer(2)**shift >= sympy.Integer(2)**64:  # log's floor may be off by one
        shift -= 1
    while abs(r) * sympy.Integer(2)**shift < sympy.Integer(2)**63:
        shift += 1
    scaled = abs(r) * sympy.Integer(2)**shift
    m = sympy.floor(scaled)
    if scaled - m > sympy.Rational(1, 2) or (scaled - m == sympy.Rational(1, 2) and m % 2 == 1):
        m += 1
    return sympy.sign(r) * m / sympy.Integer(2)**shift


def exact_numbers(coefficients, a, b):
    """The exact numbers a study of F can print, to 50 digits."""
    n = sum(as_read(c) * X**(3 - i) for i, c in enumerate(coefficients[:4]))
    d = sum(as_read(c) * X**(3 - i) for i, c in enumerate(coefficients[4:]))
    f = sympy.cancel(n / d)
    rn, rd = sympy.fraction(f)
    common = sympy.quo(n, rn, X) if rn != 0 else d
    points = []
    for p in (rn, rd, common, sympy.fraction(sympy.together(sympy.diff(f, X)))[0],
              sympy.fraction(sympy.together(sympy.diff(f, X, 2)))[0]):
        poly = sympy.Poly(p, X)
        if poly.degree() >= 1:
            points += poly.real_roots()
    points += [sympy.Rational(a), sympy.Rational(b), sympy.Integer(0)]
    numbers = list(points)
    for p in points:
        if sympy.Poly(rd, X).eval(p) != 0:
            numbers.append(f.subs(X, p))
    quotient = sympy.Poly(sympy.quo(rn, rd, X), X).all_coeffs()
    numbers += quotient
    numbers += [sympy.limit(f, X, sympy.oo), sympy.limit(f, X, -sympy.oo)]
    return [sympy.N(v, DIGITS + 5) for v in numbers if v.is_finite]


def close(u, v):
    return abs(u - v) <= sympy.Float(10)**(-DIGITS + 5) * max(1, abs(v))


class ExactForms(unittest.TestCase):
    def test_known_forms(self):
        """Functions whose numbers a book gives in closed form."""
        table = [
            ("(x^3 - x)/(x^2 - 4)", ["1", "0", "-1", "0", "0", "1", "0", "-4"],
             ["massimo\t(sqrt(15)-sqrt(7))/2\t(5*sqrt(15)-7*sqrt(7))/8",
              "minimo\t(sqrt(15)+sqrt(7))/2\t(5*sqrt(15)+7*sqrt(7))/8",
              "asintoto_obliquo\t1\t0"]),
            ("(x^2 + 1)/(x - 1)", ["0", "1", "0", "1", "0", "0", "1", "-1"],
             ["massimo\t1-sqrt(2)\t2-2*sqrt(2)", "minimo\t1+sqrt(2)\t2+2*sqrt(2)",
              "intercetta\t-1"]),
            ("x^3 - 3x", ["1", "0", "-3", "0", "0", "0", "0", "1"],
             ["zero\t-sqrt(3)\t1", "zero\tsqrt(3)\t1", "massimo\t-1\t2"]),
            ("(x^3 + 1)/(x^3 - 1)", ["1", "0", "0", "1", "1", "0", "0", "-1"],
             ["flesso\t-cbrt(4)/2\t-1/3", "flesso\t0\t-1"]),
            ("1/(x^2 + 1)", ["0", "0", "0", "1", "0", "1", "0", "1"],
             ["flesso\t-sqrt(3)/3\t3/4", "flesso\tsqrt(3)/3\t3/4"]),
            ("(x - 1)/(x^2 - 1)", ["0", "0", "1", "-1", "0", "1", "0", "-1"],
             ["buco\t1\t1/2", "polo\t-1\t1"]),
            ("x/(x^3 + x + 1)", ["0", "0", "1", "0", "1", "0", "1", "1"],
             ["polo\tcbrt((sqrt(93)-9)/18)+cbrt(-(9+sqrt(93))/18)\t1"]),
            ("(x^3 + 1)/(x^2 + 2)", ["1", "0", "0", "1", "0", "1", "0", "2"],
             ["minimo\tcbrt(4)-cbrt(2)\t(3*cbrt(4)-3*cbrt(2))/2"]),
        ]
        for name, coefficients, expected in table:
            with self.subTest(function=name):
                lines = ["\t".join(r) for r in records(coefficients)]
                for line in expected:
                    self.assertIn(line, lines)

    def test_decimals_where_no_short_form(self):
        """(x^3 - 3x)/(x - 3): F′'s numerator 2x^3 - 9x^2 + 9 has three real
        roots, which have no form in real radicals; coefficients of 1e-4000
        (integers of 26,000 bits in the study) give only forms of huge
        integers: both print the decimals of --studio."""
        for coefficients, kinds in [
                (["1", "0", "-3", "0", "0", "0", "1", "-3"], {"massimo", "minimo"}),
                (["1", "1e-4000", "-2", "1e-4000", "0", "1", "1e-4000", "-2"], None)]:
            with self.subTest(coefficients=coefficients):
                with_forms, without = records(coefficients), records(coefficients, forms=False)
                if kinds is None:
                    self.assertEqual(with_forms, without)
                    continue
                self.assertEqual([r for r in with_forms if r[0] in kinds],
                                 [r for r in without if r[0] in kinds])
                self.assertEqual(len([r for r in without if r[0] in kinds]), 3)

    def test_every_form_is_an_exact_number_of_f(self):
        """Random functions: each field where --forme-esatte prints
        something other than the decimal is a form, read back by sympy, one
        of F's exact numbers to 50 digits, whose %.10g is that decimal."""
        rng = random.Random(33)
        choices = [str(i) for i in range(-3, 4)] + ["0.5", "-1.5", "2.25", "-0.1"]
        checked = 0
        for _ in range(CASES):
            coefficients = [rng.choice(choices) for _ in NAMES]
            if all(sympy.Rational(c) == 0 for c in coefficients[4:]):
                continue
            with_forms = records(coefficients)
            without = records(coefficients, forms=False)
            self.assertEqual(len(with_forms), len(without))
            numbers = None
            for record, plain in zip(with_forms, without):
                self.assertEqual((record[0], len(record)), (plain[0], len(plain)))
                for form, decimal_text in zip(record[1:], plain[1:]):
                    if form == decimal_text:
                        continue
                    with self.subTest(coefficients=coefficients, record=record, form=form):
                        self.assertRegex(form, FORM)
                        self.assertLessEqual(len(form), 60)
                        value = sympy.N(read_form(form), DIGITS + 5)
                        self.assertTrue(value.is_real, form)
                        self.assertEqual(ten_digits(value), decimal_text)
                        if numbers is None:
                            numbers = exact_numbers(coefficients, "-3", "3")
                        self.assertTrue(any(close(value, v) for v in numbers), form)
                        checked += 1
        self.assertGreater(checked, 0)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
