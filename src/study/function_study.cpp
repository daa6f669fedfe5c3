// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/function_study.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "study/decimal_ten.h"
#include "study/exact_real.h"
#include "study/flint_types.h"
#include "study/real_algebraic.h"

namespace grafici {

using study::Fmpq;
using study::FmpqPoly;
using study::FmpzPoly;
using study::RealAlgebraic;

namespace {

// An irreducible factor over the integers, primitive with a positive leading
// coefficient, and its multiplicity.
struct Factor {
  FmpzPoly poly;
  slong multiplicity;
};

std::vector<Factor> FactorsOf(const fmpz_poly_t poly) {
  std::vector<Factor> factors;
  if (fmpz_poly_degree(poly) < 1) return factors;
  study::FmpzPolyFactor found;
  fmpz_poly_factor(found.get(), poly);
  for (slong i = 0; i < found.get()->num; ++i) {
    Factor f{FmpzPoly(), found.get()->exp[i]};
    fmpz_poly_set(f.poly.get(), found.get()->p + i);
    if (fmpz_sgn(fmpz_poly_lead(f.poly.get())) < 0) fmpz_poly_neg(f.poly.get(), f.poly.get());
    factors.push_back(std::move(f));  // may throw std::bad_alloc: `found` is cleared all the same
  }
  return factors;
}

bool Divides(const std::vector<Factor>& factors, const fmpz_poly_t irreducible) {
  return std::any_of(factors.begin(), factors.end(), [irreducible](const Factor& f) {
    return fmpz_poly_equal(f.poly.get(), irreducible);
  });
}

// A real root, the factor it is a root of and its multiplicity there.
struct Root {
  RealAlgebraic x;
  const Factor* factor;
};

bool Before(const Root& a, const Root& b) { return study::Compare(a.x, b.x) < 0; }

// The real roots of the product of `factors`, ascending.
std::vector<Root> RootsOf(const std::vector<Factor>& factors) {
  std::vector<Root> roots;
  for (const Factor& f : factors) {
    for (RealAlgebraic& x : RealAlgebraic::RealRootsOf(f.poly.get())) {
      roots.push_back({std::move(x), &f});
    }
  }
  std::sort(roots.begin(), roots.end(), Before);
  return roots;
}

// The sign just right of each root of a polynomial with leading coefficient
// `lead` (sign) and these roots: a root of odd multiplicity flips it.
std::vector<int> SignsRightOf(const std::vector<Root>& roots, int lead) {
  std::vector<int> signs(roots.size());
  int sign = lead;
  for (std::size_t i = roots.size(); i-- > 0;) {
    signs[i] = sign;
    if (roots[i].factor->multiplicity % 2 != 0) sign = -sign;
  }
  return signs;
}

void Derivative(fmpz_poly_t out, const fmpz_poly_t p) { fmpz_poly_derivative(out, p); }

// a·b' − a'·b style combinations: out = x·y − z·w.
void CrossDifference(fmpz_poly_t out, const fmpz_poly_t x, const fmpz_poly_t y, const fmpz_poly_t z,
                     const fmpz_poly_t w) {
  FmpzPoly left, right;
  fmpz_poly_mul(left.get(), x, y);
  fmpz_poly_mul(right.get(), z, w);
  fmpz_poly_sub(out, left.get(), right.get());
}

RealAlgebraic RationalPoint(const fmpq_t q) { return RealAlgebraic(q); }

std::string Text(const RealAlgebraic& x) { return x.Format(); }

struct Candidate {
  RealAlgebraic value;
  std::optional<RealAlgebraic> x;  // none: a limit, not reached
};

// The smallest (sign -1) or largest (sign 1) candidate; among equal values
// one that is reached, at the smallest x.
const Candidate* Extreme(const std::vector<Candidate>& candidates, int sign) {
  const Candidate* best = nullptr;
  for (const Candidate& c : candidates) {
    if (best == nullptr) {
      best = &c;
      continue;
    }
    const int order = study::Compare(c.value, best->value) * sign;
    if (order > 0) {
      best = &c;
    } else if (order == 0 && c.x) {
      if (!best->x || study::Compare(*c.x, *best->x) < 0) best = &c;
    }
  }
  return best;
}

FunctionStudy::Bound BoundOf(const std::vector<Candidate>& candidates, int sign, bool infinite) {
  const char* const infinity = sign < 0 ? "-inf" : "+inf";
  const char* const empty = sign < 0 ? "+inf" : "-inf";  // the empty set's inf and sup
  if (infinite) return {infinity, "-"};
  const Candidate* best = Extreme(candidates, sign);
  if (best == nullptr) return {empty, "-"};
  return {Text(best->value), best->x ? Text(*best->x) : "-"};
}

// Everything about one F = num/den with den ≢ 0.
class Study {
 public:
  Study(const fmpz_poly_t num, const fmpz_poly_t den, const fmpq_t low, const fmpq_t high,
        StudyPositions positions)
      : positions_(positions == StudyPositions::kWith) {
    fmpz_poly_set(num_.get(), num);
    fmpz_poly_set(den_.get(), den);
    fmpz_poly_gcd(divisor_.get(), num, den);
    fmpz_poly_div(n_.get(), num, divisor_.get());
    fmpz_poly_div(d_.get(), den, divisor_.get());
    fmpq_set(low_.get(), low);
    fmpq_set(high_.get(), high);
  }

