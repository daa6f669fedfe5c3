// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/radical_form.h"

#include <flint/fmpq_poly.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "study/flint_types.h"

namespace grafici::study {
namespace {

// Polynomials with larger coefficients are not given forms: a form of
// theirs would be far longer than kLongestForm.
constexpr slong kFormBits = 256;
// Balls finer than this that still cannot tell x's form from another
// conjugate's: no form (never seen; a bound on the time spent).
constexpr slong kFinestBits = 4096;
// Square and cube factors are looked for up to this prime; a larger one
// stays inside the root, which is still exact, only longer.
constexpr ulong kLargestTrialFactor = 1000;

struct Sum;

// k·sqrt(radicand), or k·cbrt(radicand) (the real cube root).
struct Term {
  Fmpq k;
  bool cube = false;
  std::shared_ptr<const Sum> radicand;
};

// constant + the terms.
struct Sum {
  Fmpq constant;
  std::vector<Term> terms;
};

std::string IntegerText(const fmpz_t n) {
  char* text = fmpz_get_str(nullptr, 10, n);
  std::string result(text);
  flint_free(text);
  return result;
}

// Splits w = outside^n · inside, taking out the n-th powers of small primes
// and a cofactor that is itself an n-th power.
void TakeOutPowers(fmpz_t outside, fmpz_t inside, const fmpz_t w, ulong n) {
  fmpz_one(outside);
  fmpz_set(inside, w);
  Fmpz power, quotient, remainder;
  for (ulong p = 2; p <= kLargestTrialFactor; ++p) {
    fmpz_set_ui(power.get(), p);
    fmpz_pow_ui(power.get(), power.get(), n);
    if (fmpz_cmpabs(power.get(), inside) > 0) break;
    for (;;) {
      fmpz_fdiv_qr(quotient.get(), remainder.get(), inside, power.get());
      if (!fmpz_is_zero(remainder.get())) break;
      fmpz_swap(inside, quotient.get());
      fmpz_mul_ui(outside, outside, p);
    }
  }
  Fmpz root;
  if (fmpz_sgn(inside) > 0 && fmpz_root(root.get(), inside, static_cast<slong>(n))) {
    fmpz_mul(outside, outside, root.get());
    fmpz_one(inside);
  }
}

// s += k·sqrt(r) (r > 0), or s += k·cbrt(r), with the root of an integer
// freed of its square (cube) factors: a rational when nothing is left.
void AddRoot(Sum& s, const fmpq_t k, const fmpq_t r, bool cube) {
  if (fmpq_is_zero(r)) return;
  // sqrt(u/v) = sqrt(u·v)/v and cbrt(u/v) = cbrt(u·v²)/v.
  Fmpz w, outside, inside;
  fmpz_mul(w.get(), fmpq_numref(r), fmpq_denref(r));
  if (cube) fmpz_mul(w.get(), w.get(), fmpq_denref(r));
  Fmpq c;
  fmpq_div_fmpz(c.get(), k, fmpq_denref(r));
  if (cube && fmpz_sgn(w.get()) < 0) {  // cbrt(−w) = −cbrt(w)
    fmpz_neg(w.get(), w.get());
    fmpq_neg(c.get(), c.get());
  }
  TakeOutPowers(outside.get(), inside.get(), w.get(), cube ? 3 : 2);
  fmpq_mul_fmpz(c.get(), c.get(), outside.get());
  if (fmpz_is_zero(fmpq_numref(c.get()))) return;
  if (fmpz_is_one(inside.get())) {
    fmpq_add(s.constant.get(), s.constant.get(), c.get());
    return;
  }
  auto radicand = std::make_shared<Sum>();
  fmpz_set(fmpq_numref(radicand->constant.get()), inside.get());  // its denominator is 1
  s.terms.push_back({std::move(c), cube, std::move(radicand)});
}

void AddRoot(Sum& s, long k, const fmpq_t r, bool cube) {
  Fmpq factor;
  fmpq_set_si(factor.get(), k, 1);
  AddRoot(s, factor.get(), r, cube);
}

// σ + sign·s.
Sum Shifted(const fmpq_t sigma, int sign, const Sum& s) {
  Sum result = s;
  if (sign < 0) {
    fmpq_neg(result.constant.get(), result.constant.get());
    for (Term& t : result.terms) fmpq_neg(t.k.get(), t.k.get());
  }
  fmpq_add(result.constant.get(), result.constant.get(), sigma);
  return result;
}

void Evaluate(arb_t out, const Sum& s, slong prec) {
  arb_set_fmpq(out, s.constant.get(), prec);
  Arb root;
  for (const Term& t : s.terms) {
    Evaluate(root.get(), *t.radicand, prec);
    if (!t.cube) {
      arb_sqrt(root.get(), root.get(), prec);  // not finite while the ball holds negatives
    } else if (arb_is_positive(root.get())) {
      arb_root_ui(root.get(), root.get(), 3, prec);
    } else if (arb_is_negative(root.get())) {
      arb_neg(root.get(), root.get());
      arb_root_ui(root.get(), root.get(), 3, prec);
      arb_neg(root.get(), root.get());
    } else {
      arb_indeterminate(root.get());
    }
    arb_mul_fmpz(root.get(), root.get(), fmpq_numref(t.k.get()), prec);
    arb_div_fmpz(root.get(), root.get(), fmpq_denref(t.k.get()), prec);
    arb_add(out, out, root.get(), prec);
  }
}

std::string Text(const Sum& s);

std::string RootText(const Term& t) {
  return (t.cube ? "cbrt(" : "sqrt(") + Text(*t.radicand) + ")";
}

// n·body ("-sqrt(3)", "2*cbrt(5)"), or n alone when there is no body.
std::string Signed(const fmpz_t n, const std::string& body) {
  if (body.empty()) return IntegerText(n);
  if (fmpz_is_one(n)) return body;
  if (fmpz_is_pm1(n)) return "-" + body;
  return IntegerText(n) + "*" + body;
}

// The parts joined by their signs, a positive one first when there is one
// ("sqrt(7)-sqrt(15)", "sqrt(2)-1"), the minus taken out when none is
// ("-(sqrt(15)+sqrt(7))"), as a person writes them.
std::string Joined(std::vector<std::string> parts) {
  const auto positive =
      std::find_if(parts.begin(), parts.end(), [](const std::string& p) { return p[0] != '-'; });
  if (positive == parts.end() && parts.size() > 1) {
    for (std::string& part : parts) part.erase(0, 1);
    return "-(" + Joined(std::move(parts)) + ")";
  }
  if (positive != parts.end()) std::rotate(parts.begin(), positive, positive + 1);
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty() && part.front() != '-') text += '+';
    text += part;
  }
  return text.empty() ? "0" : text;
}

