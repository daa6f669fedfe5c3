// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/polynomial_text.h"

#include <flint/flint.h>

#include <memory>

#include "study/flint_types.h"

namespace grafici::study {

// The unique_ptr returns FLINT's buffer through flint_free even when building the std::string
// throws.
std::string IntegerText(const fmpz_t n) {
  const std::unique_ptr<char, decltype(&flint_free)> digits(fmpz_get_str(nullptr, 10, n),
                                                            &flint_free);
  return digits.get();
}

// Trace for −2x² + 12: k = 2 gives "-", then "2", "*x^2". k = 1 is skipped as a zero coefficient.
// k = 0 appends " + 12". The result is "-2*x^2 + 12".
std::string PolynomialText(const fmpz_poly_t p) {
  if (fmpz_poly_is_zero(p)) return "0";
  std::string out;
  Fmpz magnitude;
  for (slong k = fmpz_poly_degree(p); k >= 0; --k) {
    const fmpz* c = fmpz_poly_get_coeff_ptr(p, k);
    if (fmpz_is_zero(c)) continue;
    const bool negative = fmpz_sgn(c) < 0;
    if (out.empty()) {
      if (negative) out += '-';
    } else {
      out += negative ? " - " : " + ";
    }
    fmpz_abs(magnitude.get(), c);
    // A constant term keeps its digits even when they are 1. A coefficient of ±1 before x is
    // dropped, so −x prints as "-x".
    if (k == 0 || !fmpz_is_one(magnitude.get())) out += IntegerText(magnitude.get());
    if (k == 0) continue;
    if (!fmpz_is_one(magnitude.get())) out += '*';
    out += 'x';
    if (k > 1) out += '^' + std::to_string(k);
  }
  return out;
}

// Scans every stored coefficient. The zero polynomial counts 0 terms.
slong TermCount(const fmpz_poly_t p) {
  slong count = 0;
  for (slong k = 0; k < fmpz_poly_length(p); ++k) {
    if (!fmpz_is_zero(fmpz_poly_get_coeff_ptr(p, k))) ++count;
  }
  return count;
}

}  // namespace grafici::study
