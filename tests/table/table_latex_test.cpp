// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of variations in LaTeX for tkz-tab, as a teacher would type it
// for the textbook's functions.
#include "table/table_latex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>

#include "support/case_name.h"
#include "support/complete_studies.h"

namespace grafici {
namespace {

// Each case is named as a study in CompleteStudyCases(); the test looks the study up by that name.
// PrintTo prints only the name, so a failing case is reported as "oblique" rather than as the raw
// bytes of the struct. The latex field is the whole expected output, compared character for
// character.
struct LatexCase {
  const char* name;
  friend void PrintTo(const LatexCase& c, std::ostream* os) { *os << c.name; }
  const char* latex;
};

// Named as in CompleteStudyCases(); their studies with the exact forms.
const LatexCase kCases[] = {
    {"reciprocal",
     R"tex(% Tabella di variazione di F: \usepackage{tkz-tab}
\begin{tikzpicture}
\tkzTabInit[lgt=2.5, espcl=2.0]{$x$/1.0, $F'(x)$/1.0, $F(x)$/2.0, $F''(x)$/1.0}{$-\infty$, $0$, $+\infty$}
\tkzTabLine{, -, d, -, }
\tkzTabVar{+/ $0$, -D+/ $-\infty$ / $+\infty$, -/ $0$}
\tkzTabLine{, -\ \cap, d, +\ \cup, }
\begin{scope}[yshift=-5.8cm]
\tkzTabInit[lgt=2.5, espcl=2.0]{$x$/1.0, Segno di $F$/1.0}{$-\infty$, $0$, $+\infty$}
\tkzTabLine{, -, d, +, }
\end{scope}
\end{tikzpicture}
)tex"},
    {"parabola",
     R"tex(% Tabella di variazione di F: \usepackage{tkz-tab}
\begin{tikzpicture}
\tkzTabInit[lgt=2.5, espcl=2.0]{$x$/1.0, $F'(x)$/1.0, $F(x)$/2.0, $F''(x)$/1.0}{$-\infty$, $0$, $+\infty$}
\tkzTabLine{, -, z, +, }
\tkzTabVar{+/ $+\infty$, -/ $-1$, +/ $+\infty$}
\tkzTabLine{, +\ \cup, , +\ \cup, }
\begin{scope}[yshift=-5.8cm]
\tkzTabInit[lgt=2.5, espcl=2.0]{$x$/1.0, Segno di $F$/1.0}{$-\infty$, $-1$, $1$, $+\infty$}
\tkzTabLine{, +, z, -, z, +, }
\end{scope}
\end{tikzpicture}
)tex"},
    {"odd_cubic_over_quadratic",
     R"tex(% Tabella di variazione di F: \usepackage{tkz-tab}
\begin{tikzpicture}
\tkzTabInit[lgt=2.5, espcl=3.3]{$x$/1.0, $F'(x)$/1.0, $F(x)$/2.0, $F''(x)$/1.0}{$-\infty$, $-\frac{\sqrt{15} + \sqrt{7}}{2}$, $-2$, $\frac{\sqrt{7} - \sqrt{15}}{2}$, $0$, $\frac{\sqrt{15} - \sqrt{7}}{2}$, $2$, $\frac{\sqrt{15} + \sqrt{7}}{2}$, $+\infty$}
\tkzTabLine{, +, z, -, d, -, z, +, , +, z, -, d, -, z, +, }
\tkzTabVar{-/ $-\infty$, +/ $-\frac{5\sqrt{15} + 7\sqrt{7}}{8}$, -D+/ $-\infty$ / $+\infty$, -/ $\frac{7\sqrt{7} - 5\sqrt{15}}{8}$, R/, +/ $\frac{5\sqrt{15} - 7\sqrt{7}}{8}$, -D+/ $-\infty$ / $+\infty$, -/ $\frac{5\sqrt{15} + 7\sqrt{7}}{8}$, +/ $+\infty$}
\tkzTabIma{4}{6}{5}{$0$}
\tkzTabLine{, -\ \cap, , -\ \cap, d, +\ \cup, , +\ \cup, z, -\ \cap, , -\ \cap, d, +\ \cup, , +\ \cup, }
\begin{scope}[yshift=-5.8cm]
\tkzTabInit[lgt=2.5, espcl=2.0]{$x$/1.0, Segno di $F$/1.0}{$-\infty$, $-2$, $-1$, $0$, $1$, $2$, $+\infty$}
\tkzTabLine{, -, d, +, z, -, z, +, z, -, d, +, }
\end{scope}
\end{tikzpicture}
)tex"},
    {"hole",
     R"tex(% Tabella di variazione di F: \usepackage{tkz-tab}
\begin{tikzpicture}
\tkzTabInit[lgt=2.5, espcl=2.2]{$x$/1.0, $F'(x)$/1.0, $F(x)$/2.0, $F''(x)$/1.0}{$-\infty$, $-1$, $1$, $+\infty$}
\tkzTabLine{, -, d, -, d, -, }
\tkzTabVar{+/ $0$, -D+/ $-\infty$ / $+\infty$, R/, -/ $0$}
\tkzTabIma{2}{4}{3}{$(\frac{1}{2})$}
\tkzTabLine{, -\ \cap, d, +\ \cup, d, +\ \cup, }
\begin{scope}[yshift=-5.8cm]
\tkzTabInit[lgt=2.5, espcl=2.0]{$x$/1.0, Segno di $F$/1.0}{$-\infty$, $-1$, $1$, $+\infty$}
\tkzTabLine{, -, d, +, d, +, }
\end{scope}
\end{tikzpicture}
)tex"},
    {"cube",
     R"tex(% Tabella di variazione di F: \usepackage{tkz-tab}
\begin{tikzpicture}
\tkzTabInit[lgt=2.5, espcl=2.0]{$x$/1.0, $F'(x)$/1.0, $F(x)$/2.0, $F''(x)$/1.0}{$-\infty$, $0$, $+\infty$}
\tkzTabLine{, +, z, +, }
\tkzTabVar{-/ $-\infty$, R/, +/ $+\infty$}
\tkzTabIma{1}{3}{2}{$0$}
\tkzTabLine{, -\ \cap, z, +\ \cup, }
\begin{scope}[yshift=-5.8cm]
\tkzTabInit[lgt=2.5, espcl=2.0]{$x$/1.0, Segno di $F$/1.0}{$-\infty$, $0$, $+\infty$}
\tkzTabLine{, -, z, +, }
\end{scope}
\end{tikzpicture}
)tex"},
    {"oblique",
     R"tex(% Tabella di variazione di F: \usepackage{tkz-tab}
\begin{tikzpicture}
\tkzTabInit[lgt=2.5, espcl=2.5]{$x$/1.0, $F'(x)$/1.0, $F(x)$/2.0, $F''(x)$/1.0}{$-\infty$, $1 - \sqrt{2}$, $1$, $1 + \sqrt{2}$, $+\infty$}
\tkzTabLine{, +, z, -, d, -, z, +, }
\tkzTabVar{-/ $-\infty$, +/ $2 - 2\sqrt{2}$, -D+/ $-\infty$ / $+\infty$, -/ $2 + 2\sqrt{2}$, +/ $+\infty$}
\tkzTabLine{, -\ \cap, , -\ \cap, d, +\ \cup, , +\ \cup, }
\begin{scope}[yshift=-5.8cm]
\tkzTabInit[lgt=2.5, espcl=2.0]{$x$/1.0, Segno di $F$/1.0}{$-\infty$, $1$, $+\infty$}
\tkzTabLine{, -, d, +, }
\end{scope}
\end{tikzpicture}
)tex"},
};

class TableLatexTest : public ::testing::TestWithParam<LatexCase> {};

// The study is built with StudyForms::kWith, so the expected text holds the exact forms (\frac,
// \sqrt) and not the decimals.
TEST_P(TableLatexTest, IsTheTeachersTikzpicture) {
  const auto& studies = testing::CompleteStudyCases();
  const auto found = std::find_if(studies.begin(), studies.end(), [](const auto& c) {
    return std::string_view(c.name) == GetParam().name;
  });
  // A name missing from CompleteStudyCases() stops the test here; otherwise the end iterator would
  // be dereferenced below.
  ASSERT_NE(found, studies.end());
  const VariationTable table =
      MakeVariationTable(testing::CompleteStudy(*found, StudyForms::kWith));
  // Whole-string equality: a change in one space, in the leading % comment or in the final newline
  // fails every case.
  EXPECT_EQ(TableLatex(table), GetParam().latex);
}

// ValuesIn runs one instance per entry of kCases, and CaseName() supplies the instance names.
INSTANTIATE_TEST_SUITE_P(Textbook, TableLatexTest, ::testing::ValuesIn(kCases),
                         testing::CaseName());

// The spacing of the columns of the first \tkzTabInit, in centimetres.
double Spacing(const std::string& latex) {
  // Takes the number after the first "espcl=" (6 characters long); std::stod stops at the ']' that
  // follows. For "[lgt=2.5, espcl=3.3]" this gives 3.3. It returns 0 when the key is absent, and
  // std::stod throws if no number follows.
  const std::size_t at = latex.find("espcl=");
  return at == std::string::npos ? 0 : std::stod(latex.substr(at + 6));
}

// Without exact forms, the study's decimals, which space the columns wider
// than the short forms 1 ± √2 and 2 ± 2√2 do.
TEST(TableLatex, WritesTheDecimalsWithoutForms) {
  // Index 5 must be the oblique study in CompleteStudyCases(). If that list is reordered, this
  // test checks another function.
  const testing::CompleteStudyCase& oblique = testing::CompleteStudyCases()[5];
  const std::string latex = TableLatex(MakeVariationTable(testing::CompleteStudy(oblique)));
  // The x row holds the ten-digit decimals where the forms give 1 − √2 and 1 + √2.
  EXPECT_NE(latex.find("{$-\\infty$, $-0.4142135624$, $1$, $2.414213562$, $+\\infty$}"),
            std::string::npos)
      << latex;
  // The same holds for the extremes of F, where the forms give 2 − 2√2 and 2 + 2√2.
  EXPECT_NE(latex.find("\\tkzTabVar{-/ $-\\infty$, +/ $-0.8284271247$, -D+/ $-\\infty$ / "
                       "$+\\infty$, -/ $4.828427125$, +/ $+\\infty$}"),
            std::string::npos)
      << latex;
  const std::string forms =
      TableLatex(MakeVariationTable(testing::CompleteStudy(oblique, StudyForms::kWith)));
  // With forms, the oblique table has espcl=2.5 (see kCases), so the decimal table must space its
  // columns wider than 2.9.
  EXPECT_GT(Spacing(latex), Spacing(forms) + 0.4);
}

// A constant: one interval, F′ and F″ zero on it, a flat arrow in a row no
// taller than the others.
TEST(TableLatex, OfAConstantIsOneInterval) {
  // Only kind, constant and the two limits are set; every other field keeps its default.
  FunctionStudy s;
  s.kind = FunctionStudy::Kind::kConstant;
  // The decimal has no exact form and false as its third field, so the cell text is the decimal
  // itself.
  s.constant = s.limit_low = s.limit_high = {"-3", {}, false};
  // Compare kCases: F's row is 1.0 tall instead of 2.0, and the sign table's scope is shifted
  // 4.8cm instead of 5.8cm, one centimetre less. Because −3 < 0, the sign row is "−" over the
  // whole line.
  EXPECT_EQ(TableLatex(MakeVariationTable(s)),
            R"tex(% Tabella di variazione di F: \usepackage{tkz-tab}
\begin{tikzpicture}
\tkzTabInit[lgt=2.5, espcl=2.0]{$x$/1.0, $F'(x)$/1.0, $F(x)$/1.0, $F''(x)$/1.0}{$-\infty$, $+\infty$}
\tkzTabLine{, 0, }
\tkzTabVar{+/ $-3$, +/ $-3$}
\tkzTabLine{, 0, }
\begin{scope}[yshift=-4.8cm]
\tkzTabInit[lgt=2.5, espcl=2.0]{$x$/1.0, Segno di $F$/1.0}{$-\infty$, $+\infty$}
\tkzTabLine{, -, }
\end{scope}
\end{tikzpicture}
)tex");
}

// A default FunctionStudy yields no output at all, not even the leading % line or an empty
// tikzpicture.
TEST(TableLatex, OfAnUndefinedFunctionIsNothing) {
  EXPECT_EQ(TableLatex(MakeVariationTable(FunctionStudy{})), "");
}

}  // namespace
}  // namespace grafici
