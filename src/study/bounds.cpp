// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/bounds.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "study/flint_types.h"
#include "study/real_algebraic.h"
#include "study/study_number.h"

namespace grafici::study {
namespace {

// A value the function takes or approaches on the interval; x is where it is taken, so a hole's
// limit sets the bound's value but adds no point to it.
struct Candidate {
  RealAlgebraic value;
  std::optional<RealAlgebraic> x;  // none: a limit, not reached
};

// The candidates of the smallest (sign -1) or largest (sign 1) value, none
// when there is none. Each candidate is compared with the best so far only,
// as equal values' exact comparison can be dear (they are named).
std::vector<const Candidate*> Extreme(const std::vector<Candidate>& candidates, int sign) {
  std::vector<const Candidate*> best;
  for (const Candidate& c : candidates) {
    // The first candidate always starts the list (order 1). With sign 1 and values 3, 5, 5: 3 is
    // kept, the first 5 clears it, the second 5 ties and joins, leaving both fives.
    const int order = best.empty() ? 1 : Compare(c.value, best.front()->value) * sign;
    if (order > 0) best.clear();
    if (order >= 0) best.push_back(&c);
  }
  return best;
}

FunctionStudy::Bound BoundOf(const std::vector<Candidate>& candidates, int sign, bool infinite) {
  // Running off toward the bound's side outranks every candidate, and no point reaches an infinite
  // bound.
  if (infinite) return {Infinity(sign), {}};
  const std::vector<const Candidate*> best = Extreme(candidates, sign);
  // Example: with sign -1 and no candidates, the infimum is Infinity(1) and the supremum
  // Infinity(-1).
  if (best.empty()) return {Infinity(-sign), {}};  // the empty set's inf and sup
  std::vector<const RealAlgebraic*> reached;       // candidates' points are distinct
  for (const Candidate* c : best) {
    if (c->x) reached.push_back(&*c->x);
  }
  // Sorted ascending, so the bound's points come out left to right.
  std::sort(reached.begin(), reached.end(),
            [](const RealAlgebraic* a, const RealAlgebraic* b) { return Compare(*a, *b) < 0; });
  FunctionStudy::Bound bound{NumberOf(best.front()->value), {}};
  for (const RealAlgebraic* x : reached) bound.x.push_back(NumberOf(*x));
  return bound;
}

enum class PointKind { kDomain, kHole, kPole };

// den is evaluated first: nonzero means x is in the domain. Where den vanishes, d decides: zero
// there too gives a pole, otherwise a hole.
PointKind KindOf(const fmpq_t x, const ReducedFunction& f) {
  Fmpq value;
  fmpz_poly_evaluate_fmpq(value.get(), f.den.get(), x);
  if (!fmpq_is_zero(value.get())) return PointKind::kDomain;
  fmpz_poly_evaluate_fmpq(value.get(), f.d.get(), x);
  return fmpq_is_zero(value.get()) ? PointKind::kPole : PointKind::kHole;
}

}  // namespace

void BoundsOn(FunctionStudy::Bound& inf, FunctionStudy::Bound& sup, const fmpq_t low_q,
              const fmpq_t high_q, const ReducedFunction& f, const RootsOfNAndD& roots,
              const SignChart& signs, const CriticalPoints& critical) {
  const RealAlgebraic low(low_q), high(high_q);
  const auto value_at = [&f](const RealAlgebraic& x) { return x.ValueOf(f.n.get(), f.d.get()); };
  // A one-point interval looks at low only; a pole there adds no candidate and no infinite side,
  // so both bounds come out as the empty set's.
  const bool single = fmpq_equal(low_q, high_q);
  std::vector<Candidate> candidates;
  bool to_minus = false, to_plus = false;
  const auto runs_off = [&](int sign) { (sign > 0 ? to_plus : to_minus) = true; };
  // The ends: a value, a limit at a hole, or one side of a pole.
  for (const auto& [end, side] : {std::pair{&low, 1}, std::pair{&high, -1}}) {
    if (single && side < 0) break;
    switch (KindOf(end->Rational(), f)) {
      case PointKind::kDomain:
        candidates.push_back({value_at(*end), *end});
        break;
      case PointKind::kHole:
        candidates.push_back({value_at(*end), std::nullopt});
        break;
      case PointKind::kPole:
        if (!single) runs_off(signs.SignBeside(*end, side));
        break;
    }
  }
  const auto inside = [&](const RealAlgebraic& x) {
    return Compare(low, x) < 0 && Compare(x, high) < 0;
  };
  for (const Root& r : roots.d_roots) {
    if (!inside(r.x)) continue;
    // An interior pole: the sign on each side decides which infinite bound it makes, possibly
    // both.
    runs_off(signs.SignBeside(r.x, -1));
    runs_off(signs.SignBeside(r.x, 1));
  }
  for (const Root& r : roots.holes) {
    // Holes inside add their limit without a point; stationary points inside add a value reached
    // there.
    if (inside(r.x)) candidates.push_back({value_at(r.x), std::nullopt});
  }
  for (const Root& r : critical.stationary) {
    if (inside(r.x)) candidates.push_back({value_at(r.x), r.x});
  }
  inf = BoundOf(candidates, -1, to_minus);
  sup = BoundOf(candidates, 1, to_plus);
}

void ConstantBoundsOn(FunctionStudy::Bound& inf, FunctionStudy::Bound& sup, const fmpq_t low_q,
                      const fmpq_t high_q, const StudyNumber& constant, const ReducedFunction& f,
                      const RootsOfNAndD& roots) {
  const RealAlgebraic low(low_q), high(high_q);
  std::optional<RealAlgebraic> x;
  // Any domain point of the interval carries the constant: low if it is one, else high.
  if (KindOf(low_q, f) == PointKind::kDomain) {
    x = low;
  } else if (KindOf(high_q, f) == PointKind::kDomain) {
    x = high;
  } else if (!fmpq_equal(low_q, high_q)) {
    // Both ends are holes: a point before the next hole.
    const RealAlgebraic* next = &high;
    // next ends as the least hole strictly between low and high, or high itself; a rational
    // strictly between low and next then avoids every hole.
    for (const Root& r : roots.holes) {
      if (Compare(low, r.x) < 0 && Compare(r.x, *next) < 0) next = &r.x;
    }
    Fmpq between;
    RationalBetween(between.get(), low, *next);
    x.emplace(between.get());
  }
  // No domain point (a single point that is a hole or pole): the empty set's bounds.
  if (!x) {
    inf = {Infinity(1), {}};
    sup = {Infinity(-1), {}};
    return;
  }
  inf = {constant, {NumberOf(*x)}};
  sup = inf;
}

}  // namespace grafici::study
