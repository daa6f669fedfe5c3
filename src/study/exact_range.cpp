// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <flint/fmpq.h>
#include <flint/fmpq_poly.h>
#include <flint/fmpz_poly.h>

#include <algorithm>
#include <vector>

#include "study/derivatives.h"
#include "study/exact_columns.h"
#include "study/exact_real.h"
#include "study/factors.h"
#include "study/flint_types.h"
#include "study/real_algebraic.h"
#include "study/reduce.h"

namespace grafici {
namespace {

using study::Factor;
using study::Fmpq;
using study::FmpqPoly;
using study::FmpzPoly;
using study::RealAlgebraic;

// r / divisor.
void DivideBy(fmpq_t r, slong divisor) {
  Fmpq by;
  fmpq_set_si(by.get(), divisor, 1);
  fmpq_div(r, r, by.get());
}

class RangeCandidates {
 public:
  RangeCandidates(const study::ReducedFunction& f, Real a, Real b) : f_(f) {
    study::ExactInterval(low_.get(), high_.get(), a, b);
  }

  bool Inside(const RealAlgebraic& x) const {
    return Compare(RealAlgebraic(low_.get()), x) <= 0 &&
           Compare(x, RealAlgebraic(high_.get())) <= 0;
  }

  // F at the interval's ends in the domain (Den ≠ 0: neither a pole nor a hole).
  void AddEnds() {
    for (const Fmpq* end : {&low_, &high_}) {
      Fmpq den;
      fmpz_poly_evaluate_fmpq(den.get(), f_.den.get(), end->get());
      if (!fmpq_is_zero(den.get())) Add(RealAlgebraic(end->get()).ValueOf(f_.n.get(), f_.d.get()));
    }
  }

  // F at the roots inside of the factors (none of them a pole's) that `keep` takes.
  template <class Keep>
  void AddValuesAtRoots(const fmpz_poly_t poly, const std::vector<Factor>& d_factors, Keep keep) {
    const std::vector<Factor> factors = study::FactorsOf(poly);
    for (const study::Root& root : study::RootsOf(factors)) {
      if (!keep(*root.factor) || study::Divides(d_factors, root.factor->poly.get())) continue;
      if (Inside(root.x)) Add(root.x.ValueOf(f_.n.get(), f_.d.get()));
    }
  }

  // F at p ± |b − a|/20 for each pole p inside, where inside and in the domain.
  void AddBesidePoles(const std::vector<Factor>& d_factors) {
    Fmpq step;
    fmpq_sub(step.get(), high_.get(), low_.get());
    DivideBy(step.get(), 20);
    for (const study::Root& pole : study::RootsOf(d_factors)) {
      if (!Inside(pole.x)) continue;
      for (const int side : {-1, 1}) {
        Fmpq shift;
        fmpq_mul_si(shift.get(), step.get(), side);
        AddShifted(pole, shift.get());
      }
    }
  }

  std::vector<Real>& Values() { return values_; }

  // The holes inside: x and F's limit there.
  void Holes(const std::vector<Factor>& d_factors, ExactView& view) const {
    const std::vector<Factor> factors = study::FactorsOf(f_.divisor.get());
    for (const study::Root& root : study::RootsOf(factors)) {
      if (study::Divides(d_factors, root.factor->poly.get()) || !Inside(root.x)) continue;
      view.hole_x.push_back(root.x.Nearest());
      view.hole_limit.push_back(root.x.ValueOf(f_.n.get(), f_.d.get()).Nearest());
    }
  }

 private:
  void Add(const RealAlgebraic& y) { values_.push_back(y.Nearest()); }

