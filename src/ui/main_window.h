// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "command/draw_command.h"
#include "command/interval_history.h"
#include "ui/draw_target.h"
#include "widgets/window.h"

class QLineEdit;

namespace grafici {

// The main window: a, b and the eight coefficients, the results, the
// message field, "Disegna" and "Esci". The draw command reads what is typed
// here; the window shows its outcome and hands the plot to the plot window.
class MainWindow final : public Window {
 public:
  // `plot_window` is where the plots are drawn and studied.
  explicit MainWindow(DrawTarget& plot_window);

  void OnDraw();      // "Disegna": the draw command
  void OnExit();      // "Esci": ends the application
  void OnAChanged();  // a edited: results and message go
  void OnBChanged();  // b edited: results go, the message stays

  // Writes `texts` into the boxes of a and b, as if typed, and draws as
  // "Disegna" does: a zoom, or a step through the intervals drawn.
  void DrawInterval(const IntervalTexts& texts);

 private:
  // What is typed in a, b and the coefficient boxes.
  TypedTexts Typed() const;
  // Writes what the draw command decided into the boxes.
  void ShowOutcome(const TypedTexts& typed, const DrawOutcome& outcome);
  void HideResults();

  DrawTarget& plot_window_;
  // The boxes the draw command reads and writes; the labels and the buttons
  // are the layout table's alone (main_window_layout.h).
  QLineEdit* a_box_;
  QLineEdit* b_box_;
  std::array<QLineEdit*, 8> coefficient_boxes_;  // a' … d' of Num, a'' … d'' of Den
  QLineEdit* inf_box_;
  QLineEdit* sup_box_;
  QLineEdit* inf_x_box_;
  QLineEdit* sup_x_box_;
  QLineEdit* message_box_;
};

}  // namespace grafici
