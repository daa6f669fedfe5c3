// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/draw_command.h"

#include <array>
#include <cmath>

#include "analysis/rational_value.h"
#include "analysis/sample_interval.h"
#include "plot/render_plot.h"
#include "text/format_real.h"
#include "text/parse_real.h"

namespace grafici {
namespace {

// Untouched coefficients mean F(x) = 0 / 1.
void FillEmptyCoefficients(DrawWindow& window) {
  for (int n = kEditFirstCoefficient; n <= kEditLastCoefficient; ++n) {
    EditField& field = window.Edit(n);
    if (field.Text().empty()) field.SetText(n == kEditLastCoefficient ? "1" : "0");
  }
}

void ShowResults(DrawWindow& window, const PlotState& s, char separator) {
  for (int n : kEditResults) window.Edit(n).SetVisible(true);
  // Each marker belongs to its own side: an Inf of +20 is shown as a number.
  window.Edit(kEditInf).SetText(s.InfY == -ClipLevel ? "-Inf" : FormatReal(s.InfY, separator));
  window.Edit(kEditSup).SetText(s.SupY == ClipLevel ? "+Inf" : FormatReal(s.SupY, separator));
  window.Edit(kEditXInf).SetText(FormatReal(s.XInf, separator));
  window.Edit(kEditXSup).SetText(FormatReal(s.XSup, separator));
}

// The plot as the window now shows it, for the plot window.
PlotDescription Describe(DrawWindow& window, char separator) {
  const auto text = [&window](int n) { return window.Edit(n).Text(); };
  return {.a = text(kEditA),
          .b = text(kEditB),
          .inf = text(kEditInf),
          .x_of_inf = text(kEditXInf),
          .sup = text(kEditSup),
          .x_of_sup = text(kEditXSup),
          .separator = separator,
          .state = window.State(),
          .client_width = window.ClientWidth(),
          .client_height = window.ClientHeight()};
}

}  // namespace

void DrawCommand(DrawWindow& window, char separator) {
  PlotState& s = window.State();
  s.A = ParseReal(window.Edit(kEditA).Text(), separator);
  s.B = ParseReal(window.Edit(kEditB).Text(), separator);
  FillEmptyCoefficients(window);
  // Read all eight before storing any, so a bad field leaves Coeffs as it was.
  std::array<Real, 8> coeffs;
  for (int i = 0; i < 8; ++i)
    coeffs[i] = ParseReal(window.Edit(kEditFirstCoefficient + i).Text(), separator);
  s.Coeffs = coeffs;

  SampleInterval(s);
  ShowResults(window, s, separator);

  if (!(FlatTolerance <= Abs(s.SupY - s.InfY))) {
    EditField& message = window.Edit(kEditMessage);
    message.SetVisible(true);
    message.SetText("Funzione costante");
    return;
  }
  RenderPlot(Describe(window, separator), window.PlotWindow());
}

}  // namespace grafici
