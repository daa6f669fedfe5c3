// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formulas and forms the study prints, as the window writes them: in
// Unicode text, in LaTeX and in spoken Italian.
#include "study/written_form.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/case_name.h"

namespace grafici {
namespace {

// One expression as the study prints it, with the string WrittenForm must return for it in each of
// the three forms.
struct WrittenCase {
  const char* name;
  // Lets GoogleTest show a failing case by its name rather than by the bytes of its pointers.
  friend void PrintTo(const WrittenCase& c, std::ostream* os) { *os << c.name; }
  const char* expression;  // as the study prints it
  const char* text;
  const char* latex;
  const char* spoken;
};

// Each row gives name, expression, text, LaTeX, spoken. The rows pair cases that differ in one
// rule: "sqrt(2+sqrt(3))" keeps the radicand's parentheses in text because it is a sum, while
// "sqrt(3)/3" gives √3/3 without them. "1.5e-07" becomes 1.5·10⁻⁷, while "1e+20" drops its
// mantissa of 1 and becomes 10²⁰.
const WrittenCase kCases[] = {
    {"the book's second derivative", "2*x*(x^2 + 12)/(x^2 - 4)^3", "2x(x² + 12)/(x² − 4)³",
     "\\frac{2x\\left(x^{2} + 12\\right)}{\\left(x^{2} - 4\\right)^{3}}",
     "2 per x per aperta parentesi x al quadrato più 12 chiusa parentesi fratto aperta parentesi "
     "x al quadrato meno 4 chiusa parentesi al cubo"},
    {"a quotient of sums", "(x^3 - x)/(x^2 - 4)", "(x³ − x)/(x² − 4)",
     "\\frac{x^{3} - x}{x^{2} - 4}",
     "aperta parentesi x al cubo meno x chiusa parentesi fratto aperta parentesi x al quadrato "
     "meno 4 chiusa parentesi"},
    {"minus a quotient", "-1/x^2", "−1/x²", "-\\frac{1}{x^{2}}", "meno 1 fratto x al quadrato"},
    {"a difference of roots over two", "(sqrt(15)-sqrt(7))/2", "(√15 − √7)/2",
     "\\frac{\\sqrt{15} - \\sqrt{7}}{2}",
     "aperta parentesi radice di 15 meno radice di 7 chiusa parentesi fratto 2"},
    {"a negative fraction", "-1/3", "−1/3", "-\\frac{1}{3}", "meno 1 fratto 3"},
    {"one plus a root", "1+sqrt(2)", "1 + √2", "1 + \\sqrt{2}", "1 più radice di 2"},
    {"a cube root", "-cbrt(4)/2", "−∛4/2", "-\\frac{\\sqrt[3]{4}}{2}",
     "meno radice cubica di 4 fratto 2"},
    {"a root over three", "sqrt(3)/3", "√3/3", "\\frac{\\sqrt{3}}{3}", "radice di 3 fratto 3"},
    {"a nested root keeps its parentheses", "sqrt(2+sqrt(3))", "√(2 + √3)", "\\sqrt{2 + \\sqrt{3}}",
     "radice di aperta parentesi 2 più radice di 3 chiusa parentesi"},
    {"a root of a product", "sqrt(2*x)", "√(2x)", "\\sqrt{2x}",
     "radice di aperta parentesi 2 per x chiusa parentesi"},
    {"redundant parentheses go", "((x))+(1)", "x + 1", "x + 1", "x più 1"},
    {"an integer", "-52", "−52", "-52", "meno 52"},
    {"a decimal", "-0.6136160176", "−0.6136160176", "-0.6136160176", "meno 0.6136160176"},
    {"a decimal with a power of ten", "1.5e-07", "1.5·10⁻⁷", "1.5 \\cdot 10^{-7}",
     "1.5 per 10 alla meno 7"},
    {"a power of ten alone", "1e+20", "10²⁰", "10^{20}", "10 alla 20"},
    {"a fourth power", "x^4 - 11*x^2 + 4", "x⁴ − 11x² + 4", "x^{4} - 11x^{2} + 4",
     "x alla 4 meno 11 per x al quadrato più 4"},
    {"a dot between numbers", "2*3", "2·3", "2 \\cdot 3", "2 per 3"},
    {"a dot after a root", "sqrt(2)*x", "√2·x", "\\sqrt{2} \\cdot x", "radice di 2 per x"},
    {"a root after a number", "2*sqrt(3)", "2√3", "2\\sqrt{3}", "2 per radice di 3"},
    {"plus a negative is minus", "x + -1", "x − 1", "x - 1", "x meno 1"},
    {"minus a sum", "x - (x + 1)", "x − (x + 1)", "x - \\left(x + 1\\right)",
     "x meno aperta parentesi x più 1 chiusa parentesi"},
    {"minus a negative", "1 - -x", "1 − (−x)", "1 - \\left(-x\\right)",
     "1 meno aperta parentesi meno x chiusa parentesi"},
    {"a negative factor", "2*-x", "2(−x)", "2\\left(-x\\right)",
     "2 per aperta parentesi meno x chiusa parentesi"},
    {"a product below a fraction bar", "1/(2*x)", "1/(2x)", "\\frac{1}{2x}",
     "1 fratto aperta parentesi 2 per x chiusa parentesi"},
    {"a rational factor in front", "1/2*(x^2 + 1)", "(1/2)(x² + 1)",
     "\\frac{1}{2}\\left(x^{2} + 1\\right)",
     "aperta parentesi 1 fratto 2 chiusa parentesi per aperta parentesi x al quadrato più 1 "
     "chiusa parentesi"},
    {"a power of a root", "sqrt(2)^3", "(√2)³", "\\left(\\sqrt{2}\\right)^{3}",
     "aperta parentesi radice di 2 chiusa parentesi al cubo"},
};

class WrittenFormCase : public ::testing::TestWithParam<WrittenCase> {};

// Each form is checked with EXPECT rather than ASSERT, so a wrong LaTeX result still lets the
// spoken form be compared and reported.
TEST_P(WrittenFormCase, WritesItForEachReader) {
  const WrittenCase& c = GetParam();
  EXPECT_EQ(WrittenForm(c.expression, WrittenAs::kText), c.text);
  EXPECT_EQ(WrittenForm(c.expression, WrittenAs::kLatex), c.latex);
  EXPECT_EQ(WrittenForm(c.expression, WrittenAs::kSpoken), c.spoken);
}

// ValuesIn runs one test per row of kCases.
INSTANTIATE_TEST_SUITE_P(Forms, WrittenFormCase, ::testing::ValuesIn(kCases), testing::CaseName());

// An input that WrittenForm must refuse in every form.
struct RefusedCase {
  const char* name;
  friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
  // A std::string, not a const char*, because two rows build their input at startup from 400
  // repeated characters.
  std::string expression;
};

// The accepted and refused inputs mark the syntax's edges. "1e+20" is accepted above, but "1e5",
// with no exponent sign, is refused. A root must have parentheses, and exponents must be plain
// non-negative integers. Nesting 400 deep is refused here, while 30 nested roots are written in
// the test below.
const RefusedCase kRefused[] = {
    {"empty", ""},
    {"spaces only", "  "},
    {"another variable", "y + 1"},
    {"an unknown function", "sin(x)"},
    {"an open parenthesis", "(x + 1"},
    {"a closing one too many", "x + 1)"},
    {"an operator at the end", "x +"},
    {"two operators", "x */ 2"},
    {"a root without parentheses", "sqrt 2"},
    {"a negative exponent", "x^-1"},
    {"a fractional exponent", "x^(1/2)"},
    {"a point without decimals", "1."},
    {"an exponent without its sign", "1e5"},
    {"infinity is no form", "+inf"},
    {"a comma", "0,5"},
    {"deeper than any formula", std::string(400, '(') + "x" + std::string(400, ')')},
    {"a long run of signs", std::string(400, '-') + "x"},
};

class RefusedFormCase : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFormCase, GivesNothing) {
  // A refusal must hold for all three forms. A form that parsed the input on its own terms would
  // fail here even if the other two returned nothing.
  for (const WrittenAs as : {WrittenAs::kText, WrittenAs::kLatex, WrittenAs::kSpoken}) {
    EXPECT_EQ(WrittenForm(GetParam().expression, as), std::nullopt);
  }
}

INSTANTIATE_TEST_SUITE_P(Refused, RefusedFormCase, ::testing::ValuesIn(kRefused),
                         testing::CaseName());

// Far deeper than a form of 60 characters can get: still written.
TEST(WrittenForm, WritesNestedRoots) {
  // The expression and the text it must become are built side by side, one level per pass. After
  // the first pass they are "sqrt(1+2)" and "√(1 + 2)". Each pass adds 8 characters to the
  // expression, so 30 passes give 1 + 240 = 241 characters.
  std::string expression = "2";
  std::string text = "2";
  for (int i = 0; i < 30; ++i) {
    // The radicand is always a sum, so every level must keep its parentheses in the text, as in
    // the nested-root row of kCases.
    expression = "sqrt(1+" + expression + ")";
    text = "√(1 + " + text + ")";
  }
  // Only the text form is compared for this depth.
  EXPECT_EQ(WrittenForm(expression, WrittenAs::kText), text);
}

}  // namespace
}  // namespace grafici