  FunctionStudy Run() {
    FunctionStudy s;
    s.low_end = study::FormatTenDigits(low_.get());
    s.high_end = study::FormatTenDigits(high_.get());
    n_factors_ = FactorsOf(n_.get());
    d_factors_ = FactorsOf(d_.get());
    g_factors_ = FactorsOf(divisor_.get());
    n_roots_ = RootsOf(n_factors_);
    d_roots_ = RootsOf(d_factors_);
    for (Root& r : RootsOf(g_factors_)) {
      if (!Divides(d_factors_, r.factor->poly.get())) holes_.push_back(std::move(r));
    }
    const bool constant = fmpz_poly_degree(n_.get()) <= 0 && fmpz_poly_degree(d_.get()) == 0;
    if (constant) {
      s.kind = FunctionStudy::Kind::kConstant;
      Fmpq zero;
      s.constant = Text(RealAlgebraic(zero.get()).ValueOf(n_.get(), d_.get()));
      AddHoles(s);
      AddConstantBounds(s);
      return s;
    }
    s.kind = FunctionStudy::Kind::kVarying;
    for (const Root& r : n_roots_) {
      if (!IsHole(r)) s.zeros.push_back({Text(r.x), r.factor->multiplicity, Near(r.x)});
    }
    for (const Root& r : d_roots_) {
      s.poles.push_back({Text(r.x), r.factor->multiplicity, Near(r.x)});
    }
    AddHoles(s);
    AddAsymptote(s);
    AddSigns(s);
    AddTurns(s);
    AddBounds(s);
    return s;
  }

 private:
  bool IsPole(const Root& r) const { return Divides(d_factors_, r.factor->poly.get()); }
  bool IsHole(const Root& r) const {
    return !IsPole(r) && Divides(g_factors_, r.factor->poly.get());
  }
  // The nearest Real, only when the caller asked for positions (it costs
  // a finer enclosure of each point).
  Real Near(const RealAlgebraic& x) const { return positions_ ? x.Nearest() : Real{0}; }
  RealAlgebraic ValueAt(const RealAlgebraic& x) const { return x.ValueOf(n_.get(), d_.get()); }
  FunctionStudy::Point PointAt(const RealAlgebraic& x) const {
    const RealAlgebraic y = ValueAt(x);
    return {Text(x), Text(y), Near(x), Near(y)};
  }

  void AddHoles(FunctionStudy& s) const {
    for (const Root& r : holes_) s.holes.push_back(PointAt(r.x));
  }

  void AddAsymptote(FunctionStudy& s) const {
    const slong n_degree = fmpz_poly_degree(n_.get()), d_degree = fmpz_poly_degree(d_.get());
    if (n_degree > d_degree + 1) return;
    FmpqPoly n, d, q;
    fmpq_poly_set_fmpz_poly(n.get(), n_.get());
    fmpq_poly_set_fmpz_poly(d.get(), d_.get());
    fmpq_poly_div(q.get(), n.get(), d.get());
    Fmpq c;
    fmpq_poly_get_coeff_fmpq(c.get(), q.get(), 0);
    s.intercept = study::FormatTenDigits(c.get());
    s.intercept_real = Near(RealAlgebraic(c.get()));
    if (n_degree <= d_degree) {
      s.asymptote = FunctionStudy::Asymptote::kHorizontal;
      return;
    }
    s.asymptote = FunctionStudy::Asymptote::kOblique;
    fmpq_poly_get_coeff_fmpq(c.get(), q.get(), 1);
    s.slope = study::FormatTenDigits(c.get());
    s.slope_real = Near(RealAlgebraic(c.get()));
  }

