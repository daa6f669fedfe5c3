// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "command/draw_command.h"
#include "command/interval_history.h"
#include "ui/draw_target.h"
#include "widgets/window.h"

namespace grafici {

// The main window: a, b and the eight coefficients, the results, the
// message field, "Disegna" and "Esci". The draw command reads what is typed
// here; the window shows its outcome and hands the plot to the plot window.
class MainWindow final : public Window {
 public:
  // `plot_window` is where the plots are drawn and studied.
  explicit MainWindow(DrawTarget& plot_window);

  QLabel *name_label, *subtitle_label, *a_label, *b_label, *inf_label, *sup_label, *formula_label,
      *inf_x_label, *sup_x_label, *num_label, *den_label, *num_a_label, *num_b_label, *num_c_label,
      *num_d_label, *den_a_label, *den_b_label, *den_c_label, *den_d_label;
  QLineEdit *a_box, *b_box, *inf_box, *sup_box, *inf_x_box, *sup_x_box, *num_a_box, *num_b_box,
      *num_c_box, *num_d_box, *den_a_box, *den_b_box, *den_c_box, *den_d_box, *message_box;
  QPushButton *draw_button, *exit_button;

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
};

}  // namespace grafici