// Each part with its own denominator: "1/3+cbrt(2)".
std::string TermByTerm(const Sum& s) {
  std::vector<std::string> parts;
  const auto add = [&parts](const fmpq_t k, const std::string& body) {
    std::string part = Signed(fmpq_numref(k), body);
    if (!fmpz_is_one(fmpq_denref(k))) part += "/" + IntegerText(fmpq_denref(k));
    parts.push_back(std::move(part));
  };
  if (!fmpq_is_zero(s.constant.get())) add(s.constant.get(), {});
  for (const Term& t : s.terms) add(t.k.get(), RootText(t));
  return Joined(parts);
}

// Over one denominator: "(sqrt(15)-sqrt(7))/2", "-cbrt(4)/2".
std::string OverCommonDenominator(const Sum& s) {
  Fmpz common, n;
  fmpz_set(common.get(), fmpq_denref(s.constant.get()));
  for (const Term& t : s.terms) fmpz_lcm(common.get(), common.get(), fmpq_denref(t.k.get()));
  std::vector<std::string> parts;
  const auto add = [&](const fmpq_t k, const std::string& body) {
    fmpz_divexact(n.get(), common.get(), fmpq_denref(k));
    fmpz_mul(n.get(), n.get(), fmpq_numref(k));
    parts.push_back(Signed(n.get(), body));
  };
  if (!fmpq_is_zero(s.constant.get())) add(s.constant.get(), {});
  for (const Term& t : s.terms) add(t.k.get(), RootText(t));
  const std::string joined = Joined(parts);
  if (fmpz_is_one(common.get())) return joined;
  const std::string under = "/" + IntegerText(common.get());
  // One part, or −(…) already in parentheses: "-cbrt(4)/2", "-(sqrt(15)+sqrt(7))/2".
  const bool whole = parts.size() == 1 || joined.starts_with("-(");
  return whole ? joined + under : "(" + joined + ")" + under;
}

// The shorter of the two ways of writing s.
std::string Text(const Sum& s) {
  std::string common = OverCommonDenominator(s), separate = TermByTerm(s);
  return separate.size() < common.size() ? separate : common;
}

Fmpq Coefficient(const fmpq_poly_t p, slong i) {
  Fmpq c;
  fmpq_poly_get_coeff_fmpq(c.get(), p, i);
  return c;
}

