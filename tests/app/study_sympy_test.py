#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The formulas and the facts on the whole of F that `--studio` prints
(funzione, derivata, derivata_seconda, read back by sympy; parita,
intercetta, limite, limite_sinistro, limite_destro), for the functions of
the study's table of closed forms and for random small integer
coefficients, against sympy as an independent algebra system.

Usage: study_sympy_test.py PATH_TO_GRAFICI"""

import decimal
import os
import random
import re
import subprocess
import sys
import unittest

import sympy
from sympy.parsing.sympy_parser import convert_xor, parse_expr, standard_transformations

PROGRAM = None
X = sympy.Symbol("x", real=True)
NAMES = ("a1", "b1", "c1", "d1", "a2", "b2", "c2", "d2")
CASES = 40
FORMULAS = ("funzione", "derivata", "derivata_seconda")
WHOLE_FACTS = ("parita", "intercetta", "limite", "limite_sinistro", "limite_destro")
# The functions of tests/study/function_study_test.cpp's table of formulas.
TABLE = (
    (1, 0, -1, 0, 0, 1, 0, -4),  # (x³ − x)/(x² − 4)
    (0, 0, 0, 1, 0, 0, 1, 0),  # 1/x
    (0, 1, 0, -1, 0, 0, 0, 1),  # x² − 1
    (0, 0, 1, -1, 0, 1, 0, -1),  # (x − 1)/(x² − 1)
    (0, 1, 0, 1, 0, 0, 1, -1),  # (x² + 1)/(x − 1)
    (1, 0, -3, 0, 0, 0, 0, 1),  # x³ − 3x
    (1, 0, 0, 0, 0, 0, 0, 1),  # x³
    (1, 0, 0, 1, 1, 0, 0, -1),  # (x³ + 1)/(x³ − 1)
    (0, 0, 0, 1, 0, 1, 0, 1),  # 1/(x² + 1)
    (0, 0, 2, 1, 0, 0, 0, 1),  # 2x + 1
    (0, 1, -1, 0, 0, 0, 1, -1),  # x with a hole at 1
    (1, 0, 0, 0, 0, 0, 1, 0),  # x² with a hole at 0, where F′ = 0
    (0, 0, 0, 1, 0, 1, 0, 0),  # 1/x²
    (0, 0, 0, 1, 0, 0, 2, 2),  # 1/(2x + 2)
    (1, -3, 3, 0, 0, 0, 0, 1),  # x³ − 3x² + 3x
    (1, -3, 3, -1, 0, 1, 0, 0),  # (x − 1)³/x²
    ("0.5", 0, 0, 0, 0, 0, 0, 1),  # x³/2
    (0, 1, 0, 1, 0, 0, 2, 0),  # (x² + 1)/(2x)
    (0, 0, 0, 3, 0, 0, 0, -2),  # the constant −3/2
)
# What a formula may hold: integers, x, + - * / ^, parentheses; a space only
# around a binary + or -; no coefficient 1 and no power 1.
FORMULA = re.compile(r"^[-(]*(?:[0-9x]|[0-9x)][-+*/^ (]*)*$")


def studio(coefficients, kinds):
    """The records of these kinds the program prints after inf and sup."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    args = [PROGRAM, "-a", "-3", "-b", "3", "--studio"]
    for name, c in zip(NAMES, coefficients):
        args.append(f"--{name}={c}")
    result = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30,
                            env=env, check=True, text=True)
    lines = result.stdout.splitlines()
    after = next(i for i, line in enumerate(lines) if line.startswith("sup\t")) + 1
    return [line.split("\t") for line in lines[after:] if line.split("\t")[0] in kinds]


def ten_digits(value):
    """C's %.10g of an exact rational, correctly rounded."""
    with decimal.localcontext() as context:
        context.prec = 80
        exact = decimal.Decimal(value.p) / decimal.Decimal(value.q)
    text = format(exact, ".10g")
    return "0" if text in ("0", "-0") else text


def shown(limit):
    if limit == sympy.oo:
        return "+inf"
    if limit == -sympy.oo:
        return "-inf"
    return ten_digits(sympy.Rational(limit))


def real_roots(poly):
    """The distinct real roots of a nonzero polynomial in x, ascending, as exact numbers."""
    if sympy.Poly(poly, X).degree() < 1:
        return []
    return sorted(set(sympy.Poly(poly, X).real_roots()), key=lambda r: r.evalf(60))


def symmetric(points):
    values = sorted(p.evalf(60) for p in points)
    negated = sorted(-v for v in values)
    return all(abs(a - b) < sympy.Float(10) ** -40 for a, b in zip(values, negated))


def side_limit(f, pole, side):
    """F's limit at the pole from the left (side -1) or right (1): sympy's own
    at a rational pole; at an irrational one, F's infinity takes the sign of
    F at the end of an isolating interval of the pole among the real roots
    of F's numerator and denominator, where F keeps its sign."""
    if pole.is_rational:
        return sympy.limit(f, X, pole, dir="-" if side < 0 else "+")
    n, d = sympy.fraction(sympy.together(f))
    product = sympy.Poly(n * d, X).sqf_part()
    for (low, high), _ in product.intervals(eps=sympy.Rational(1, 10**12)):
        if low < high and low < pole < high:
            value = f.subs(X, low if side < 0 else high)
            return sympy.oo if value > 0 else -sympy.oo
    raise AssertionError(f"no isolating interval for {pole}")