  // The roots of N (holes included) and of D, in order, and F's sign on the
  // interval before each and after the last: from the sign at +∞ inwards,
  // flipped at each root of odd multiplicity.
  void AddSigns(FunctionStudy& s) {
    breaks_ = n_roots_;
    breaks_.insert(breaks_.end(), d_roots_.begin(), d_roots_.end());
    std::sort(breaks_.begin(), breaks_.end(), Before);
    const int at_infinity = fmpz_sgn(fmpz_poly_lead(n_.get())) * fmpz_sgn(fmpz_poly_lead(d_.get()));
    const std::vector<int> right = SignsRightOf(breaks_, at_infinity);
    signs_.assign(breaks_.size() + 1, at_infinity);
    for (std::size_t i = 0; i < breaks_.size(); ++i) {
      signs_[i + 1] = right[i];
      signs_[i] = breaks_[i].factor->multiplicity % 2 != 0 ? -right[i] : right[i];
    }
    for (std::size_t i = 0; i <= breaks_.size(); ++i) {
      s.signs.push_back({signs_[i] > 0, i == 0 ? "-inf" : Text(breaks_[i - 1].x),
                         i == breaks_.size() ? "+inf" : Text(breaks_[i].x)});
    }
  }

  // Extrema where the numerator of F′ changes sign, inflections where that
  // of F″ does, away from poles and holes.
  void AddTurns(FunctionStudy& s) {
    FmpzPoly n_prime, d_prime, w, w_prime, v, twice_d_prime;
    Derivative(n_prime.get(), n_.get());
    Derivative(d_prime.get(), d_.get());
    CrossDifference(w.get(), n_prime.get(), d_.get(), n_.get(), d_prime.get());  // N′D − ND′
    Derivative(w_prime.get(), w.get());
    fmpz_poly_scalar_mul_si(twice_d_prime.get(), d_prime.get(), 2);
    CrossDifference(v.get(), w_prime.get(), d_.get(), w.get(), twice_d_prime.get());  // W′D − 2WD′
    w_factors_ = FactorsOf(w.get());
    w_roots_ = RootsOf(w_factors_);
    const std::vector<int> after = SignsRightOf(w_roots_, fmpz_sgn(fmpz_poly_lead(w.get())));
    for (std::size_t i = 0; i < w_roots_.size(); ++i) {
      const Root& r = w_roots_[i];
      if (r.factor->multiplicity % 2 == 0 || IsPole(r) || IsHole(r)) continue;
      const FunctionStudy::Point p = PointAt(r.x);
      s.extrema.push_back({after[i] < 0, p.x, p.y, p.x_real, p.y_real});
    }
    const std::vector<Factor> v_factors = FactorsOf(v.get());
    for (const Root& r : RootsOf(v_factors)) {
      if (r.factor->multiplicity % 2 == 0 || IsPole(r) || IsHole(r)) continue;
      s.inflections.push_back(PointAt(r.x));
    }
  }

  enum class PointKind { kDomain, kHole, kPole };
  PointKind KindOf(const fmpq_t x) const {
    Fmpq value;
    fmpz_poly_evaluate_fmpq(value.get(), den_.get(), x);
    if (!fmpq_is_zero(value.get())) return PointKind::kDomain;
    fmpz_poly_evaluate_fmpq(value.get(), d_.get(), x);
    return fmpq_is_zero(value.get()) ? PointKind::kPole : PointKind::kHole;
  }

  // F's sign just left (side -1) or right (side 1) of the pole at x.
  int SignBeside(const RealAlgebraic& x, int side) const {
    for (std::size_t i = 0; i < breaks_.size(); ++i) {
      if (study::Compare(breaks_[i].x, x) == 0) return signs_[side < 0 ? i : i + 1];
    }
    return 0;  // not reached: x is a root of D
  }

