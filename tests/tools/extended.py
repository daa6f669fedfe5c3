# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Exact model of x87 extended arithmetic (64-bit significand, round to
nearest, ties to even) on Python fractions. Used to derive the hexfloat
expectations of the analysis tests independently of the C++ code."""
from fractions import Fraction as F
import math

def rnd(v):
    v = F(v)
    if v == 0:
        return F(0)
    sign = -1 if v < 0 else 1
    a = abs(v)
    e = math.floor(math.log2(a.numerator) - math.log2(a.denominator))
    while F(2) ** e > a: e -= 1
    while F(2) ** (e + 1) <= a: e += 1
    e = max(e, -16382)  # denormals keep the last exponent
    scale = F(2) ** (63 - e)
    m = a * scale
    fl = math.floor(m)
    rem = m - fl
    if rem > F(1, 2) or (rem == F(1, 2) and fl % 2 == 1):
        fl += 1
    return sign * F(fl) / scale

def hexf(v):
    if v == 0:
        return "0x0p+0L"
    sign = "-" if v < 0 else ""
    a = abs(v)
    e = math.floor(math.log2(a))
    while F(2) ** e > a: e -= 1
    while F(2) ** (e + 1) <= a: e += 1
    m = a / F(2) ** e * 2 ** 63
    assert m.denominator == 1
    m = int(m)
    frac = (m - (1 << 63)) << 1
    return "%s0x1.%016xp%+dL" % (sign, frac, e)

def cubic(a, b, c, d, x):
    t3 = rnd(rnd(rnd(a * x) * x) * x)
    t2 = rnd(rnd(b * x) * x)
    t1 = rnd(c * x)
    return rnd(rnd(rnd(t3 + t2) + t1) + d)

def rational(co, x):
    n = cubic(*co[:4], x)
    d = cubic(*co[4:], x)
    if d == 0:
        return F(20)
    q = rnd(n / d)
    if abs(q) < 20:
        return q
    return F(-20) if n * d < 0 else F(20)

def sample(A, B, co):
    k = rnd(F(1, 300))
    step = rnd(rnd(B - A) * k)
    x = rnd(A - step)
    xs, ys = [], []
    for i in range(301):
        x = rnd(x + step)
        xs.append(x)
        ys.append(rational(co, x))
    return step, xs, ys

if __name__ == "__main__":
    print("1/300", hexf(rnd(F(1, 300))))
    print("0.001", hexf(rnd(F(1, 1000))))
    co = [F(0), F(0), F(0), F(1), F(0), F(0), F(1), F(0)]
    step, xs, ys = sample(F(-1), F(1), co)
    print("step", hexf(step))
    first_lo = next(i for i, y in enumerate(ys) if y == -20)
    first_hi = next(i for i, y in enumerate(ys) if y == 20)
    print("first -20", first_lo, hexf(xs[first_lo]), float(xs[first_lo]))
    print("first +20", first_hi, hexf(xs[first_hi]), float(xs[first_hi]))
    print("middle", hexf(xs[150]), hexf(ys[150]), "last", hexf(xs[300]))
    # A value where term-by-term and Horner differ.
    import random
    random.seed(7)
    for _ in range(200):
        co = [rnd(F(random.randint(-10**6, 10**6), random.randint(1, 999))) for _ in range(8)]
        x = rnd(F(random.randint(-10**6, 10**6), 997))
        n = cubic(*co[:4], x)
        horner = rnd(rnd(rnd(rnd(rnd(rnd(co[0] * x) + co[1]) * x) + co[2]) * x) + co[3])
        if n != horner:
            print("order", [hexf(c) for c in co[:4]], hexf(x), "->", hexf(n), "horner", hexf(horner))
            d = cubic(*co[4:], x)
            print("rational", [hexf(c) for c in co], hexf(rational(co, x)))
            break
