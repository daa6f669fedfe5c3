// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "draw/headless_window.h"
#include "support/fake_plot_target.h"

namespace grafici::testing {

using FakeEditField = TextField;

// The main window in memory, as at start-up (HeadlessWindow), whose plot
// window is a FakePlotTarget drawing on `plot_canvas`.
class FakeMainWindow final : public HeadlessWindow {
 public:
  FakeMainWindow(Canvas& plot_canvas, int client_width, int client_height)
      : HeadlessWindow(client_width, client_height), plot(plot_canvas) {}

  PlotTarget& PlotWindow() override { return plot; }

  // Types a, b and the coefficients a' … d'' ("" leaves a field empty).
  void Type(const std::string& a, const std::string& b, const std::array<const char*, 8>& coeffs);

  // The texts and the visibility of Edit1 … Edit15, to compare whole windows.
  std::vector<std::string> Texts() const;
  std::vector<bool> Visibility() const;

  FakePlotTarget plot;
};

}  // namespace grafici::testing