  void AddBounds(FunctionStudy& s) const {
    const RealAlgebraic low = RationalPoint(low_.get()), high = RationalPoint(high_.get());
    const bool single = fmpq_equal(low_.get(), high_.get());
    std::vector<Candidate> candidates;
    bool to_minus = false, to_plus = false;
    const auto runs_off = [&](int sign) { (sign > 0 ? to_plus : to_minus) = true; };
    // The ends: a value, a limit at a hole, or one side of a pole.
    for (const auto& [end, side] : {std::pair{&low, 1}, std::pair{&high, -1}}) {
      if (single && side < 0) break;
      switch (KindOf(end->Rational())) {
        case PointKind::kDomain:
          candidates.push_back({ValueAt(*end), *end});
          break;
        case PointKind::kHole:
          candidates.push_back({ValueAt(*end), std::nullopt});
          break;
        case PointKind::kPole:
          if (!single) runs_off(SignBeside(*end, side));
          break;
      }
    }
    const auto inside = [&](const RealAlgebraic& x) {
      return study::Compare(low, x) < 0 && study::Compare(x, high) < 0;
    };
    for (const Root& r : d_roots_) {
      if (!inside(r.x)) continue;
      runs_off(SignBeside(r.x, -1));
      runs_off(SignBeside(r.x, 1));
    }
    for (const Root& r : holes_) {
      if (inside(r.x)) candidates.push_back({ValueAt(r.x), std::nullopt});
    }
    for (const Root& r : w_roots_) {
      if (inside(r.x) && !IsPole(r) && !IsHole(r)) candidates.push_back({ValueAt(r.x), r.x});
    }
    s.inf = BoundOf(candidates, -1, to_minus);
    s.sup = BoundOf(candidates, 1, to_plus);
  }

  // A constant reaches its value at any point of the domain in [low, high].
  void AddConstantBounds(FunctionStudy& s) const {
    const RealAlgebraic low = RationalPoint(low_.get()), high = RationalPoint(high_.get());
    std::optional<RealAlgebraic> x;
    if (KindOf(low_.get()) == PointKind::kDomain) {
      x = low;
    } else if (KindOf(high_.get()) == PointKind::kDomain) {
      x = high;
    } else if (!fmpq_equal(low_.get(), high_.get())) {
      // Both ends are holes: a point before the next hole.
      const RealAlgebraic* next = &high;
      for (const Root& r : holes_) {
        if (study::Compare(low, r.x) < 0 && study::Compare(r.x, *next) < 0) next = &r.x;
      }
      Fmpq between;
      RationalBetween(between.get(), low, *next);
      x.emplace(between.get());
    }
    if (!x) {
      s.inf = {"+inf", "-"};
      s.sup = {"-inf", "-"};
      return;
    }
    s.inf = s.sup = {s.constant, Text(*x)};
  }

  bool positions_;
  FmpzPoly num_, den_, divisor_, n_, d_;
  Fmpq low_, high_;
  std::vector<Factor> n_factors_, d_factors_, g_factors_, w_factors_;
  std::vector<Root> n_roots_, d_roots_, holes_, w_roots_, breaks_;
  std::vector<int> signs_;
};

// Num or Den as an integer polynomial times the same positive constant for both.
void Polynomials(fmpz_poly_t num, fmpz_poly_t den, const std::array<Real, 8>& c) {
  FmpqPoly n, d;
  Fmpq q;
  for (int i = 0; i < 4; ++i) {
    study::ExactRational(q.get(), c[static_cast<std::size_t>(i)]);
    fmpq_poly_set_coeff_fmpq(n.get(), 3 - i, q.get());
    study::ExactRational(q.get(), c[static_cast<std::size_t>(4 + i)]);
    fmpq_poly_set_coeff_fmpq(d.get(), 3 - i, q.get());
  }
  // n = nn/dn, d = nd/dd, so F = (nn·dd)/(nd·dn).
  fmpq_poly_get_numerator(num, n.get());
  fmpq_poly_get_numerator(den, d.get());
  fmpz_poly_scalar_mul_fmpz(num, num, fmpq_poly_denref(d.get()));
  fmpz_poly_scalar_mul_fmpz(den, den, fmpq_poly_denref(n.get()));
}

}  // namespace

FunctionStudy StudyInProcess(const std::array<Real, 8>& coefficients, Real a, Real b,
                             StudyPositions positions) {
  FmpzPoly num, den;
  Polynomials(num.get(), den.get(), coefficients);
  if (fmpz_poly_is_zero(den.get())) return {};
  Fmpq low, high;
  study::ExactRational(low.get(), a);
  study::ExactRational(high.get(), b);
  if (fmpq_cmp(low.get(), high.get()) > 0) fmpq_swap(low.get(), high.get());
  return Study(num.get(), den.get(), low.get(), high.get(), positions).Run();
}

}  // namespace grafici
