// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "analysis/plot_state.h"
#include "draw/draw_window.h"

namespace grafici {

// An edit box as plain data.
class TextField final : public EditField {
 public:
  std::string Text() const override { return text; }
  void SetText(const std::string& new_text) override { text = new_text; }
  void SetVisible(bool shown) override { visible = shown; }

  std::string text;
  bool visible = true;
};

// The main window's fields without a window, as at start-up: every edit box
// empty, the result and message fields hidden, PlotState zero-filled. The
// command line runs the draw command on it; where the plot goes is the
// derived class's choice (PlotWindow).
class HeadlessWindow : public DrawWindow {
 public:
  HeadlessWindow(int client_width, int client_height);

  EditField& Edit(int number) override { return Field(number); }
  int ClientWidth() const override { return client_width_; }
  int ClientHeight() const override { return client_height_; }
  PlotState& State() override { return state; }

  // Edit1 is Field(1); a number outside 1 … 15 throws std::out_of_range.
  TextField& Field(int number) { return fields_.at(static_cast<std::size_t>(number - 1)); }
  const TextField& Field(int number) const {
    return fields_.at(static_cast<std::size_t>(number - 1));
  }

  PlotState state{};

 private:
  std::array<TextField, kEditCount> fields_;
  int client_width_;
  int client_height_;
};

}  // namespace grafici
