// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "analysis/plot_state.h"
#include "plot/render_plot.h"

namespace grafici {

// The edit boxes of the main window by their number (Edit1 is 1) and role.
inline constexpr int kEditA = 1;
inline constexpr int kEditB = 2;
inline constexpr int kEditInf = 3;
inline constexpr int kEditSup = 4;
inline constexpr int kEditXInf = 5;
inline constexpr int kEditXSup = 6;
inline constexpr int kEditFirstCoefficient = 7;  // a' … d', a'' … d'' in Edit7 … Edit14
inline constexpr int kEditLastCoefficient = 14;  // d'': the denominator's constant
inline constexpr int kEditMessage = 15;
inline constexpr int kEditCount = 15;
// The results, in the order the draw command writes them.
inline constexpr std::array<int, 4> kEditResults = {kEditInf, kEditSup, kEditXInf, kEditXSup};

// One edit box of the main window as the draw command sees it. Texts are
// UTF-8 and travel unchanged.
class EditField {
 public:
  virtual ~EditField() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetVisible(bool visible) = 0;
};

// The main window as the draw command sees it: no windowing code needed.
class DrawWindow {
 public:
  virtual ~DrawWindow() = default;
  // Edit boxes by their number: Edit(1) is Edit1 … Edit(15) is Edit15.
  virtual EditField& Edit(int number) = 0;
  // The client area, read at each command.
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  virtual PlotState& State() = 0;
  virtual PlotTarget& PlotWindow() = 0;
};

}  // namespace grafici
