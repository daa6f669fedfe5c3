// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "command/draw_study.h"
#include "core/real.h"
#include "plot/plot_description.h"
#include "study/function_study.h"
#include "study/study_on_demand.h"

namespace grafici {

// Samples whose Sup − Inf spreads by less than this are reported as constant
// instead of drawn: the extended value nearest 0.001.
inline constexpr Real FlatTolerance = Real(1) / 1000;

// The message shown instead of a plot when the samples are that flat.
inline constexpr char kConstantMessage[] = "Funzione costante";

// The texts typed into the main window's input boxes (UTF-8).
struct TypedTexts {
  std::string a{}, b{};
  // a', b', c', d' of the numerator, a'', b'', c'', d'' of the denominator.
  std::array<std::string, 8> coefficients{};
};

// The four result boxes: Inf(F) and Sup(F), and the abscissas where each is
// first reached.
struct ResultTexts {
  std::string inf{}, sup{};
  std::string x_of_inf{}, x_of_sup{};
};

// What the draw command decided, in the order it decides it. A fault keeps
// what came before it: the defaults stay written once a and b are read, and
// plot.state holds A and B as soon as each is read.
struct DrawOutcome {
  // The coefficient boxes' texts with the defaults written into the empty
  // ones ("0", "1" for d''): once a and b are numbers.
  std::optional<std::array<std::string, 8>> coefficients{};
  // The results to show: once F is sampled.
  std::optional<ResultTexts> results{};
  // The samples spread less than FlatTolerance: kConstantMessage is shown
  // and nothing is drawn.
  bool constant = false;
  // The plot to draw when there are results and F is not constant: the
  // texts as the main window shows them, the analysis, the client size.
  PlotDescription plot{};
  // Why the command ended early: ConvertError for a text that is not a
  // number, OverflowError / ZeroDivideError / InvalidOperationError for an arithmetic fault.
  // Null when it ran to the end.
  std::exception_ptr fault{};
  // The exact study of F, when it was asked (StudyAsked) and F was sampled:
  // with the points' positions when its marks were asked and F is plotted.
  std::optional<FunctionStudy> study{};
  // Why that study is not there: the study's module missing (ModuleError),
  // no memory. Null when it is, or was not asked.
  std::exception_ptr study_fault{};

  // A plot to draw: results, not constant, no fault.
  bool Plotted() const { return results && !constant && !fault; }
};

// The exact view, when asked for (--vista-esatta, "Vista esatta"): with `y`
// the y-range the user set, else the one the study chooses.
struct ExactAsked {
  bool view = false;
  std::optional<std::array<Real, 2>> y{};
};

// What makes a draw's exact view: ExactViewOnDemand in the program.
using ExactViewMaker =
    std::function<ExactView(const std::array<Real, 8>& coefficients, const ExactFrame& frame,
                            const std::optional<std::array<Real, 2>>& range)>;

// The "Disegna" action on what was typed: reads a and b, puts the defaults
// into empty coefficient boxes, reads the eight coefficients, samples F,
// writes Inf, Sup and their abscissas (ValueText: each result with the marker
// of its own side), then decides between "Funzione costante" and a plot scaled to a
// main window of `client_width` × `client_height`. Texts are read and
// written with `separator` as the decimal separator (the window passes the
// one in force, decimal_separator.h). Never throws a fault: it is in the
// outcome. Drawing the plot is the caller's (RenderPlot, DrawPlot): a fault
// while drawing comes after the results are shown. Last, when `asked`, it
// studies the F sampled once with `study`, for its records and its marks
// alike; a study that fails is in the outcome too (study_fault). With
// `exact.view`, an F plotted is drawn in its exact view, made by
// `exact_view` (plot.exact, plot.state's InfY and SupY its y-range): when
// no y-range can be had, an OverflowError is the outcome's fault; a module
// missing or no memory, its study_fault.
DrawOutcome Draw(const TypedTexts& typed, char separator, int client_width, int client_height,
                 StudyAsked asked = {}, const StudyMaker& study = StudyOnDemand,
                 ExactAsked exact = {}, const ExactViewMaker& exact_view = ExactViewOnDemand);

}  // namespace grafici
