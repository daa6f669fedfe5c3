// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/formulas.h"

#include <flint/flint.h>
#include <flint/fmpq.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "study/factors.h"
#include "study/flint_types.h"
#include "study/polynomial_text.h"

namespace grafici::study {
namespace {

// A formula's text, and whether it is a sum (so that it needs parentheses
// before a division).
struct Written {
  std::string text;
  bool sum;
};

// p to the power, as a factor of a product: in parentheses when p has more
// than one term.
std::string Power(const fmpz_poly_t p, slong power) {
  std::string text = PolynomialText(p);
  if (TermCount(p) > 1) text = '(' + text + ')';
  if (power > 1) text += '^' + std::to_string(power);
  return text;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += '*';
    out += part;
  }
  return out;
}

// The lowest power of x in p (not zero).
slong PowerOfX(const fmpz_poly_t p) {
  slong k = 0;
  while (fmpz_is_zero(fmpz_poly_get_coeff_ptr(p, k))) ++k;
  return k;
}

// An irreducible factor of a numerator and its power there.
struct FactorPower {
  const fmpz_poly_struct* poly;
  slong power;
};

// The numerator of F′ or F″ as a person writes it. With one term, as it is
// ("-1", "6*x"). Else its integer content c (with the leading coefficient's
// sign) and power x^k are pulled out in front of the rest R when there is
// something to pull (|c| > 1 or k > 0): "2*x*(x^2 + 12)", "3*(x^2 - 1)";
// and R is split into its irreducible factors over the integers when that
// text is strictly shorter, counting the parentheses a sum takes over a
// denominator ("(x - 1)^2*(x + 2)^2" rather than "(x^4 + 2*x^3 - 3*x^2 -
// 4*x + 4)"; "x^3 - 3*x + 2" stays), never when R is irreducible.
// `factors`: R's irreducible factors and their powers.
Written NumeratorText(const fmpz_poly_t p, std::vector<FactorPower> factors,
                      bool over_denominator) {
  if (TermCount(p) <= 1) return {PolynomialText(p), false};
  Fmpz content;
  fmpz_poly_content(content.get(), p);
  if (fmpz_sgn(fmpz_poly_lead(p)) < 0) fmpz_neg(content.get(), content.get());
  const slong k = PowerOfX(p);
  FmpzPoly rest;
  fmpz_poly_shift_right(rest.get(), p, k);
  fmpz_poly_scalar_divexact_fmpz(rest.get(), rest.get(), content.get());
  const bool pulled = k > 0 || !fmpz_is_pm1(content.get());
  std::string prefix;
  if (fmpz_equal_si(content.get(), -1)) {
    prefix = "-";
  } else if (!fmpz_is_one(content.get())) {
    prefix = IntegerText(content.get()) + '*';
  }
  if (k > 0) prefix += (k == 1 ? std::string("x") : "x^" + std::to_string(k)) + '*';
  Written best =
      pulled ? Written{prefix + Power(rest.get(), 1), false} : Written{PolynomialText(p), true};
  if (factors.size() == 1 && factors.front().power == 1) return best;
  std::stable_sort(factors.begin(), factors.end(), [](const FactorPower& a, const FactorPower& b) {
    return fmpz_poly_degree(a.poly) < fmpz_poly_degree(b.poly);
  });
  std::vector<std::string> parts;
  for (const FactorPower& f : factors) parts.push_back(Power(f.poly, f.power));
  std::string factored = prefix + Joined(parts);
  const std::size_t length = best.text.size() + (best.sum && over_denominator ? 2 : 0);
  if (factored.size() < length) best = {std::move(factored), false};
  return best;
}

// top over the product of `bottom`'s parts (none: top alone).
std::string Fraction(const Written& top, const std::vector<std::string>& bottom) {
  if (bottom.empty()) return top.text;
  std::string out = top.sum ? '(' + top.text + ')' : top.text;
  const std::string below = Joined(bottom);
  return out + '/' + (bottom.size() > 1 ? '(' + below + ')' : below);
}

// The denominator of the derivative of this order in lowest terms: each
// irreducible factor of D to its multiplicity plus `order` (a pole of order
// e of F is one of order e + 1 of F′), those of one power multiplied
// together so that x² − 4 gives (x^2 - 4)^2 rather than (x - 2)^2*(x + 2)^2;
// highest power first.
std::vector<std::string> DenominatorPowers(const std::vector<Factor>& factors, slong order) {
  std::map<slong, FmpzPoly, std::greater<>> by_power;
  for (const Factor& f : factors) {
    auto [group, made] = by_power.try_emplace(f.multiplicity + order);
    if (made) fmpz_poly_one(group->second.get());
    fmpz_poly_mul(group->second.get(), group->second.get(), f.poly.get());
  }
  std::vector<std::string> parts;
  for (const auto& [exponent, group] : by_power) parts.push_back(Power(group.get(), exponent));
  return parts;
}

// How many times f divides the product of D's factors to their
// multiplicity less one, `order` times over: what numerator/D^(order + 1)
// loses in lowest terms (at a pole of order e, F′'s numerator w vanishes
// to order e − 1 and F″'s to 2e − 2).
slong CancelledPower(const fmpz_poly_t f, const std::vector<Factor>& d_factors, slong order) {
  for (const Factor& d : d_factors) {
    if (fmpz_poly_equal(d.poly.get(), f)) return (d.multiplicity - 1) * order;
  }
  return 0;
}

// numerator / D^(order + 1) in lowest terms (F′ for order 1, F″ for 2),
// from the factors found for numerator and D, so none is factored again.
// Its integer numerator and denominator are written: a rational factor p/q
// goes as p into the numerator and q in front of the denominator's powers
// ("-1/(2*(x + 1)^2)", "3*x^2/2"), so every coefficient is an integer.
std::string DerivativeText(const fmpz_poly_t numerator, const std::vector<Factor>& factors,
                           const fmpz_poly_t d, const std::vector<Factor>& d_factors, slong order) {
  if (fmpz_poly_is_zero(numerator)) return "0";
  FmpzPoly top, power;
  fmpz_poly_set(top.get(), numerator);
  std::vector<FactorPower> kept;
  for (const Factor& f : factors) {
    const slong cancelled = CancelledPower(f.poly.get(), d_factors, order);
    if (cancelled > 0) {
      fmpz_poly_pow(power.get(), f.poly.get(), static_cast<ulong>(cancelled));
      fmpz_poly_div(top.get(), top.get(), power.get());  // exact: a primitive factor
    }
    // x is pulled out of the numerator by NumeratorText.
    const bool is_x = fmpz_poly_length(f.poly.get()) == 2 &&
                      fmpz_is_zero(fmpz_poly_get_coeff_ptr(f.poly.get(), 0));
    if (f.multiplicity > cancelled && !is_x) {
      kept.push_back({f.poly.get(), f.multiplicity - cancelled});
    }
  }
  // D's content c, with the sign of its leading coefficient, is c^(order + 1)
  // in the denominator, less what the numerator's content shares with it.
  Fmpz below, shared, content;
  fmpz_poly_content(below.get(), d);
  if (fmpz_sgn(fmpz_poly_lead(d)) < 0) fmpz_neg(below.get(), below.get());
  fmpz_pow_ui(below.get(), below.get(), static_cast<ulong>(order + 1));
  fmpz_poly_content(content.get(), top.get());
  fmpz_gcd(shared.get(), content.get(), below.get());
  if (fmpz_sgn(below.get()) < 0) fmpz_neg(shared.get(), shared.get());
  fmpz_poly_scalar_divexact_fmpz(top.get(), top.get(), shared.get());
  fmpz_divexact(below.get(), below.get(), shared.get());
  std::vector<std::string> parts = DenominatorPowers(d_factors, order);
  if (!fmpz_is_one(below.get())) parts.insert(parts.begin(), IntegerText(below.get()));
  return Fraction(NumeratorText(top.get(), std::move(kept), !parts.empty()), parts);
}

// The reduced N/D, expanded, D with a positive leading coefficient.
std::string FunctionText(const ReducedFunction& f) {
  FmpzPoly n, d;
  fmpz_poly_set(n.get(), f.n.get());
  fmpz_poly_set(d.get(), f.d.get());
  if (fmpz_sgn(fmpz_poly_lead(d.get())) < 0) {
    fmpz_poly_neg(n.get(), n.get());
    fmpz_poly_neg(d.get(), d.get());
  }
  const Written top{PolynomialText(n.get()), TermCount(n.get()) > 1};
  if (fmpz_poly_is_one(d.get())) return top.text;
  // A lone term with a coefficient is a product: 1/(2*x), not 1/2*x.
  const bool product = fmpz_poly_degree(d.get()) > 0 && !fmpz_is_one(fmpz_poly_lead(d.get()));
  const std::string bottom = TermCount(d.get()) > 1 || product ? '(' + PolynomialText(d.get()) + ')'
                                                               : PolynomialText(d.get());
  return Fraction(top, {bottom});
}

std::string CancelledText(const ReducedFunction& f) {
  if (fmpz_poly_degree(f.divisor.get()) < 1) return {};
  FmpzPoly primitive;
  fmpz_poly_primitive_part(primitive.get(), f.divisor.get());
  return PolynomialText(primitive.get());
}

}  // namespace

void WriteFormulas(FunctionStudy& s, const ReducedFunction& f, const RootsOfNAndD& roots,
                   const fmpz_poly_t w, const fmpz_poly_t v, const CriticalPoints& critical) {
  s.function = FunctionText(f);
  s.derivative = DerivativeText(w, critical.w_factors, f.d.get(), roots.d_factors, 1);
  s.second_derivative = DerivativeText(v, critical.v_factors, f.d.get(), roots.d_factors, 2);
  s.cancelled = CancelledText(f);
}

void WriteConstantFormula(FunctionStudy& s, const ReducedFunction& f) {
  Fmpz n0, d0;
  fmpz_poly_get_coeff_fmpz(n0.get(), f.n.get(), 0);
  fmpz_poly_get_coeff_fmpz(d0.get(), f.d.get(), 0);
  Fmpq value;
  fmpq_set_fmpz_frac(value.get(), n0.get(), d0.get());
  const std::unique_ptr<char, decltype(&flint_free)> text(fmpq_get_str(nullptr, 10, value.get()),
                                                          &flint_free);
  s.function = text.get();
  s.cancelled = CancelledText(f);
}

}  // namespace grafici::study
