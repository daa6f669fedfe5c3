// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command/draw_command.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "analysis/sample_interval.h"
#include "command/value_text.h"
#include "core/errors.h"
#include "plot/plot_area.h"
#include "text/format_real.h"
#include "text/parse_real.h"

namespace grafici {
namespace {

// Untouched coefficients mean F(x) = 0 / 1.
std::array<std::string, 8> WithDefaults(std::array<std::string, 8> texts) {
  // Only the last entry, index 7, which is d'' of the denominator, gets "1" when empty. A box
  // holding anything, even spaces, keeps its text for ParseReal to judge.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].empty()) texts[i] = i + 1 == texts.size() ? "1" : "0";
  }
  return texts;
}

// Each bound box may show only its own side's marker. The two abscissas are always plain numbers,
// formatted with the same separator.
ResultTexts Results(const PlotState& s, char separator) {
  return {.inf = ValueText(s.InfY, separator, Markers::kLow),
          .sup = ValueText(s.SupY, separator, Markers::kHigh),
          .x_of_inf = FormatReal(s.XInf, separator),
          .x_of_sup = FormatReal(s.XSup, separator)};
}

// The order matters. If a or b fails to parse, outcome.coefficients stays empty. Once both are
// read, the defaults are stored before any coefficient is parsed, so they stay written even when a
// coefficient text is bad.
void Run(const TypedTexts& typed, char separator, DrawOutcome& outcome) {
  PlotDescription& plot = outcome.plot;
  PlotState& s = plot.state;
  s.A = ParseReal(typed.a, separator);
  s.B = ParseReal(typed.b, separator);
  const auto& coefficients = outcome.coefficients.emplace(WithDefaults(typed.coefficients));
  // Read all eight before storing any, so a bad text leaves Coeffs as it was.
  std::array<Real, 8> coeffs;
  for (std::size_t i = 0; i < coeffs.size(); ++i) coeffs[i] = ParseReal(coefficients[i], separator);
  s.Coeffs = coeffs;

  // A fault thrown while sampling leaves results empty, with the new Coeffs already stored in s.
  SampleInterval(s);
  const ResultTexts& results = outcome.results.emplace(Results(s, separator));
  // The comparison is negated so that a NaN spread also counts as constant. For example, InfY 1
  // and SupY 1.0005 spread by 0.0005, which is below 0.001, so the outcome is constant.
  outcome.constant = !(FlatTolerance <= Abs(s.SupY - s.InfY));
  // The typed texts, not reformatted numbers, reach the plot, and only after sampling and the
  // results succeeded.
  plot.a = typed.a;
  plot.b = typed.b;
  plot.inf = results.inf;
  plot.x_of_inf = results.x_of_inf;
  plot.sup = results.sup;
  plot.x_of_sup = results.x_of_sup;
}

// The study of the F sampled, once for all that asked it.
void StudySampled(StudyAsked asked, const StudyMaker& study, DrawOutcome& outcome) {
  // Marks need a plotted F. Records are made for any sampled F, constant or not.
  const bool marks = asked.marks && outcome.Plotted();
  if (!outcome.results || outcome.fault || !(asked.records || marks)) return;
  try {
    outcome.study = Study(
        SubjectOf(outcome.plot.state), marks ? StudyPositions::kWith : StudyPositions::kWithout,
        asked.records && asked.forms ? StudyForms::kWith : StudyForms::kWithout, study);
  } catch (const std::exception&) {
    outcome.study_fault = std::current_exception();
  }
}

// The exact view of the F plotted, on the plot area of its client size.
void ViewExactly(const ExactAsked& exact, const ExactViewMaker& make, DrawOutcome& outcome) {
  if (!exact.view || !outcome.Plotted()) return;
  PlotDescription& plot = outcome.plot;
  const PlotArea area = PlotArea::ForClientSize(plot.client_width, plot.client_height);
  // The frame spans the plot area's pixel columns and rows, with A at the left column and B at the
  // right.
  const ExactFrame frame{area.left,    area.right,   area.top, area.bottom,
                         plot.state.A, plot.state.B, 0,        0};
  ExactView view;
  try {
    view = make(plot.state.Coeffs, frame, exact.y);
  } catch (const std::exception&) {
    // The plot then keeps the sampled InfY and SupY.
    outcome.study_fault = std::current_exception();
    return;
  }
  // An undrawn view sets fault, which makes Plotted() false after all.
  if (!view.drawn) {
    outcome.fault = std::make_exception_ptr(OverflowError());
    return;
  }
  // This replaces only the plot's y-range. The result texts were already made from the sampled
  // values and keep them.
  plot.state.InfY = view.y0;
  plot.state.SupY = view.y1;
  plot.exact = std::move(view);
}

}  // namespace

DrawOutcome Draw(const TypedTexts& typed, char separator, int client_width, int client_height,
                 StudyAsked asked, const StudyMaker& study, ExactAsked exact,
                 const ExactViewMaker& exact_view) {
  DrawOutcome outcome;
  outcome.plot.separator = separator;
  outcome.plot.client_width = client_width;
  outcome.plot.client_height = client_height;
  // Only grafici::Exception is caught here; any other exception leaves Draw. The study runs before
  // ViewExactly changes InfY and SupY.
  try {
    Run(typed, separator, outcome);
  } catch (const Exception&) {
    outcome.fault = std::current_exception();
  }
  StudySampled(asked, study, outcome);
  ViewExactly(exact, exact_view, outcome);
  return outcome;
}

}  // namespace grafici
