// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/parse_real.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <string>

#include "core/errors.h"
#include "text/extended_decimal.h"
#include "text/quoted_text.h"

namespace grafici {
namespace {

#if !GRAFICI_SOFT_REAL
// strtold_l rounds correctly, denormals included; the C locale object keeps it
// independent of whatever setlocale the windowing toolkit has made.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c;
}
#endif

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponent digits are taken until the exponent reaches this value: the
// program's reading rule (1E00500 reads, 1E5000 does not); it keeps the
// exponent below 5000, past both ends of the extended range (E4932, E-4951).
constexpr int kExponentCap = 500;

}  // namespace

std::optional<Real> TryParseReal(std::string_view text, char separator) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  auto skip_blanks = [&] {
    while (i < n && text[i] == ' ') ++i;
  };
  auto take_digits = [&] {
    const std::size_t start = i;
    while (i < n && IsDigit(text[i])) ++i;
    return text.substr(start, i - start);
  };

  skip_blanks();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::string_view int_digits = take_digits();
  bool has_separator = false;
  std::string_view frac_digits;
  if (i < n && text[i] == separator) {
    has_separator = true;
    ++i;
    frac_digits = take_digits();
  }
  if (int_digits.empty() && !has_separator) return std::nullopt;

  int exponent = 0;
  bool negative_exponent = false;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative_exponent = text[i++] == '-';
    while (i < n && IsDigit(text[i]) && exponent < kExponentCap) {
      exponent = exponent * 10 + (text[i++] - '0');
    }
  }
  skip_blanks();
  if (i != n) return std::nullopt;  // also a capped exponent's leftover digit

#if GRAFICI_SOFT_REAL
  std::string digits(int_digits);
  digits += frac_digits;
  const long signed_exponent = negative_exponent ? -exponent : exponent;
  const Real value = SoftExtendedFromDecimal(
      negative, digits, signed_exponent - static_cast<long>(frac_digits.size()));
#else
  // The same number in the C library's own syntax.
  std::string c_text;
  c_text.reserve(int_digits.size() + frac_digits.size() + 16);
  if (negative) c_text += '-';
  c_text += int_digits.empty() ? std::string_view("0") : int_digits;
  c_text += '.';
  c_text += frac_digits;
  c_text += "0e";
  if (negative_exponent) c_text += '-';
  char exp_buf[8];
  c_text.append(exp_buf, std::to_chars(exp_buf, exp_buf + sizeof exp_buf, exponent).ptr);

  char* end = nullptr;
  const Real value = strtold_l(c_text.c_str(), &end, CLocale());
  if (end != c_text.c_str() + c_text.size()) return std::nullopt;
#endif
  // ERANGE alone also means underflow, which passes: only an infinity is out of range.
  if (!IsFinite(value)) return std::nullopt;
  return value;
}

Real ParseReal(std::string_view text, char separator) {
  if (const auto value = TryParseReal(text, separator)) return *value;
  const std::string quoted = QuotedText(text);
  throw ConvertError("'" + quoted + "' is not a valid floating point value", {1, quoted.size()});
}

}  // namespace grafici