// The monic p(t + σ), σ = −(the coefficient next to the leading one)/(degree ·
// leading coefficient): it has no term of the degree next to the leading one.
FmpqPoly Depressed(Fmpq& sigma, const fmpz_poly_t p) {
  const slong degree = fmpz_poly_degree(p);
  fmpq_set_fmpz_frac(sigma.get(), fmpz_poly_get_coeff_ptr(p, degree - 1),
                     fmpz_poly_get_coeff_ptr(p, degree));
  Fmpz times;
  fmpz_set_si(times.get(), -degree);
  fmpq_div_fmpz(sigma.get(), sigma.get(), times.get());
  FmpqPoly q, shift;
  fmpq_poly_set_fmpz_poly(q.get(), p);
  fmpq_poly_set_coeff_fmpq(shift.get(), 0, sigma.get());
  fmpq_poly_set_coeff_si(shift.get(), 1, 1);
  fmpq_poly_compose(q.get(), q.get(), shift.get());
  fmpq_poly_make_monic(q.get(), q.get());
  return q;
}

// Both roots of a x² + b x + c (a ≠ 0), when real.
std::vector<Sum> QuadraticRoots(const fmpq_t a, const fmpq_t b, const fmpq_t c) {
  Fmpq discriminant, product, half, k;
  fmpq_mul(discriminant.get(), b, b);
  fmpq_mul(product.get(), a, c);
  fmpq_mul_2exp(product.get(), product.get(), 2);
  fmpq_sub(discriminant.get(), discriminant.get(), product.get());
  if (fmpq_sgn(discriminant.get()) < 0) return {};
  fmpq_mul_2exp(half.get(), a, 1);
  fmpq_inv(half.get(), half.get());  // 1/(2a)
  std::vector<Sum> roots(2);
  for (std::size_t i = 0; i < 2; ++i) {
    fmpq_mul(roots[i].constant.get(), b, half.get());
    fmpq_neg(roots[i].constant.get(), roots[i].constant.get());
    fmpq_set(k.get(), half.get());
    if (i == 1) fmpq_neg(k.get(), k.get());
    AddRoot(roots[i], k.get(), discriminant.get(), false);
  }
  return roots;
}

std::vector<Sum> OfQuadratic(const fmpz_poly_t p) {
  FmpqPoly q;
  fmpq_poly_set_fmpz_poly(q.get(), p);
  return QuadraticRoots(Coefficient(q.get(), 2).get(), Coefficient(q.get(), 1).get(),
                        Coefficient(q.get(), 0).get());
}

// The one real root of t³ + p·t + q, when it has one, is
// cbrt(−q/2 + sqrt(Δ)) + cbrt(−q/2 − sqrt(Δ)) with Δ = q²/4 + p³/27 > 0:
// the real cube roots' product is cbrt(−p³/27) = −p/3, as Cardano's needs.
std::vector<Sum> OfCubic(const fmpz_poly_t polynomial) {
  Fmpq sigma;
  const FmpqPoly depressed = Depressed(sigma, polynomial);
  const Fmpq p = Coefficient(depressed.get(), 1), q = Coefficient(depressed.get(), 0);
  Fmpq minus_half_q, delta, cube, one;
  fmpq_div_2exp(minus_half_q.get(), q.get(), 1);
  fmpq_neg(minus_half_q.get(), minus_half_q.get());
  fmpq_one(one.get());
  Sum t;
  if (fmpq_is_zero(p.get())) {
    fmpq_mul_2exp(cube.get(), minus_half_q.get(), 1);  // −q
    AddRoot(t, 1, cube.get(), true);
    return {Shifted(sigma.get(), 1, t)};
  }
  fmpq_mul(delta.get(), minus_half_q.get(), minus_half_q.get());
  fmpq_mul(cube.get(), p.get(), p.get());
  fmpq_mul(cube.get(), cube.get(), p.get());
  Fmpz twenty_seven;
  fmpz_set_ui(twenty_seven.get(), 27);
  fmpq_div_fmpz(cube.get(), cube.get(), twenty_seven.get());
  fmpq_add(delta.get(), delta.get(), cube.get());
  if (fmpq_sgn(delta.get()) <= 0) return {};  // three real roots: none without i
  for (const long sign : {1L, -1L}) {
    Sum u;
    fmpq_set(u.constant.get(), minus_half_q.get());
    AddRoot(u, sign, delta.get(), false);
    if (u.terms.empty()) {
      AddRoot(t, 1, u.constant.get(), true);
    } else {
      t.terms.push_back({one, true, std::make_shared<Sum>(std::move(u))});
    }
  }
  return {Shifted(sigma.get(), 1, t)};
}

// The sign of y = a + k·sqrt(m), exactly (y has at most one term, whose
// radicand is an integer m).
int SignOf(const Sum& y) {
  const int a = fmpq_sgn(y.constant.get());
  if (y.terms.empty()) return a;
  const int k = fmpq_sgn(y.terms[0].k.get());
  if (a * k >= 0) return a + k > 0 ? 1 : -1;
  Fmpq norm, square;
  fmpq_mul(norm.get(), y.constant.get(), y.constant.get());  // a² − k²·m
  fmpq_mul(square.get(), y.terms[0].k.get(), y.terms[0].k.get());
  fmpq_mul(square.get(), square.get(), y.terms[0].radicand->constant.get());
  fmpq_sub(norm.get(), norm.get(), square.get());
  return fmpq_sgn(norm.get()) > 0 ? a : k;
}

