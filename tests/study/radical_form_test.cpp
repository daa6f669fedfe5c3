// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exact forms of real roots of integer polynomials, against forms known by
// hand.
#include "study/radical_form.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "study/flint_types.h"
#include "support/case_name.h"

namespace grafici::study {
namespace {

struct FormCase {
  const char* name;
  friend void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }
  // The irreducible polynomial's coefficients, the constant first, as
  // decimal integers; the rank of the root among its real roots, ascending.
  std::vector<const char*> polynomial;
  long rank;
  const char* form;  // "" for none
};

const FormCase kCases[] = {
    {"square_root", {"-3", "0", "1"}, 1, "sqrt(3)"},
    {"minus_square_root", {"-3", "0", "1"}, 0, "-sqrt(3)"},
    {"one_plus_root_two", {"-1", "-2", "1"}, 1, "1+sqrt(2)"},
    {"one_minus_root_two", {"-1", "-2", "1"}, 0, "1-sqrt(2)"},
    {"denominator_rationalised", {"-1", "0", "3"}, 0, "-sqrt(3)/3"},
    {"square_factor_taken_out", {"-12", "0", "1"}, 1, "2*sqrt(3)"},
    {"golden_ratio", {"-1", "-1", "1"}, 1, "(1+sqrt(5))/2"},
    {"denested", {"4", "0", "-11", "0", "1"}, 2, "(sqrt(15)-sqrt(7))/2"},
    {"denested_largest", {"4", "0", "-11", "0", "1"}, 3, "(sqrt(15)+sqrt(7))/2"},
    {"denested_negative", {"4", "0", "-11", "0", "1"}, 1, "(sqrt(7)-sqrt(15))/2"},
    {"denested_smallest", {"4", "0", "-11", "0", "1"}, 0, "-(sqrt(15)+sqrt(7))/2"},
    {"minus_sum_of_roots", {"1", "0", "-10", "0", "1"}, 0, "-(sqrt(3)+sqrt(2))"},
    {"sum_of_roots", {"1", "0", "-10", "0", "1"}, 3, "sqrt(3)+sqrt(2)"},
    // (x − 1)⁴ − 10(x − 1)² + 1: the same, shifted.
    {"shifted_sum_of_roots", {"-8", "16", "-4", "-4", "1"}, 3, "1+sqrt(3)+sqrt(2)"},
    // y² − 2y − 1 has roots 1 ± √2 of product −1: nothing to denest.
    {"not_denestable", {"-1", "0", "-2", "0", "1"}, 1, "sqrt(1+sqrt(2))"},
    {"fourth_root", {"-2", "0", "0", "0", "1"}, 0, "-sqrt(sqrt(2))"},
    {"cube_root_rationalised", {"1", "0", "0", "2"}, 0, "-cbrt(4)/2"},
    {"cube_factor_taken_out", {"-16", "0", "0", "1"}, 0, "2*cbrt(2)"},
    {"cardano", {"1", "1", "0", "1"}, 0, "cbrt((sqrt(93)-9)/18)+cbrt(-(9+sqrt(93))/18)"},
    // x³ + 6x − 2: Δ = 9, so both cube roots are of rationals.
    {"cardano_rational_cubes", {"-2", "6", "0", "1"}, 0, "cbrt(4)-cbrt(2)"},
    // Three real roots: a form in radicals needs the imaginary unit.
    {"three_real_roots", {"1", "-3", "0", "1"}, 1, ""},
    {"quartic_not_in_a_square", {"-1", "-1", "0", "0", "1"}, 1, ""},
    {"quintic", {"-1", "-1", "0", "0", "0", "1"}, 0, ""},
    // sqrt(10^70 + 3): 76 characters.
    {"too_long",
     {"-10000000000000000000000000000000000000000000000000000000000000000000003", "0", "1"},
     1,
     ""},
    // 2^300 + 1: coefficients of more bits than forms are sought for.
    {"huge_coefficients",
     {"-203703597633448608626844568840937816105146839366593625063614044935438129976333670618339737"
      "7",
      "0", "1"},
     1,
     ""},
};

class RadicalFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(RadicalFormTest, IsTheKnownForm) {
  const FormCase& c = GetParam();
  FmpzPoly p;
  Fmpz coefficient;
  for (std::size_t i = 0; i < c.polynomial.size(); ++i) {
    ASSERT_EQ(fmpz_set_str(coefficient.get(), c.polynomial[i], 10), 0);
    fmpz_poly_set_coeff_fmpz(p.get(), static_cast<slong>(i), coefficient.get());
  }
  const std::vector<RealAlgebraic> roots = RealAlgebraic::RealRootsOf(p.get());
  ASSERT_LT(static_cast<std::size_t>(c.rank), roots.size());
  EXPECT_EQ(RadicalForm(roots[static_cast<std::size_t>(c.rank)]), c.form);
}

INSTANTIATE_TEST_SUITE_P(Forms, RadicalFormTest, ::testing::ValuesIn(kCases),
                         grafici::testing::CaseName());

// A value N(x)/D(x) at a root has the form of its own number.
TEST(RadicalForm, OfAValueAtARoot) {
  FmpzPoly m, n, d;
  fmpz_poly_set_coeff_si(m.get(), 0, -2);  // x² − 2
  fmpz_poly_set_coeff_si(m.get(), 2, 1);
  fmpz_poly_set_coeff_si(n.get(), 1, 1);  // x/(x + 1) at √2 = 2 − √2
  fmpz_poly_set_coeff_si(d.get(), 0, 1);
  fmpz_poly_set_coeff_si(d.get(), 1, 1);
  const RealAlgebraic root = RealAlgebraic::RealRootsOf(m.get())[1];
  EXPECT_EQ(RadicalForm(root.ValueOf(n.get(), d.get())), "2-sqrt(2)");
}

TEST(RadicalForm, OfRationals) {
  for (const auto& [text, form] :
       {std::pair{"-1/3", "-1/3"}, std::pair{"0", "0"}, std::pair{"24", "24"},
        std::pair{"1/100000000000000000000000000000", "1/100000000000000000000000000000"},
        std::pair{"1/10000000000000000000000000000000000000000000000000000000000000", ""}}) {
    Fmpq q;
    ASSERT_EQ(fmpq_set_str(q.get(), text, 10), 0);
    EXPECT_EQ(RadicalForm(RealAlgebraic(q.get())), form) << text;
  }
}

}  // namespace
}  // namespace grafici::study