def function_of(coefficients):
    num = sum(sympy.Rational(c) * X ** (3 - i) for i, c in enumerate(coefficients[:4]))
    den = sum(sympy.Rational(c) * X ** (3 - i) for i, c in enumerate(coefficients[4:]))
    return sympy.cancel(num / den)


def check_written(test, text):
    """A formula as a person writes it, in the command line's syntax."""
    test.assertRegex(text, FORMULA)
    for bad in ("+ -", "- -", "  ", "*-"):
        test.assertNotIn(bad, text)
    test.assertNotRegex(text, r"(^|[^0-9])1\*|\^1(?![0-9])|[-+] 0(?![0-9])")
    test.assertNotRegex(text, r"[^ ][-+] |[0-9x)][-+]|^[+]| $|(?<![-+]) (?![-+] )")
    test.assertNotRegex(text, r"(^|[^0-9])0[0-9*x]")


def read_back(text):
    """The formula as sympy reads it, ^ a power."""
    return parse_expr(text, local_dict={"x": X},
                      transformations=standard_transformations + (convert_xor,))


def check_formulas(test, coefficients):
    """funzione is the reduced F, derivata F′ and derivata_seconda F″, each
    read back by sympy; the denominator of F′ and F″ is in lowest terms."""
    f = function_of(coefficients)
    got = studio(coefficients, FORMULAS)
    if f.is_number:
        test.assertEqual([["funzione", str(sympy.Rational(f))]], got)
        return
    test.assertEqual([r[0] for r in got], list(FORMULAS), got)
    for (_, text), want in zip(got, (f, sympy.diff(f, X), sympy.diff(f, X, 2))):
        check_written(test, text)
        value = read_back(text)
        test.assertEqual(sympy.cancel(value - want), 0, text)
        _, written_den = sympy.fraction(sympy.together(value))
        _, lowest_den = sympy.fraction(sympy.cancel(want))
        test.assertEqual(sympy.degree(written_den, X), sympy.degree(lowest_den, X), text)


def expected(coefficients):
    """The whole facts, from sympy."""
    num = sum(c * X ** (3 - i) for i, c in enumerate(coefficients[:4]))
    den = sum(c * X ** (3 - i) for i, c in enumerate(coefficients[4:]))
    f = sympy.cancel(num / den)
    records = []
    if not symmetric(real_roots(den)):
        parity = "nessuna"
    elif sympy.cancel(f.subs(X, -X) - f) == 0:
        parity = "pari"
    elif sympy.cancel(f.subs(X, -X) + f) == 0:
        parity = "dispari"
    else:
        parity = "nessuna"
    records.append(["parita", parity])
    if den.subs(X, 0) != 0:
        records.append(["intercetta", ten_digits(sympy.Rational(f.subs(X, 0)))])
    records.append(["limite", "-inf", shown(sympy.limit(f, X, -sympy.oo))])
    records.append(["limite", "+inf", shown(sympy.limit(f, X, sympy.oo))])
    _, reduced_den = sympy.fraction(sympy.together(f))
    poles = real_roots(reduced_den)
    sides = [[side_limit(f, p, d) for p in poles] for d in (-1, 1)]
    for kind, limits in zip(("limite_sinistro", "limite_destro"), sides):
        for p, limit in zip(poles, limits):
            records.append([kind, p, shown(limit)])
    return records


def draw(generator):
    """Small integer coefficients; a third of the time only the even or the
    odd powers of each of N and D, so that even and odd F come up."""
    while True:
        coefficients = [generator.choice((0, 0, -3, -2, -1, 1, 2, 3)) for _ in range(8)]
        if generator.random() < 1 / 3:
            for part in (0, 4):
                keep = generator.choice((0, 1))  # 0: x³ and x; 1: x² and 1
                for i in range(4):
                    if i % 2 != keep:
                        coefficients[part + i] = 0
        if any(coefficients[4:]):
            return coefficients


class AgreesWithSympy(unittest.TestCase):
    def test_table_formulas(self):
        for coefficients in TABLE:
            with self.subTest(coefficients=coefficients):
                check_formulas(self, coefficients)

    def test_random_formulas(self):
        generator = random.Random(34)
        for _ in range(CASES):
            coefficients = draw(generator)
            with self.subTest(coefficients=coefficients):
                check_formulas(self, coefficients)

    def test_random_functions(self):
        generator = random.Random(33)
        seen = set()
        for _ in range(CASES):
            coefficients = draw(generator)
            with self.subTest(coefficients=coefficients):
                got = studio(coefficients, WHOLE_FACTS)
                want = expected(coefficients)
                self.assertEqual(len(want), len(got), got)
                for w, g in zip(want, got):
                    if w[0].startswith("limite_"):
                        # The pole as a certified decimal: within half a unit
                        # of its tenth digit.
                        self.assertEqual(w[0], g[0])
                        self.assertEqual(w[2], g[2])
                        value = float(g[1])
                        self.assertLessEqual(abs(w[1].evalf(30) - value),
                                             5e-10 * max(1.0, abs(value)))
                    else:
                        self.assertEqual(w, g)
                seen.add(got[0][1])
        self.assertEqual({"pari", "dispari", "nessuna"}, seen)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    PROGRAM = os.path.abspath(sys.argv.pop())
    unittest.main(verbosity=2)