  // F(p + shift), with F(x + shift) = N(x)/D(x) in integers evaluated at p.
  void AddShifted(const study::Root& pole, const fmpq_t shift) {
    const RealAlgebraic& p = pole.x;
    // p + shift in [low, high]: p in [low − shift, high − shift].
    Fmpq from, to;
    fmpq_sub(from.get(), low_.get(), shift);
    fmpq_sub(to.get(), high_.get(), shift);
    if (Compare(RealAlgebraic(from.get()), p) > 0 || Compare(p, RealAlgebraic(to.get())) > 0)
      return;
    FmpqPoly line, n, d, den;
    fmpq_poly_set_coeff_fmpq(line.get(), 0, shift);
    fmpq_poly_set_coeff_si(line.get(), 1, 1);
    const auto shifted = [&line](FmpqPoly& out, const fmpz_poly_t poly) {
      fmpq_poly_set_fmpz_poly(out.get(), poly);
      fmpq_poly_compose(out.get(), out.get(), line.get());
    };
    shifted(n, f_.n.get());
    shifted(d, f_.d.get());
    shifted(den, f_.den.get());
    FmpzPoly n_int, d_int, den_int;
    fmpq_poly_get_numerator(den_int.get(), den.get());
    // Den(p + shift) = 0 (a pole or a hole there) exactly when p's
    // irreducible factor divides Den(x + shift): no value.
    FmpzPoly quotient;
    if (fmpz_poly_divides(quotient.get(), den_int.get(), pole.factor->poly.get())) return;
    // N/cn over D/cd is N·cd over D·cn.
    fmpq_poly_get_numerator(n_int.get(), n.get());
    fmpq_poly_get_numerator(d_int.get(), d.get());
    fmpz_poly_scalar_mul_fmpz(n_int.get(), n_int.get(), fmpq_poly_denref(d.get()));
    fmpz_poly_scalar_mul_fmpz(d_int.get(), d_int.get(), fmpq_poly_denref(n.get()));
    Add(p.ValueOf(n_int.get(), d_int.get()));
  }

  const study::ReducedFunction& f_;
  Fmpq low_, high_;
  std::vector<Real> values_;
};

// The Real nearest to the exact value of `r`.
Real Nearest(const fmpq_t r) { return RealAlgebraic(r).Nearest(); }

}  // namespace

std::optional<std::array<Real, 2>> ExactRangeInProcess(const std::array<Real, 8>& coefficients,
                                                       Real a, Real b) {
  study::ReducedFunction f;
  if (!study::Reduce(f, coefficients)) return std::nullopt;
  RangeCandidates candidates(f, a, b);
  candidates.AddEnds();
  const std::vector<Factor> d_factors = study::FactorsOf(f.d.get());
  const auto any = [](const Factor&) { return true; };
  const auto odd = [](const Factor& factor) { return factor.multiplicity % 2 != 0; };
  // The zeros; and the holes, whose limits are F's value there.
  candidates.AddValuesAtRoots(f.n.get(), d_factors, any);
  candidates.AddValuesAtRoots(f.divisor.get(), d_factors, any);
  // The extrema and inflections: where F′ and F″ change sign.
  FmpzPoly w, v;
  study::NumeratorsOfDerivatives(w.get(), v.get(), f);
  candidates.AddValuesAtRoots(w.get(), d_factors, odd);
  candidates.AddValuesAtRoots(v.get(), d_factors, odd);
  candidates.AddBesidePoles(d_factors);
  const std::vector<Real>& values = candidates.Values();
  if (values.empty()) return std::nullopt;
  const auto [least, greatest] = std::minmax_element(values.begin(), values.end());
  Fmpq low, high, margin;
  study::ExactRational(low.get(), *least);
  study::ExactRational(high.get(), *greatest);
  fmpq_sub(margin.get(), high.get(), low.get());
  if (fmpq_is_zero(margin.get())) {
    fmpq_one(margin.get());
  } else {
    DivideBy(margin.get(), 10);
  }
  fmpq_sub(low.get(), low.get(), margin.get());
  fmpq_add(high.get(), high.get(), margin.get());
  const Real y0 = Nearest(low.get()), y1 = Nearest(high.get());
  if (!IsFinite(y0) || !IsFinite(y1) || !(y0 < y1)) return std::nullopt;
  return std::array<Real, 2>{y0, y1};
}

ExactView ExactViewInProcess(const std::array<Real, 8>& coefficients, ExactFrame frame,
                             const std::optional<std::array<Real, 2>>& range) {
  const std::optional<std::array<Real, 2>> shown =
      range ? range : ExactRangeInProcess(coefficients, frame.a, frame.b);
  ExactView view;
  if (!shown) return view;
  frame.y0 = (*shown)[0];
  frame.y1 = (*shown)[1];
  view.drawn = true;
  view.y0 = frame.y0;
  view.y1 = frame.y1;
  view.columns = ExactColumnsInProcess(coefficients, frame);
  study::ReducedFunction f;
  if (study::Reduce(f, coefficients)) {
    RangeCandidates(f, frame.a, frame.b).Holes(study::FactorsOf(f.d.get()), view);
  }
  return view;
}

}  // namespace grafici
