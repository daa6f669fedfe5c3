#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The facts on the whole of F that `--studio` prints (parita, intercetta,
limite, limite_sinistro, limite_destro), for random small integer
coefficients, against sympy as an independent algebra system.

Usage: study_sympy_test.py PATH_TO_GRAFICI"""

import decimal
import os
import random
import subprocess
import sys
import unittest

import sympy

PROGRAM = None
X = sympy.Symbol("x", real=True)
NAMES = ("a1", "b1", "c1", "d1", "a2", "b2", "c2", "d2")
CASES = 40


def studio(coefficients):
    """The records the program prints after inf and sup."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    args = [PROGRAM, "-a", "-3", "-b", "3", "--studio"]
    for name, c in zip(NAMES, coefficients):
        args.append(f"--{name}={c}")
    result = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30,
                            env=env, check=True, text=True)
    lines = result.stdout.splitlines()
    after = next(i for i, line in enumerate(lines) if line.startswith("sup\t")) + 1
    return [line.split("\t") for line in lines[after:]]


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


def expected(coefficients):
    """The same records, from sympy."""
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
    def test_random_functions(self):
        generator = random.Random(33)
        seen = set()
        for _ in range(CASES):
            coefficients = draw(generator)
            with self.subTest(coefficients=coefficients):
                got = studio(coefficients)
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
