// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/rational_value.h"

#include <cmath>

#include "core/checked.h"

namespace grafici {
namespace {

// The cubic term by term, left to right: ((a·x)·x)·x + (b·x)·x + c·x + d,
// not Horner; results are fixed to the bit in this order. Ops decides whether
// each operation is checked.
template <class Ops>
Real Cubic(Real a, Real b, Real c, Real d, Real x) {
  const Real cubic = Ops::Mul(Ops::Mul(Ops::Mul(a, x), x), x);
  const Real square = Ops::Mul(Ops::Mul(b, x), x);
  const Real linear = Ops::Mul(c, x);
  return Ops::Add(Ops::Add(Ops::Add(cubic, square), linear), d);
}

struct PlainOps {
  static Real Mul(Real a, Real b) { return a * b; }
  static Real Add(Real a, Real b) { return a + b; }
};

struct CheckedOps {
  static Real Mul(Real a, Real b) { return CheckedMul(a, b); }
  static Real Add(Real a, Real b) { return CheckedAdd(a, b); }
};

}  // namespace

Real RationalValue(Real a1, Real b1, Real c1, Real d1, Real a2, Real b2, Real c2, Real d2, Real x) {
  Real n = Cubic<PlainOps>(a1, b1, c1, d1, x);
  Real d = Cubic<PlainOps>(a2, b2, c2, d2, x);
  if (!IsFinite(n) || !IsFinite(d)) [[unlikely]] {
    // Some operation faulted: an infinity or NaN propagates to the sum. Run
    // again operation by operation so that the first fault is the one raised.
    n = Cubic<CheckedOps>(a1, b1, c1, d1, x);
    d = Cubic<CheckedOps>(a2, b2, c2, d2, x);
  }
  if (d == 0) return ClipLevel;
  const Real q = Checked(n / d);
  if (Abs(q) < ClipLevel) return q;
  // n·d can overflow although n/d does not: that is a fault too. It can also
  // underflow to a zero that has lost its sign, so the sign comes from n and d.
  static_cast<void>(CheckedMul(n, d));
  return (n < 0) != (d < 0) ? -ClipLevel : ClipLevel;
}

}  // namespace grafici
