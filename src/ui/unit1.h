// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "draw/draw_command.h"
#include "draw/interval_history.h"
#include "forms/form.h"
#include "plot/render_plot.h"

namespace grafici {

// The main window: a, b and the eight coefficients, the results, the
// message field, "Disegna" and "Esci". The draw command reads what is typed
// here; the window shows its outcome and hands the plot to the plot window.
class TForm1 final : public TForm {
 public:
  // `plot_window` is where the plots are drawn.
  explicit TForm1(PlotTarget& plot_window);

  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10,
      *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10,
      *Edit11, *Edit12, *Edit13, *Edit14, *Edit15;
  QPushButton *Button1, *Button2;

  void Button1Click();  // "Disegna": the draw command
  void Button2Click();  // "Esci": ends the application
  void Edit1Change();   // a edited: results and message go
  void Edit2Change();   // b edited: results go, the message stays

  // Writes `texts` into the boxes of a and b, as if typed, and draws as
  // "Disegna" does: a zoom, or a step through the intervals drawn.
  void DrawInterval(const IntervalTexts& texts);

 private:
  // What is typed in a, b and the coefficient boxes.
  TypedTexts Typed() const;
  // Writes what the draw command decided into the boxes.
  void ShowOutcome(const TypedTexts& typed, const DrawOutcome& outcome);
  void HideResults();

  PlotTarget& plot_window_;
};

}  // namespace grafici