// sqrt(y) for y > 0 as above. When a² − k²·m is a rational square c²,
// sqrt(a + k·sqrt(m)) = sqrt((a + c)/2) ± sqrt((a − c)/2), ± the sign of k.
Sum SquareRoot(const Sum& y) {
  Sum r;
  if (y.terms.empty()) {
    AddRoot(r, 1, y.constant.get(), false);
    return r;
  }
  const Term& term = y.terms[0];
  Fmpq norm, c, half;
  fmpq_mul(norm.get(), term.k.get(), term.k.get());
  fmpq_mul(norm.get(), norm.get(), term.radicand->constant.get());
  fmpq_submul(norm.get(), y.constant.get(), y.constant.get());
  fmpq_neg(norm.get(), norm.get());
  if (fmpq_sgn(norm.get()) > 0 && fmpz_is_square(fmpq_numref(norm.get())) &&
      fmpz_is_square(fmpq_denref(norm.get()))) {
    fmpz_sqrt(fmpq_numref(c.get()), fmpq_numref(norm.get()));
    fmpz_sqrt(fmpq_denref(c.get()), fmpq_denref(norm.get()));
    for (const long sign : {1L, -1L}) {
      fmpq_set(half.get(), c.get());
      if (sign < 0) fmpq_neg(half.get(), half.get());
      fmpq_add(half.get(), half.get(), y.constant.get());
      fmpq_div_2exp(half.get(), half.get(), 1);
      AddRoot(r, sign > 0 ? 1 : fmpq_sgn(term.k.get()), half.get(), false);
    }
    return r;
  }
  Fmpq one;
  fmpq_one(one.get());
  r.terms.push_back({one, false, std::make_shared<Sum>(y)});
  return r;
}

// The real roots of t⁴ + b·t² + c, t = x − σ, are ±sqrt(y) for the
// positive roots y of y² + b·y + c.
std::vector<Sum> OfQuartic(const fmpz_poly_t polynomial) {
  Fmpq sigma, one;
  const FmpqPoly depressed = Depressed(sigma, polynomial);
  if (!fmpq_is_zero(Coefficient(depressed.get(), 1).get())) return {};
  fmpq_one(one.get());
  std::vector<Sum> roots;
  for (const Sum& y : QuadraticRoots(one.get(), Coefficient(depressed.get(), 2).get(),
                                     Coefficient(depressed.get(), 0).get())) {
    if (SignOf(y) <= 0) continue;
    const Sum r = SquareRoot(y);
    roots.push_back(Shifted(sigma.get(), 1, r));
    roots.push_back(Shifted(sigma.get(), -1, r));
  }
  return roots;
}

// Forms that hold every real root of the irreducible p, or none.
std::vector<Sum> Candidates(const fmpz_poly_t p) {
  switch (fmpz_poly_degree(p)) {
    case 2:
      return OfQuadratic(p);
    case 3:
      return OfCubic(p);
    case 4:
      return OfQuartic(p);
    default:
      return {};
  }
}

std::string RationalForm(const fmpq_t q) {
  // sizeinbase may count one digit more: a first, cheap, bound.
  if (fmpz_sizeinbase(fmpq_numref(q), 10) + fmpz_sizeinbase(fmpq_denref(q), 10) >
      kLongestForm + 1) {
    return {};
  }
  char* text = fmpq_get_str(nullptr, 10, q);
  std::string form(text);
  flint_free(text);
  return form.size() <= kLongestForm ? form : std::string();
}

}  // namespace

std::string RadicalForm(const RealAlgebraic& x) {
  if (x.IsRational()) return RationalForm(x.Rational());
  FmpzPoly p;
  if (!x.SmallPolynomial(p.get(), 4, kFormBits)) return {};
  const std::vector<Sum> candidates = Candidates(p.get());
  std::vector<std::string> texts;
  bool any_short = false;
  for (const Sum& c : candidates) {
    texts.push_back(Text(c));
    any_short = any_short || texts.back().size() <= kLongestForm;
  }
  if (!any_short) return {};
  Arb ball, value;
  for (slong prec = 64; prec <= kFinestBits; prec *= 2) {
    x.Enclose(ball.get(), prec);
    std::size_t found = 0;
    int meeting = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      Evaluate(value.get(), candidates[i], prec + 16);
      if (!arb_is_finite(value.get()) || arb_overlaps(ball.get(), value.get())) {
        found = i;
        ++meeting;
      }
    }
    if (meeting == 1) return texts[found].size() <= kLongestForm ? texts[found] : std::string();
  }
  return {};
}

}  // namespace grafici::study
