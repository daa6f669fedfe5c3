// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/plot_state.h"
#include "canvas/canvas.h"
#include "draw/draw_window.h"
#include "support/fake_plot_target.h"

namespace grafici::testing {

// An edit box in memory.
class FakeEditField final : public EditField {
 public:
  std::string Text() const override { return text; }
  void SetText(const std::string& new_text) override { text = new_text; }
  void SetVisible(bool shown) override { visible = shown; }

  std::string text;
  bool visible = true;
};

// The main window in memory, as at start-up: every edit box empty, the
// result and message fields hidden. The plot window draws on `plot_canvas`.
class FakeMainWindow final : public DrawWindow {
 public:
  FakeMainWindow(Canvas& plot_canvas, int client_width, int client_height);

  EditField& Edit(int number) override { return Field(number); }
  int ClientWidth() const override { return client_width_; }
  int ClientHeight() const override { return client_height_; }
  PlotState& State() override { return state; }
  PlotTarget& PlotWindow() override { return plot; }

  // Edit1 is Field(1); a number outside 1 … 15 throws std::out_of_range.
  FakeEditField& Field(int number) { return fields_.at(static_cast<std::size_t>(number - 1)); }

  // Types a, b and the coefficients a' … d'' ("" leaves a field empty).
  void Type(const std::string& a, const std::string& b, const std::array<const char*, 8>& coeffs);

  // The texts and the visibility of Edit1 … Edit15, to compare whole windows.
  std::vector<std::string> Texts() const;
  std::vector<bool> Visibility() const;

  PlotState state{};
  FakePlotTarget plot;

 private:
  std::array<FakeEditField, kEditCount> fields_;
  int client_width_;
  int client_height_;
};

}  // namespace grafici::testing
