# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the software extended type against the exact model of extended.py:
decimal texts to values (exact ties between neighbouring values included),
values to 18 significant digits, and +, -, *, / on operands drawn to hit
denormals, the largest values, ties and cancellation.

    check_soft_extended.py [--cases N] [--seed S] [EMULATOR ARGS...] PROBE

PROBE is the built soft_extended_probe, run under EMULATOR when given (a
cross build). Prints "N passed, N failed" and exits non-zero on a failure."""
import argparse
import random
import subprocess
import sys
from fractions import Fraction as F

from extended import rnd

if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)  # exact ties have up to 11,500 digits

BIAS = 16383
TOP_BIT = 1 << 63
LARGEST = F(2) ** 16384 - F(2) ** (16384 - 64)


def value(bits):
    """The exact value of finite bits "tttt:ssss..."."""
    top, sig = (int(p, 16) for p in bits.split(":"))
    exponent = max(top & 0x7FFF, 1) - BIAS - 63
    v = F(sig) * F(2) ** exponent
    return -v if top & 0x8000 else v


def encode(v, negative):
    """The bits of the nearest extended value to v; an infinity past the range."""
    r = rnd(v)
    sign = 0x8000 if negative else 0
    if abs(r) > LARGEST:
        return "%04x:%016x" % (sign | 0x7FFF, TOP_BIT)
    if r == 0:
        return "%04x:%016x" % (sign, 0)
    a = abs(r)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    while F(2) ** e > a:
        e -= 1
    while F(2) ** (e + 1) <= a:
        e += 1
    biased = max(e + BIAS, 0)
    unit = F(2) ** (max(biased, 1) - BIAS - 63)
    sig = a / unit
    assert sig.denominator == 1
    return "%04x:%016x" % (sign | biased, int(sig))


def digits18(v):
    """18 significant digits of |v|, ties to even, and E with |v| = 0.d… × 10^E."""
    a = abs(v)
    p = len(str(a.numerator)) - len(str(a.denominator))
    while F(10) ** p > a:
        p -= 1
    while F(10) ** (p + 1) <= a:
        p += 1
    scaled = a / F(10) ** (p - 17)
    d = scaled.numerator // scaled.denominator
    rest = scaled - d
    if rest > F(1, 2) or (rest == F(1, 2) and d % 2):
        d += 1
    if d == 10**18:
        d, p = 10**17, p + 1
    return "%d %d" % (d, p + 1)


class Draw:
    def __init__(self, seed):
        self.rng = random.Random(seed)

    def bits(self):
        r = self.rng
        kind = r.randrange(8)
        if kind == 0:
            biased, sig = 0, r.getrandbits(63) >> r.randrange(63)
        elif kind == 1:
            biased = r.choice([1, 2, 0x7FFE, 0x7FFD])
            sig = r.getrandbits(64) | TOP_BIT
        elif kind in (2, 3):
            biased, sig = BIAS - 70 + r.randrange(140), r.getrandbits(64) | TOP_BIT
        elif kind == 4:
            biased = 1 + r.randrange(0x7FFE)
            sig = TOP_BIT | (1 << r.randrange(63)) | (1 << r.randrange(63))
        else:
            biased, sig = 1 + r.randrange(0x7FFE), r.getrandbits(64) | TOP_BIT
        return "%04x:%016x" % (biased | (0x8000 if r.randrange(2) else 0), sig)

    def near(self, bits):
        """Cancellation and ties: the same value a few ulps off, or half an ulp."""
        top, sig = (int(p, 16) for p in bits.split(":"))
        r = self.rng
        if r.randrange(2) and (top & 0x7FFF) > 64:
            return "%04x:%016x" % ((top & 0x7FFF) - 64 | r.choice([0, 0x8000]), TOP_BIT)
        sig2 = sig + r.randrange(-3, 4)
        if (top & 0x7FFF) == 0 and 0 <= sig2 < TOP_BIT or TOP_BIT <= sig2 < 1 << 64:
            return "%04x:%016x" % (top ^ r.choice([0, 0x8000]), sig2)
        return bits

    def text(self):
        """A decimal text: short, long, at the range's ends, or an exact tie
        between neighbouring values, sometimes nudged just off it."""
        r = self.rng
        kind = r.randrange(4)
        if kind == 0:
            digits = "".join(r.choice("0123456789") for _ in range(1 + r.randrange(30)))
            return digits, r.randrange(-4990, 4950)
        if kind == 1:
            digits = "".join(r.choice("0123456789") for _ in range(1 + r.randrange(25)))
            return digits, r.choice([4932, -4951, -4970]) - len(digits) + r.randrange(-2, 3)
        v = abs(value(self.bits()))
        unit = F(2) ** (max(int(self.bits_of(v)), 1) - BIAS - 63) if v else F(1)
        tie = v + unit / 2
        places = max(tie.denominator.bit_length() - 1, 0)  # a power of two: n/2^k = n·5^k/10^k
        digits = str(tie.numerator * 5**places)
        if kind == 3:  # off the tie by far less than an ulp, either way
            digits = digits + "0" * 30 + "1" if r.randrange(2) else str(int(digits) * 10**30 - 1)
            places += 30
        return digits, -places

    @staticmethod
    def bits_of(v):
        return int(encode(v, False).split(":")[0], 16)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cases", type=int, default=600)
    parser.add_argument("--seed", type=int, default=80)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    draw = Draw(args.seed)

    questions, expected = [], []
    for _ in range(args.cases):
        digits, exponent = draw.text()
        negative = draw.rng.randrange(2) == 1
        questions.append("read %s %s %d" % ("-" if negative else "+", digits, exponent))
        expected.append(encode(F(int(digits)) * F(10) ** exponent, negative))

        bits = draw.bits()
        if value(bits) != 0:
            questions.append("digits " + bits)
            expected.append(digits18(value(bits)))

        a = draw.bits()
        b = draw.near(a) if draw.rng.randrange(3) == 0 else draw.bits()
        va, vb = value(a), value(b)
        neg_a, neg_b = a[0] >= "8", b[0] >= "8"
        for op, exact, both_negative in (
            ("add", va + vb, neg_a and neg_b),
            ("sub", va - vb, neg_a and not neg_b),
            ("mul", va * vb, neg_a != neg_b),
        ):
            questions.append("%s %s %s" % (op, a, b))
            # An exact zero sum is +0 unless both addends are -0.
            negative = exact < 0 or (exact == 0 and (both_negative if op != "mul" else neg_a != neg_b))
            if op != "mul" and exact == 0 and (va != 0 or vb != 0):
                negative = False
            expected.append(encode(exact, negative))
        if vb != 0:
            questions.append("div %s %s" % (a, b))
            q = va / vb
            expected.append(encode(q, q < 0 or (q == 0 and neg_a != neg_b)))

    answers = subprocess.run(args.command, input="\n".join(questions) + "\n", capture_output=True,
                             text=True, check=True).stdout.split("\n")
    failed = 0
    for question, want, got in zip(questions, expected, answers):
        if want != got:
            failed += 1
            if failed <= 10:
                print("%s: expected %s, got %s" % (question[:120], want, got))
    if len(answers) < len(questions):
        failed += len(questions) - len(answers)
    print("%d passed, %d failed" % (len(questions) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
