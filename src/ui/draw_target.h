// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command/draw_command.h"
#include "plot/render_plot.h"

namespace grafici {

// Where the main window hands its draws: the plot window.
class DrawTarget : public PlotTarget {
 public:
  // After a draw that sampled F (`outcome.results`), plotted or not, once its
  // plot is drawn: the study of F follows, for what shows it.
  virtual void Sampled(const DrawOutcome& outcome) = 0;
};

}  // namespace grafici
