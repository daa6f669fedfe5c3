// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grafici {

// How a formula or a number of the study is written for its reader.
enum class WrittenAs {
  kText,    // Unicode, as a person writes it: "2x(x² + 12)/(x² − 4)³", "(√15 − √7)/2"
  kLatex,   // a math-mode LaTeX fragment: "\frac{\sqrt{15} - \sqrt{7}}{2}"
  kSpoken,  // Italian words for a screen reader: "radice di 15 meno radice di 7"
};

// `expression` in the command line's syntax of the study's formulas and
// forms ("2*x*(x^2 + 12)/(x^2 - 4)^3", "(sqrt(15)-sqrt(7))/2", "-cbrt(4)/2"):
// integers and %.10g decimals ("0.75", "1e-07"), x, + - * /, ^ with an
// integer exponent, parentheses, sqrt(E), cbrt(E), spaces between tokens.
// Written `as` asked: the minus sign U+2212, superscript exponents, "·" only
// where juxtaposition would mislead, √ and ∛ with parentheses only around a
// compound argument. Nothing for a text outside that syntax (or nested more
// than a formula of the study ever is): the caller then writes the decimal.
std::optional<std::string> WrittenForm(std::string_view expression, WrittenAs as);

}  // namespace grafici
