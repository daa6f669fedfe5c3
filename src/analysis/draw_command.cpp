#include "analysis/draw_command.h"

#include <array>
#include <cmath>

#include "analysis/rational_value.h"
#include "analysis/sample_interval.h"
#include "platform/text/format_real.h"
#include "platform/text/parse_real.h"
#include "plot/render_plot.h"

namespace grafici {
namespace {

// Edit boxes of the main window by role.
constexpr int EditA = 1;
constexpr int EditB = 2;
constexpr int EditInf = 3;
constexpr int EditSup = 4;
constexpr int EditXInf = 5;
constexpr int EditXSup = 6;
constexpr int FirstCoefficient = 7;  // a' … d', a'' … d'' in Edit7 … Edit14
constexpr int LastCoefficient = 14;  // d'': the denominator's constant
constexpr int EditMessage = 15;

// Untouched coefficients mean F(x) = 0 / 1.
void FillEmptyCoefficients(DrawWindow& window) {
  for (int n = FirstCoefficient; n <= LastCoefficient; ++n) {
    EditField& field = window.Edit(n);
    if (field.Text().empty()) field.SetText(n == LastCoefficient ? "1" : "0");
  }
}

void ShowResults(DrawWindow& window, const PlotState& s) {
  for (int n : {EditInf, EditSup, EditXInf, EditXSup}) window.Edit(n).SetVisible(true);
  // Each marker belongs to its own side: an Inf of +20 is shown as a number.
  window.Edit(EditInf).SetText(s.InfY == -ClipLevel ? "-Inf" : FormatReal(s.InfY));
  window.Edit(EditSup).SetText(s.SupY == ClipLevel ? "+Inf" : FormatReal(s.SupY));
  window.Edit(EditXInf).SetText(FormatReal(s.XInf));
  window.Edit(EditXSup).SetText(FormatReal(s.XSup));
}

}  // namespace

void DrawCommand(DrawWindow& window) {
  PlotState& s = window.State();
  s.A = ParseReal(window.Edit(EditA).Text());
  s.B = ParseReal(window.Edit(EditB).Text());
  FillEmptyCoefficients(window);
  // Read all eight before storing any, so a bad field leaves Coeffs as it was.
  std::array<Real, 8> coeffs;
  for (int i = 0; i < 8; ++i) coeffs[i] = ParseReal(window.Edit(FirstCoefficient + i).Text());
  s.Coeffs = coeffs;

  SampleInterval(s);
  ShowResults(window, s);

  if (!(FlatTolerance <= Abs(s.SupY - s.InfY))) {
    EditField& message = window.Edit(EditMessage);
    message.SetVisible(true);
    message.SetText("Funzione costante");
    return;
  }
  RenderPlot(s, window.ClientWidth(), window.ClientHeight(), window.PlotWindow());
}

}  // namespace grafici
