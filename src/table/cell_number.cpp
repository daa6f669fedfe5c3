// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/cell_number.h"

#include <compare>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "study/written_form.h"

namespace grafici {
namespace {

// A decimal as sign × 0.digits × 10^exponent, its digits without leading or
// trailing zeros; infinities ranked beyond every finite value.
struct Decimal {
  int sign = 0;  // −1, 0, +1
  bool infinite = false;
  long exponent = 0;
  std::string digits;
};

// Example: "-1.25e-3" gives sign −1, digits "125", point 1 and exponent −3, so the exponent is −3
// + 1 − 0 = −2: −0.125 × 10^−2.
Decimal Read(std::string_view text) {
  Decimal d;
  std::size_t at = 0;
  int sign = 1;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
    if (text[at] == '-') sign = -1;
    ++at;
  }
  // A signed infinity carries its sign, with no digits and exponent 0.
  if (text.substr(at) == "inf") return {sign, true, 0, {}};
  long point = -1;  // digits before the full stop
  std::string digits;
  for (; at < text.size() && text[at] != 'e'; ++at) {
    if (text[at] == '.') {
      point = static_cast<long>(digits.size());
    } else {
      digits += text[at];
    }
  }
  if (point < 0) point = static_cast<long>(digits.size());
  // strtol reads the exponent from the character after the 'e'.
  long exponent = at < text.size() ? std::strtol(text.data() + at + 1, nullptr, 10) : 0;
  const std::size_t first = digits.find_first_not_of('0');
  // Any text whose digits are all zeros, "-0" included, reads as sign 0.
  if (first == std::string::npos) return d;  // zero
  const std::size_t last = digits.find_last_not_of('0');
  d.sign = sign;
  // Leading zeros move the exponent down: "0.05" has digits "005", point 1 and first 2, so the
  // exponent is −1 and the digits are "5".
  d.exponent = exponent + point - static_cast<long>(first);
  d.digits = digits.substr(first, last - first + 1);
  return d;
}

// The order of two magnitudes of the same sign.
std::strong_ordering Magnitude(const Decimal& a, const Decimal& b) {
  if (a.infinite != b.infinite)
    return a.infinite ? std::strong_ordering::greater : std::strong_ordering::less;
  if (a.infinite) return std::strong_ordering::equal;
  if (a.exponent != b.exponent) return a.exponent <=> b.exponent;
  return a.digits <=> b.digits;  // same length or a prefix: lexicographic is numeric
}

// Whether the pixel font draws every character of the written form `text`.
bool FontDraws(std::string_view text) {
  // Entries are whole UTF-8 sequences, so a multibyte character is matched, and removed, all at
  // once.
  static constexpr std::string_view kDrawn[] = {"0", "1", "2", "3",      "4",      "5",
                                                "6", "7", "8", "9",      " ",      "+",
                                                "/", "(", ")", "\u2212", "\u221A", "\u221B"};
  while (!text.empty()) {
    bool known = false;
    for (std::string_view c : kDrawn) {
      if (text.starts_with(c)) {
        text.remove_prefix(c.size());
        known = true;
        break;
      }
    }
    // Any other character, such as a superscript exponent or "·", makes the caller fall back to
    // the decimal.
    if (!known) return false;
  }
  return true;
}

}  // namespace

std::string CellNumber(const StudyNumber& number) {
  if (!number.exact.empty()) {
    const std::optional<std::string> form = WrittenForm(number.exact, WrittenAs::kText);
    if (form && FontDraws(*form)) return *form;
  }
  // Infinities are checked before the loop below turns '-' into U+2212.
  if (number.decimal == "-inf") return "\u2212\u221E";
  if (number.decimal == "+inf") return "+\u221E";
  std::string text;
  // Every '-' is replaced, the exponent's included: "1e-07" becomes "1e−07".
  for (const char c : number.decimal) {
    if (c == '-') {
      text += "\u2212";
    } else {
      text += c;
    }
  }
  return text;
}

std::string CellLatex(const StudyNumber& number) {
  // In LaTeX the infinities come before the exact form, which is tried only for finite numbers.
  if (number.decimal == "-inf") return "-\\infty";
  if (number.decimal == "+inf") return "+\\infty";
  if (!number.exact.empty()) {
    if (auto form = WrittenForm(number.exact, WrittenAs::kLatex)) return *std::move(form);
  }
  // The decimal also goes through WrittenForm, so that "1e-07" can be set as a power of ten; the
  // raw decimal is written only when that fails.
  return WrittenForm(number.decimal, WrittenAs::kLatex).value_or(number.decimal);
}

bool DecimalLess(const std::string& a, const std::string& b) {
  const Decimal x = Read(a), y = Read(b);
  // Signs decide first: any negative is below zero, which is below any positive.
  if (x.sign != y.sign) return x.sign < y.sign;
  if (x.sign == 0) return false;
  const std::strong_ordering order = Magnitude(x, y);
  // For negatives the larger magnitude is the lower number: −3 is below −2.
  return x.sign > 0 ? order < 0 : order > 0;
}

int DecimalSign(const std::string& decimal) { return Read(decimal).sign; }

}  // namespace grafici
