// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/monotonicity.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "study/study_number.h"

namespace grafici::study {
namespace {

using Interval = FunctionStudy::Interval;

// A polynomial's sign along the line, from its real roots and its sign
// just right of each.
class SignLine {
 public:
  SignLine(const fmpz_poly_t p, const std::vector<Root>& roots, const std::vector<int>& after)
      : roots_(roots), after_(after) {
    if (fmpz_poly_is_zero(p)) return;
    const int lead = fmpz_sgn(fmpz_poly_lead(p));
    at_minus_infinity_ = fmpz_poly_degree(p) % 2 == 0 ? lead : -lead;
  }

  // The sign just right of *x, or of −∞ when x is null.
  int RightOf(const RealAlgebraic* x) const {
    int sign = at_minus_infinity_;
    for (std::size_t i = 0; x != nullptr && i < roots_.size() && Compare(roots_[i].x, *x) <= 0;
         ++i) {
      sign = after_[i];
    }
    return sign;
  }

 private:
  const std::vector<Root>& roots_;
  const std::vector<int>& after_;
  int at_minus_infinity_ = 0;
};

// The domain's open parts between `breaks` (ascending), each sent to
// `positive` or `negative` by the sign `sign_right_of` gives just right of
// its left end (null: −∞), none where that is 0.
template <typename SignRightOf>
void Split(const std::vector<const RealAlgebraic*>& breaks, SignRightOf sign_right_of,
           std::vector<Interval>& positive, std::vector<Interval>& negative) {
  std::vector<StudyNumber> ends;
  for (const RealAlgebraic* x : breaks) ends.push_back(NumberOf(*x));
  for (std::size_t i = 0; i <= breaks.size(); ++i) {
    const int sign = sign_right_of(i == 0 ? nullptr : breaks[i - 1]);
    if (sign == 0) continue;
    (sign > 0 ? positive : negative)
        .push_back(
            {i == 0 ? Infinity(-1) : ends[i - 1], i == breaks.size() ? Infinity(1) : ends[i]});
  }
}

// `points`, the poles and the holes, ascending.
std::vector<const RealAlgebraic*> Breaks(const std::vector<const Root*>& points,
                                         const RootsOfNAndD& roots) {
  std::vector<const RealAlgebraic*> breaks;
  for (const Root* r : points) breaks.push_back(&r->x);
  for (const Root& r : roots.d_roots) breaks.push_back(&r.x);
  for (const Root& r : roots.holes) breaks.push_back(&r.x);
  std::sort(breaks.begin(), breaks.end(),
            [](const RealAlgebraic* a, const RealAlgebraic* b) { return Compare(*a, *b) < 0; });
  return breaks;
}

}  // namespace

void AddMonotonicityAndConcavity(FunctionStudy& s, const ReducedFunction& f,
                                 const RootsOfNAndD& roots, const fmpz_poly_t w,
                                 const fmpz_poly_t v, const CriticalPoints& critical) {
  // F′ = w/D² has w's sign; F″ = v/D³ has the sign of v·D.
  const std::vector<int> d_after = SignsRightOf(roots.d_roots, fmpz_sgn(fmpz_poly_lead(f.d.get())));
  const SignLine d_line(f.d.get(), roots.d_roots, d_after);
  const SignLine w_line(w, critical.w_roots, critical.w_after);
  const SignLine v_line(v, critical.v_roots, critical.v_after);
  std::vector<const Root*> extrema, inflections;
  for (const Root& r : critical.stationary) {
    if (r.factor->multiplicity % 2 != 0) extrema.push_back(&r);  // F′ changes sign
  }
  for (const Root& r : critical.inflections) inflections.push_back(&r);
  Split(
      Breaks(extrema, roots), [&](const RealAlgebraic* x) { return w_line.RightOf(x); },
      s.increasing, s.decreasing);
  Split(
      Breaks(inflections, roots),
      [&](const RealAlgebraic* x) { return v_line.RightOf(x) * d_line.RightOf(x); }, s.convex,
      s.concave);
}

}  // namespace grafici::study
