// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the writer of integer polynomials (the formulas' parts):
// the bytes are coefficients from the constant term up, each a length byte
// (its high bit the sign, the low five bits the number of magnitude bytes
// that follow, big-endian). What must hold: the text is in the command
// line's syntax (terms joined by " + " or " - ", each c, x, x^k, c*x or
// c*x^k with c > 1 and k > 1, a leading "-" at most), no zero term, powers
// descending, and it reads back to the same polynomial; TermCount is the
// number of terms. Built with clang and -fsanitize=fuzzer, or with any
// compiler together with replay_main.cpp, which runs it over saved inputs.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "study/flint_types.h"
#include "study/polynomial_text.h"

namespace {

using grafici::study::Fmpz;
using grafici::study::FmpzPoly;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// Whether text[from, to) is a positive integer without leading zeros.
bool IsDigits(const std::string& text, std::size_t from, std::size_t to) {
  if (from >= to || text[from] == '0') return false;
  for (std::size_t i = from; i < to; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

// Reads one term (without its sign) into out's coefficient; returns its power.
slong ReadTerm(const std::string& term, bool negative, fmpz_poly_t out, slong below) {
  const std::size_t x = term.find('x');
  Fmpz c;
  fmpz_one(c.get());
  slong power = 0;
  if (x == std::string::npos) {
    if (!IsDigits(term, 0, term.size())) Fail("not a constant term: " + term);
    fmpz_set_str(c.get(), term.c_str(), 10);
  } else {
    if (x > 0) {
      if (x < 2 || term[x - 1] != '*' || !IsDigits(term, 0, x - 1)) Fail("bad factor: " + term);
      fmpz_set_str(c.get(), term.substr(0, x - 1).c_str(), 10);
      if (fmpz_is_one(c.get())) Fail("a coefficient 1: " + term);
    }
    power = 1;
    if (x + 1 < term.size()) {
      if (term[x + 1] != '^' || !IsDigits(term, x + 2, term.size())) Fail("bad power: " + term);
      power = std::stol(term.substr(x + 2));
      if (power < 2) Fail("a power below 2: " + term);
    }
  }
  if (power >= below) Fail("powers not descending: " + term);
  if (negative) fmpz_neg(c.get(), c.get());
  fmpz_poly_set_coeff_fmpz(out, power, c.get());
  return power;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FmpzPoly p;
  Fmpz c;
  std::size_t at = 0;
  for (slong k = 0; at < size && k < 64; ++k) {
    const std::uint8_t head = data[at++];
    fmpz_zero(c.get());
    for (int i = 0; i < (head & 31) && at < size; ++i) {
      fmpz_mul_2exp(c.get(), c.get(), 8);
      fmpz_add_ui(c.get(), c.get(), data[at++]);
    }
    if (head & 128) fmpz_neg(c.get(), c.get());
    fmpz_poly_set_coeff_fmpz(p.get(), k, c.get());
  }
  const std::string text = grafici::study::PolynomialText(p.get());
  if (fmpz_poly_is_zero(p.get())) {
    if (text != "0" || grafici::study::TermCount(p.get()) != 0) Fail("zero is not \"0\"");
    return 0;
  }
  FmpzPoly back;
  slong terms = 0, below = fmpz_poly_length(p.get()) + 1;
  std::size_t start = 0;
  bool negative = text.starts_with('-');
  if (negative) start = 1;
  for (;;) {
    const std::size_t plus = text.find(" + ", start), minus = text.find(" - ", start);
    const std::size_t end = std::min(plus, minus);
    below = ReadTerm(text.substr(start, end - start), negative, back.get(), below);
    ++terms;
    if (end == std::string::npos) break;
    negative = end == minus;
    start = end + 3;
  }
  if (!fmpz_poly_equal(back.get(), p.get())) Fail("reads back otherwise: " + text);
  if (terms != grafici::study::TermCount(p.get())) Fail("TermCount is wrong: " + text);
  return 0;
}
