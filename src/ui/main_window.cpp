// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QLineEdit>
#include <exception>

#include "text/decimal_separator.h"
#include "ui/box_text.h"
#include "ui/main_window_layout.h"
#include "widgets/application.h"
#include "widgets/control_loader.h"

namespace grafici {

MainWindow::MainWindow(DrawTarget& plot_window)
    : Window(main_window_layout::kLayout), plot_window_(plot_window) {
  LoadControls(*this, main_window_layout::kControls);
  const auto box = [this](const char* name) { return FindControl<QLineEdit>(*this, name); };
  a_box_ = box("a_box");
  b_box_ = box("b_box");
  coefficient_boxes_ = {box("num_a_box"), box("num_b_box"), box("num_c_box"), box("num_d_box"),
                        box("den_a_box"), box("den_b_box"), box("den_c_box"), box("den_d_box")};
  inf_box_ = box("inf_box");
  sup_box_ = box("sup_box");
  inf_x_box_ = box("inf_x_box");
  sup_x_box_ = box("sup_x_box");
  message_box_ = box("message_box");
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
  TypedTexts typed{text(a_box_), text(b_box_), {}};
  for (std::size_t i = 0; i < coefficient_boxes_.size(); ++i) {
    typed.coefficients[i] = text(coefficient_boxes_[i]);
  }
  return typed;
}

void MainWindow::ShowOutcome(const TypedTexts& typed, const DrawOutcome& outcome) {
  if (outcome.coefficients) {
    for (std::size_t i = 0; i < coefficient_boxes_.size(); ++i) {
      // Only the defaults are written: a typed box keeps its caret.
      const std::string& text = (*outcome.coefficients)[i];
      if (text != typed.coefficients[i]) WriteBox(*coefficient_boxes_[i], text, Announce::kNothing);
    }
  }
  if (outcome.results) {
    // Shown before written: a screen reader hears the text on view.
    for (QLineEdit* box : {inf_box_, sup_box_, inf_x_box_, sup_x_box_}) box->setVisible(true);
    WriteBox(*inf_box_, outcome.results->inf, Announce::kValue);
    WriteBox(*sup_box_, outcome.results->sup, Announce::kValue);
    WriteBox(*inf_x_box_, outcome.results->x_of_inf, Announce::kValue);
    WriteBox(*sup_x_box_, outcome.results->x_of_sup, Announce::kValue);
  }
  // Nothing here hides the message: it stays on view after a later plot.
  if (outcome.constant) {
    message_box_->setVisible(true);
    WriteBox(*message_box_, kConstantMessage, Announce::kAlert);
  }
}

void MainWindow::DrawInterval(const IntervalTexts& texts) {
  // As typed: a changed text hides what its box's change hides.
  a_box_->setText(QString::fromStdString(texts.a));
  b_box_->setText(QString::fromStdString(texts.b));
  // A long text shows its start, as a typed one does after Home.
  a_box_->setCursorPosition(0);
  b_box_->setCursorPosition(0);
  OnDraw();
}

void MainWindow::OnExit() { Application::Instance().Terminate(); }

void MainWindow::OnAChanged() {
  HideResults();
  message_box_->hide();
}

void MainWindow::OnBChanged() { HideResults(); }

void MainWindow::HideResults() {
  for (QLineEdit* box : {inf_box_, sup_box_, inf_x_box_, sup_x_box_}) box->hide();
}

}  // namespace grafici
