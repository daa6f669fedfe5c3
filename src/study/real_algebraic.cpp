// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/real_algebraic.h"

#include <arb_fmpz_poly.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "study/decimal_ten.h"
#include "study/exact_real.h"
#include "study/root_isolation.h"

namespace grafici::study {

// The real roots of one irreducible polynomial of degree >= 2, shared by
// the numbers that are its roots.
class RootTable {
 public:
  explicit RootTable(const fmpz_poly_t poly) : roots_(poly) { fmpz_poly_set(poly_.get(), poly); }

  static constexpr slong kStartBits = 64;

  const fmpz_poly_struct* Polynomial() const { return poly_.get(); }
  slong RealCount() const { return roots_.Count(); }
  void Enclose(arb_t out, slong index, slong prec) { roots_.Enclose(out, index, prec); }
  bool BracketMeets(slong index, const arb_t ball) const {
    return roots_.BracketMeets(index, ball);
  }
  int CompareWith(slong index, const fmpq_t q) const { return roots_.CompareWith(index, q); }

 private:
  FmpzPoly poly_;
  RootIsolation roots_;
};

namespace {

// Sets `out` to the exact value of the ball's lower (upper) end.
void LowerEnd(fmpq_t out, const arb_t ball) {
  Arf end;
  arb_get_lbound_arf(end.get(), ball, ARF_PREC_EXACT);
  arf_get_fmpq(out, end.get());
}
void UpperEnd(fmpq_t out, const arb_t ball) {
  Arf end;
  arb_get_ubound_arf(end.get(), ball, ARF_PREC_EXACT);
  arf_get_fmpq(out, end.get());
}

// The primitive polynomial with a positive leading coefficient, in place.
void Normalise(fmpz_poly_t p) {
  fmpz_poly_primitive_part(p, p);
  if (fmpz_sgn(fmpz_poly_lead(p)) < 0) fmpz_poly_neg(p, p);
}

// True when p, of degree >= 1, is certainly squarefree: it is so modulo a
// prime that does not divide its leading coefficient. False: not known.
bool SquarefreeModuloPrime(const fmpz_poly_t p) {
  constexpr mp_limb_t kPrime = 4611686018427388039ULL;  // the least prime above 2^62
  if (fmpz_fdiv_ui(fmpz_poly_lead(p), kPrime) == 0) return false;
  NmodPoly reduced(kPrime), slope(kPrime), common(kPrime);
  fmpz_poly_get_nmod_poly(reduced.get(), p);
  nmod_poly_derivative(slope.get(), reduced.get());
  nmod_poly_gcd(common.get(), reduced.get(), slope.get());
  return nmod_poly_degree(common.get()) == 0;
}

}  // namespace

RealAlgebraic::RealAlgebraic(const fmpq_t value) { fmpq_set(rational_.get(), value); }

RealAlgebraic::RealAlgebraic(std::shared_ptr<RootTable> table, slong index)
    : table_(std::move(table)), index_(index) {}

std::vector<RealAlgebraic> RealAlgebraic::RealRootsOf(const fmpz_poly_t irreducible) {
  std::vector<RealAlgebraic> roots;
  if (fmpz_poly_degree(irreducible) == 1) {
    Fmpq root;
    fmpq_set_fmpz_frac(root.get(), fmpz_poly_get_coeff_ptr(irreducible, 0),
                       fmpz_poly_get_coeff_ptr(irreducible, 1));
    fmpq_neg(root.get(), root.get());
    roots.emplace_back(root.get());
    return roots;
  }
  auto table = std::make_shared<RootTable>(irreducible);
  for (slong i = 0; i < table->RealCount(); ++i) roots.push_back(RealAlgebraic(table, i));
  return roots;
}

void RealAlgebraic::Enclose(arb_t out, slong prec) const {
  if (IsRational()) {
    arb_set_fmpq(out, rational_.get(), prec);
    return;
  }
  table_->Enclose(out, index_, prec);
  if (!has_r_) return;
  // num(root) / den(root): the root to more bits than asked, as they may lose some.
  const slong more = 2 * prec;
  Arb root, below;
  table_->Enclose(root.get(), index_, more);
  FmpzPoly integral;
  fmpq_poly_get_numerator(integral.get(), r_num_.get());
  arb_fmpz_poly_evaluate_arb(out, integral.get(), root.get(), more);
  arb_div_fmpz(out, out, fmpq_poly_denref(r_num_.get()), more);
  fmpq_poly_get_numerator(integral.get(), r_den_.get());
  arb_fmpz_poly_evaluate_arb(below.get(), integral.get(), root.get(), more);
  arb_div_fmpz(below.get(), below.get(), fmpq_poly_denref(r_den_.get()), more);
  arb_div(out, out, below.get(), more);
}

int Compare(const RealAlgebraic& a, const RealAlgebraic& b) {
  // Balls that stay together this long may hold equal numbers: then the names decide.
  constexpr slong kNameBits = 256;
  // A value r(root) is irrational (ValueOf keeps rational values rational),
  // so it never equals a rational: finer balls always part them, and cost
  // far less than a name, whose polynomial has coefficients several times
  // the size of the root's (a value at an extremum beside an end's value,
  // the two equal to thousands of bits).
  const bool may_be_equal = !(a.IsRational() && b.has_r_) && !(b.IsRational() && a.has_r_);
  Arb x, y;
  for (slong prec = RootTable::kStartBits;; prec *= 2) {
    if ((prec >= kNameBits && may_be_equal) || !(a.has_r_ || b.has_r_)) {
      a.Name();
      b.Name();
      if (a.IsRational() && b.IsRational()) return fmpq_cmp(a.Rational(), b.Rational());
      // A root and a rational: by the root's bracket and a sign, exactly.
      if (b.IsRational()) return a.table_->CompareWith(a.index_, b.Rational());
      if (a.IsRational()) return -b.table_->CompareWith(b.index_, a.Rational());
      if (!a.IsRational() && !b.IsRational() &&
          fmpz_poly_equal(a.table_->Polynomial(), b.table_->Polynomial())) {
        return a.index_ < b.index_ ? -1 : a.index_ > b.index_ ? 1 : 0;
      }
    }
    // Different names: different numbers, so enough bits part their balls.
    a.Enclose(x.get(), prec);
    b.Enclose(y.get(), prec);
    if (arb_lt(x.get(), y.get())) return -1;
    if (arb_gt(x.get(), y.get())) return 1;
  }
}

int RealAlgebraic::Sign() const {
  if (IsRational()) return fmpq_sgn(Rational());
  Fmpq zero;
  return Compare(*this, RealAlgebraic(zero.get()));
}

std::string RealAlgebraic::Format() const {
  if (IsRational()) return FormatTenDigits(Rational());
  Arb ball;
  Fmpq low, high;
  for (slong prec = RootTable::kStartBits;; prec *= 2) {
    Enclose(ball.get(), prec);
    if (!arb_is_finite(ball.get())) continue;  // a value whose denominator's ball holds 0
    LowerEnd(low.get(), ball.get());
    UpperEnd(high.get(), ball.get());
    // Rounding to ten digits is monotonic: equal ends decide every value between.
    std::string text = FormatTenDigits(low.get());
    if (text == FormatTenDigits(high.get())) return text;
  }
}

Real RealAlgebraic::Nearest() const {
  Arb ball;
  Arf low, high;
  for (slong prec = RootTable::kStartBits + 32;; prec *= 2) {
    Enclose(ball.get(), prec);
    if (!arb_is_finite(ball.get())) continue;  // a value whose denominator's ball holds 0
    arb_get_lbound_arf(low.get(), ball.get(), ARF_PREC_EXACT);
    arb_get_ubound_arf(high.get(), ball.get(), ARF_PREC_EXACT);
    if (const std::optional<Real> value = NearestReal(low.get(), high.get())) return *value;
  }
}

RealAlgebraic RealAlgebraic::ValueOf(const fmpz_poly_t num, const fmpz_poly_t den) const {
  Name();  // a value of a value is taken at its own root
  if (IsRational()) {
    Fmpq n, d;
    fmpz_poly_evaluate_fmpq(n.get(), num, Rational());
    fmpz_poly_evaluate_fmpq(d.get(), den, Rational());
    fmpq_div(n.get(), n.get(), d.get());
    return RealAlgebraic(n.get());
  }
  // In Q[x]/(m), m this number's irreducible polynomial, the value is
  // num/den with both reduced mod m; {1, x, …} is a basis, so it is a
  // rational c exactly when num ≡ c · den.
  FmpqPoly m, n, d;
  fmpq_poly_set_fmpz_poly(m.get(), table_->Polynomial());
  fmpq_poly_set_fmpz_poly(n.get(), num);
  fmpq_poly_set_fmpz_poly(d.get(), den);
  fmpq_poly_rem(n.get(), n.get(), m.get());
  fmpq_poly_rem(d.get(), d.get(), m.get());  // not 0: m does not divide den
  Fmpq c;
  const slong top = fmpq_poly_degree(d.get());
  if (fmpq_poly_degree(n.get()) == top) {
    Fmpq lead_n, lead_d;
    fmpq_poly_get_coeff_fmpq(lead_n.get(), n.get(), top);
    fmpq_poly_get_coeff_fmpq(lead_d.get(), d.get(), top);
    fmpq_div(c.get(), lead_n.get(), lead_d.get());
    FmpqPoly scaled;
    fmpq_poly_scalar_mul_fmpq(scaled.get(), d.get(), c.get());
    if (fmpq_poly_equal(scaled.get(), n.get())) return RealAlgebraic(c.get());
  } else if (fmpq_poly_is_zero(n.get())) {
    return RealAlgebraic(c.get());
  }
  RealAlgebraic value(table_, index_);
  value.has_r_ = true;
  value.r_num_ = std::move(n);
  value.r_den_ = std::move(d);
  return value;
}

void RealAlgebraic::Name() const {
  if (!has_r_) return;
  // With the value n(x)/d(x) in integers, Res_x(m(x), y·d(x) − n(x)) is a
  // constant times the product of y − n(x')/d(x') over the roots x' of m:
  // a power of the value's irreducible polynomial. A polynomial in y of
  // degree deg m, it is found from its values at y = 0, 1, …, deg m.
  FmpzPoly n, d, m, at;
  fmpq_poly_get_numerator(n.get(), r_num_.get());
  fmpz_poly_scalar_mul_fmpz(n.get(), n.get(), fmpq_poly_denref(r_den_.get()));
  fmpq_poly_get_numerator(d.get(), r_den_.get());
  fmpz_poly_scalar_mul_fmpz(d.get(), d.get(), fmpq_poly_denref(r_num_.get()));
  fmpz_poly_set(m.get(), table_->Polynomial());
  const slong points = fmpz_poly_degree(m.get()) + 1;
  FmpzVec ys(points), values(points);
  // Res(m, g) = lead(m)^deg g · ∏ g(x'): where y·d − n drops below its
  // usual degree, the lost powers of lead(m) are put back.
  const slong degree = std::max(fmpz_poly_degree(n.get()), fmpz_poly_degree(d.get()));
  Fmpz lost;
  for (slong j = 0; j < points; ++j) {
    fmpz_set_si(ys.get() + j, j);
    fmpz_poly_scalar_mul_si(at.get(), d.get(), j);
    fmpz_poly_sub(at.get(), at.get(), n.get());
    fmpz_poly_resultant(values.get() + j, m.get(), at.get());
    fmpz_pow_ui(lost.get(), fmpz_poly_lead(m.get()),
                static_cast<ulong>(degree - fmpz_poly_degree(at.get())));
    fmpz_mul(values.get() + j, values.get() + j, lost.get());
  }
  FmpzPoly q;
  fmpz_poly_interpolate_fmpz_vec(q.get(), ys.get(), values.get(), points);
  // q is a constant times p^k, p irreducible: its squarefree part is p.
  // Squarefree modulo a prime not dividing its lead, q is p itself;
  // otherwise one gcd removes the repeated factor (factoring huge
  // coefficients would cost far more).
  Normalise(q.get());
  if (!SquarefreeModuloPrime(q.get())) {
    FmpzPoly slope, repeated;
    fmpz_poly_derivative(slope.get(), q.get());
    fmpz_poly_gcd(repeated.get(), q.get(), slope.get());
    fmpz_poly_div(q.get(), q.get(), repeated.get());
    Normalise(q.get());
  }
  std::vector<RealAlgebraic> candidates = RealRootsOf(q.get());
  // Which of them: the one whose isolating bracket alone meets the value's
  // ball (q has degree 2 or more: ValueOf keeps rational values rational).
  // A bracket holds its root from the start, so only the value is refined,
  // never the candidates, whose huge coefficients make refinement costly.
  const RealAlgebraic* found = candidates.size() == 1 ? &candidates.front() : nullptr;
  Arb value;
  for (slong prec = RootTable::kStartBits; found == nullptr; prec *= 2) {
    Enclose(value.get(), prec);
    int meeting = 0;
    for (const RealAlgebraic& c : candidates) {
      if (c.table_->BracketMeets(c.index_, value.get())) {
        found = &c;
        ++meeting;
      }
    }
    if (meeting != 1) found = nullptr;
  }
  table_ = found->table_;
  index_ = found->index_;
  has_r_ = false;
}

bool RealAlgebraic::SmallPolynomial(fmpz_poly_t out, slong max_degree, slong max_bits) const {
  const auto small = [max_bits](const fmpz_poly_t p) {
    return std::abs(fmpz_poly_max_bits(p)) <= max_bits;
  };
  const auto small_q = [max_bits](const fmpq_poly_t p) {
    return std::abs(_fmpz_vec_max_bits(fmpq_poly_numref(p), fmpq_poly_length(p))) <= max_bits &&
           fmpz_bits(fmpq_poly_denref(p)) <= static_cast<flint_bitcnt_t>(max_bits);
  };
  if (IsRational()) {
    Fmpz minus;
    fmpz_neg(minus.get(), fmpq_numref(Rational()));
    fmpz_poly_zero(out);
    fmpz_poly_set_coeff_fmpz(out, 1, fmpq_denref(Rational()));
    fmpz_poly_set_coeff_fmpz(out, 0, minus.get());
    return small(out);
  }
  const fmpz_poly_struct* root = table_->Polynomial();
  if (fmpz_poly_degree(root) > max_degree || !small(root)) return false;
  if (has_r_ && !(small_q(r_num_.get()) && small_q(r_den_.get()))) return false;
  Name();
  fmpz_poly_set(out, table_->Polynomial());
  return small(out);
}

void RationalBetween(fmpq_t out, const RealAlgebraic& a, const RealAlgebraic& b) {
  Arb x, y;
  Fmpq high_a, low_b;
  for (slong prec = RootTable::kStartBits;; prec *= 2) {
    a.Enclose(x.get(), prec);
    b.Enclose(y.get(), prec);
    if (!arb_lt(x.get(), y.get())) continue;
    UpperEnd(high_a.get(), x.get());
    LowerEnd(low_b.get(), y.get());
    fmpq_add(out, high_a.get(), low_b.get());
    fmpq_div_2exp(out, out, 1);
    return;
  }
}

}  // namespace grafici::study
