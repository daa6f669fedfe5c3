// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <exception>
#include <iterator>

#include "text/decimal_separator.h"
#include "ui/box_text.h"
#include "ui/main_window_layout.h"
#include "widgets/application.h"
#include "widgets/control_loader.h"

namespace grafici {

MainWindow::MainWindow(DrawTarget& plot_window)
    : Window(main_window_layout::kLayout), plot_window_(plot_window) {
  LoadControls(*this, main_window_layout::kControls);
  name_label = FindControl<QLabel>(*this, "name_label");
  subtitle_label = FindControl<QLabel>(*this, "subtitle_label");
  a_label = FindControl<QLabel>(*this, "a_label");
  b_label = FindControl<QLabel>(*this, "b_label");
  inf_label = FindControl<QLabel>(*this, "inf_label");
  sup_label = FindControl<QLabel>(*this, "sup_label");
  formula_label = FindControl<QLabel>(*this, "formula_label");
  inf_x_label = FindControl<QLabel>(*this, "inf_x_label");
  sup_x_label = FindControl<QLabel>(*this, "sup_x_label");
  num_label = FindControl<QLabel>(*this, "num_label");
  den_label = FindControl<QLabel>(*this, "den_label");
  num_a_label = FindControl<QLabel>(*this, "num_a_label");
  num_b_label = FindControl<QLabel>(*this, "num_b_label");
  num_c_label = FindControl<QLabel>(*this, "num_c_label");
  num_d_label = FindControl<QLabel>(*this, "num_d_label");
  den_a_label = FindControl<QLabel>(*this, "den_a_label");
  den_b_label = FindControl<QLabel>(*this, "den_b_label");
  den_c_label = FindControl<QLabel>(*this, "den_c_label");
  den_d_label = FindControl<QLabel>(*this, "den_d_label");
  a_box = FindControl<QLineEdit>(*this, "a_box");
  b_box = FindControl<QLineEdit>(*this, "b_box");
  inf_box = FindControl<QLineEdit>(*this, "inf_box");
  sup_box = FindControl<QLineEdit>(*this, "sup_box");
  inf_x_box = FindControl<QLineEdit>(*this, "inf_x_box");
  sup_x_box = FindControl<QLineEdit>(*this, "sup_x_box");
  num_a_box = FindControl<QLineEdit>(*this, "num_a_box");
  num_b_box = FindControl<QLineEdit>(*this, "num_b_box");
  num_c_box = FindControl<QLineEdit>(*this, "num_c_box");
  num_d_box = FindControl<QLineEdit>(*this, "num_d_box");
  den_a_box = FindControl<QLineEdit>(*this, "den_a_box");
  den_b_box = FindControl<QLineEdit>(*this, "den_b_box");
  den_c_box = FindControl<QLineEdit>(*this, "den_c_box");
  den_d_box = FindControl<QLineEdit>(*this, "den_d_box");
  message_box = FindControl<QLineEdit>(*this, "message_box");
  draw_button = FindControl<QPushButton>(*this, "draw_button");
  exit_button = FindControl<QPushButton>(*this, "exit_button");
}

void MainWindow::OnDraw() {
  const TypedTexts typed = Typed();
  // No study here: the plot window studies F on a thread of its own.
  const DrawOutcome outcome = Draw(typed, DecimalSeparator(), ClientWidth(), ClientHeight());
  ShowOutcome(typed, outcome);
  if (outcome.fault) std::rethrow_exception(outcome.fault);
  // A fault while drawing comes after the results and the frame.
  if (outcome.Plotted()) RenderPlot(outcome.plot, plot_window_);
  // Not after a fault: the study stays as it was.
  if (outcome.results) plot_window_.Sampled(outcome);
}

TypedTexts MainWindow::Typed() const {
  const auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
  return {text(a_box),
          text(b_box),
          {text(num_a_box), text(num_b_box), text(num_c_box), text(num_d_box), text(den_a_box),
           text(den_b_box), text(den_c_box), text(den_d_box)}};
}

void MainWindow::ShowOutcome(const TypedTexts& typed, const DrawOutcome& outcome) {
  if (outcome.coefficients) {
    QLineEdit* const boxes[] = {num_a_box, num_b_box, num_c_box, num_d_box,
                                den_a_box, den_b_box, den_c_box, den_d_box};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
      // Only the defaults are written: a typed box keeps its caret.
      const std::string& text = (*outcome.coefficients)[i];
      if (text != typed.coefficients[i]) WriteBox(*boxes[i], text, Announce::kNothing);
    }
  }
  if (outcome.results) {
    // Shown before written: a screen reader hears the text on view.
    for (QLineEdit* box : {inf_box, sup_box, inf_x_box, sup_x_box}) box->setVisible(true);
    WriteBox(*inf_box, outcome.results->inf, Announce::kValue);
    WriteBox(*sup_box, outcome.results->sup, Announce::kValue);
    WriteBox(*inf_x_box, outcome.results->x_of_inf, Announce::kValue);
    WriteBox(*sup_x_box, outcome.results->x_of_sup, Announce::kValue);
  }
  // Nothing here hides the message: it stays on view after a later plot.
  if (outcome.constant) {
    message_box->setVisible(true);
    WriteBox(*message_box, kConstantMessage, Announce::kAlert);
  }
}

void MainWindow::DrawInterval(const IntervalTexts& texts) {
  // As typed: a changed text hides what its box's change hides.
  a_box->setText(QString::fromStdString(texts.a));
  b_box->setText(QString::fromStdString(texts.b));
  // A long text shows its start, as a typed one does after Home.
  a_box->setCursorPosition(0);
  b_box->setCursorPosition(0);
  OnDraw();
}

void MainWindow::OnExit() { Application::Instance().Terminate(); }

void MainWindow::OnAChanged() {
  HideResults();
  message_box->hide();
}

void MainWindow::OnBChanged() { HideResults(); }

void MainWindow::HideResults() {
  for (QLineEdit* box : {inf_box, sup_box, inf_x_box, sup_x_box}) box->hide();
}

}  // namespace grafici
