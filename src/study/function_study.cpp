// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/function_study.h"

// The study in steps, each in a file of its own with its inputs and outputs:
// Reduce (reduce.h), FindRoots of N and D (roots_of_n_and_d.h), ChartSigns
// (sign_chart.h), NumeratorsOfDerivatives (derivatives.h),
// FindCriticalPoints (critical_points.h), BoundsOn [a, b] (bounds.h),
// ParityOf (parity.h), the value at 0 and the limits (limits.h); here,
// the records that FunctionStudy holds.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "study/bounds.h"
#include "study/critical_points.h"
#include "study/decimal_ten.h"
#include "study/derivatives.h"
#include "study/factors.h"
#include "study/flint_types.h"
#include "study/formulas.h"
#include "study/limits.h"
#include "study/monotonicity.h"
#include "study/parity.h"
#include "study/real_algebraic.h"
#include "study/reduce.h"
#include "study/roots_of_n_and_d.h"
#include "study/sign_chart.h"
#include "study/study_number.h"

namespace grafici {

using study::Fmpq;
using study::FmpqPoly;
using study::FmpzPoly;
using study::RealAlgebraic;
using study::ReducedFunction;
using study::Root;
using study::RootsOfNAndD;

namespace {

// The last step: points as the records hold them, printed, with their
// nearest Reals only when the caller asked for positions (it costs a finer
// enclosure of each point).
class Records {
 public:
  Records(const ReducedFunction& f, StudyPositions positions)
      : f_(f), positions_(positions == StudyPositions::kWith) {}

  Real Near(const RealAlgebraic& x) const { return positions_ ? x.Nearest() : Real{0}; }

  // x and F(x). Requires: x in the domain of N/D.
  FunctionStudy::Point PointAt(const RealAlgebraic& x) const {
    const RealAlgebraic y = x.ValueOf(f_.n.get(), f_.d.get());
    return {study::NumberOf(x), study::NumberOf(y), Near(x), Near(y)};
  }

  FunctionStudy::Root RootAt(const Root& r) const {
    return {study::NumberOf(r.x), r.factor->multiplicity, Near(r.x)};
  }

  // Sets s's asymptote from the degrees of N and D.
  void AddAsymptote(FunctionStudy& s) const {
    const slong n_degree = fmpz_poly_degree(f_.n.get()), d_degree = fmpz_poly_degree(f_.d.get());
    if (n_degree > d_degree + 1) return;
    FmpqPoly n, d, q;
    fmpq_poly_set_fmpz_poly(n.get(), f_.n.get());
    fmpq_poly_set_fmpz_poly(d.get(), f_.d.get());
    fmpq_poly_div(q.get(), n.get(), d.get());
    Fmpq c;
    fmpq_poly_get_coeff_fmpq(c.get(), q.get(), 0);
    s.intercept = study::NumberOf(c.get());
    s.intercept_real = Near(RealAlgebraic(c.get()));
    if (n_degree <= d_degree) {
      s.asymptote = FunctionStudy::Asymptote::kHorizontal;
      return;
    }
    s.asymptote = FunctionStudy::Asymptote::kOblique;
    fmpq_poly_get_coeff_fmpq(c.get(), q.get(), 1);
    s.slope = study::NumberOf(c.get());
    s.slope_real = Near(RealAlgebraic(c.get()));
  }

