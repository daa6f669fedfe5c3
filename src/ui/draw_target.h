// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "command/draw_command.h"
#include "command/draw_study.h"
#include "plot/render_plot.h"
#include "study/function_study.h"

namespace grafici {

// Where the main window hands its draws: the plot window.
class DrawTarget : public PlotTarget {
 public:
  // After a draw that sampled F (`outcome.results`), plotted or not, once its
  // plot is drawn: the study of F follows, for what shows it.
  virtual void Sampled(const DrawOutcome& outcome) = 0;
  // The study of `subject` for the result boxes' tool tips when it is at
  // hand; else null, and it is asked: `arrived` is called when it comes (not
  // when it fails: the tips then do without it, and no error box shows).
  virtual const FunctionStudy* StudyForTips(const StudySubject& subject,
                                            std::function<void()> arrived) = 0;
};

}  // namespace grafici
