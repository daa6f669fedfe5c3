// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "analysis/plot_state.h"
#include "study/exact_columns.h"

namespace grafici {

// What one plot shows, as the draw command hands it to its target: the texts
// of the main window, the analysis and the size it was scaled to. Enough to
// describe the plot in words, and to map a plot pixel back to an abscissa
// and evaluate F there as the draw command does (`state.Coeffs`, MapToPixel
// with the plot area of `client_width` × `client_height`).
struct PlotDescription {
  // The main window's texts as it shows them (UTF-8): a and b as typed
  // (a_box, b_box), the results as written (inf_box … sup_x_box), "-Inf" and
  // "+Inf" included.
  std::string a{}, b{};
  std::string inf{}, x_of_inf{};
  std::string sup{}, x_of_sup{};
  // The decimal separator the texts were read and written with.
  char separator = '.';
  // The analysis after sampling: interval, coefficients, samples, Inf, Sup.
  PlotState state{};
  // The main window's client size the plot was scaled to (W and H).
  int client_width = 0;
  int client_height = 0;
  // The exact view, when it is drawn instead of the samples: its painted
  // pixels; state.InfY and state.SupY are then its y-range, so that the
  // marks and the scale use its rows.
  std::optional<ExactView> exact{};
};

}  // namespace grafici