 private:
  const ReducedFunction& f_;
  bool positions_;
};

// The chart's intervals, each also cut at the holes inside it (a hole of
// limit 0 is a root of N, so already one of the breaks).
void AddSigns(FunctionStudy& s, const study::SignChart& chart, const std::vector<Root>& holes) {
  const std::vector<Root>& breaks = chart.breaks;
  for (std::size_t i = 0; i <= breaks.size(); ++i) {
    const bool positive = chart.signs[i] > 0;
    StudyNumber from = i == 0 ? study::Infinity(-1) : study::NumberOf(breaks[i - 1].x);
    for (const Root& h : holes) {
      if ((i == 0 || Compare(breaks[i - 1].x, h.x) < 0) &&
          (i == breaks.size() || Compare(h.x, breaks[i].x) < 0)) {
        StudyNumber to = study::NumberOf(h.x);
        s.signs.push_back({positive, from, to});
        from = std::move(to);
      }
    }
    s.signs.push_back(
        {positive, from, i == breaks.size() ? study::Infinity(1) : study::NumberOf(breaks[i].x)});
  }
}

// The facts on the whole of F: its parity, F(0) and its limits at ±∞.
void AddWholeFacts(FunctionStudy& s, const ReducedFunction& f, const RootsOfNAndD& roots) {
  s.parity = study::ParityOf(f, roots);
  s.y_intercept = study::ValueAtZero(f);
  study::LimitsAtInfinity(s.limit_low, s.limit_high, f);
}

}  // namespace

FunctionStudy StudyInProcess(const std::array<Real, 8>& coefficients, Real a, Real b,
                             StudyPositions positions, StudyForms forms) {
  std::optional<study::ExactForms> with_forms;
  if (forms == StudyForms::kWith) with_forms.emplace();
  ReducedFunction f;
  if (!study::Reduce(f, coefficients)) return {};  // kUndefined
  Fmpq low, high;
  study::ExactInterval(low.get(), high.get(), a, b);
  const Records records(f, positions);
  FunctionStudy s;
  s.low_end = study::NumberOf(low.get());
  s.high_end = study::NumberOf(high.get());
  RootsOfNAndD roots;
  study::FindRoots(roots, f);
  if (fmpz_poly_degree(f.n.get()) <= 0 && fmpz_poly_degree(f.d.get()) == 0) {
    s.kind = FunctionStudy::Kind::kConstant;
    Fmpq zero;
    s.constant = study::NumberOf(RealAlgebraic(zero.get()).ValueOf(f.n.get(), f.d.get()));
    for (const Root& r : roots.holes) s.holes.push_back(records.PointAt(r.x));
    study::ConstantBoundsOn(s.inf, s.sup, low.get(), high.get(), s.constant, f, roots);
    study::WriteConstantFormula(s, f);
    AddWholeFacts(s, f, roots);
    return s;
  }
  s.kind = FunctionStudy::Kind::kVarying;
  for (const Root& r : roots.n_roots) {
    if (!roots.IsHole(r)) s.zeros.push_back(records.RootAt(r));
  }
  for (const Root& r : roots.d_roots) s.poles.push_back(records.RootAt(r));
  for (const Root& r : roots.holes) s.holes.push_back(records.PointAt(r.x));
  records.AddAsymptote(s);
  study::SignChart chart;
  study::ChartSigns(chart, f, roots);
  AddSigns(s, chart, roots.holes);
  FmpzPoly w, v;
  study::NumeratorsOfDerivatives(w.get(), v.get(), f);
  study::CriticalPoints critical;
  study::FindCriticalPoints(critical, w.get(), v.get(), roots);
  for (std::size_t i = 0; i < critical.stationary.size(); ++i) {
    const Root& r = critical.stationary[i];
    const FunctionStudy::Point p = records.PointAt(r.x);
    if (r.factor->multiplicity % 2 == 0) {  // F′ keeps its sign
      s.stationary.push_back(p);
      continue;
    }
    s.extrema.push_back({critical.sign_after[i] < 0, p.x, p.y, p.x_real, p.y_real});
  }
  for (const Root& r : critical.inflections) s.inflections.push_back(records.PointAt(r.x));
  study::WriteFormulas(s, f, roots, w.get(), v.get(), critical);
  study::AddMonotonicityAndConcavity(s, f, roots, w.get(), v.get(), critical);
  study::BoundsOn(s.inf, s.sup, low.get(), high.get(), f, roots, chart, critical);
  AddWholeFacts(s, f, roots);
  s.pole_limits = study::LimitsAtPoles(roots, chart);
  return s;
}

}  // namespace grafici
