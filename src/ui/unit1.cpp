// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/unit1.h"

#include <exception>
#include <iterator>

#include "forms/application.h"
#include "forms/control_loader.h"
#include "text/decimal_separator.h"
#include "ui/box_text.h"
#include "ui/study_window.h"
#include "ui/unit1_layout.h"

namespace grafici {

TForm1::TForm1(PlotTarget& plot_window) : TForm(unit1::kForm1Layout), plot_window_(plot_window) {
  LoadControls(*this, unit1::kForm1Controls);
  Label1 = FindControl<QLabel>(*this, "Label1");
  Label2 = FindControl<QLabel>(*this, "Label2");
  Label3 = FindControl<QLabel>(*this, "Label3");
  Label4 = FindControl<QLabel>(*this, "Label4");
  Label5 = FindControl<QLabel>(*this, "Label5");
  Label6 = FindControl<QLabel>(*this, "Label6");
  Label7 = FindControl<QLabel>(*this, "Label7");
  Label8 = FindControl<QLabel>(*this, "Label8");
  Label9 = FindControl<QLabel>(*this, "Label9");
  Label10 = FindControl<QLabel>(*this, "Label10");
  Label11 = FindControl<QLabel>(*this, "Label11");
  Label12 = FindControl<QLabel>(*this, "Label12");
  Label13 = FindControl<QLabel>(*this, "Label13");
  Label14 = FindControl<QLabel>(*this, "Label14");
  Label15 = FindControl<QLabel>(*this, "Label15");
  Label16 = FindControl<QLabel>(*this, "Label16");
  Label17 = FindControl<QLabel>(*this, "Label17");
  Label18 = FindControl<QLabel>(*this, "Label18");
  Label19 = FindControl<QLabel>(*this, "Label19");
  Edit1 = FindControl<QLineEdit>(*this, "Edit1");
  Edit2 = FindControl<QLineEdit>(*this, "Edit2");
  Edit3 = FindControl<QLineEdit>(*this, "Edit3");
  Edit4 = FindControl<QLineEdit>(*this, "Edit4");
  Edit5 = FindControl<QLineEdit>(*this, "Edit5");
  Edit6 = FindControl<QLineEdit>(*this, "Edit6");
  Edit7 = FindControl<QLineEdit>(*this, "Edit7");
  Edit8 = FindControl<QLineEdit>(*this, "Edit8");
  Edit9 = FindControl<QLineEdit>(*this, "Edit9");
  Edit10 = FindControl<QLineEdit>(*this, "Edit10");
  Edit11 = FindControl<QLineEdit>(*this, "Edit11");
  Edit12 = FindControl<QLineEdit>(*this, "Edit12");
  Edit13 = FindControl<QLineEdit>(*this, "Edit13");
  Edit14 = FindControl<QLineEdit>(*this, "Edit14");
  Edit15 = FindControl<QLineEdit>(*this, "Edit15");
  Button1 = FindControl<QPushButton>(*this, "Button1");
  Button2 = FindControl<QPushButton>(*this, "Button2");
}

void TForm1::Button1Click() {
  const TypedTexts typed = Typed();
  const DrawOutcome outcome = Draw(typed, DecimalSeparator(), ClientWidth(), ClientHeight());
  ShowOutcome(typed, outcome);
  if (outcome.fault) std::rethrow_exception(outcome.fault);
  // A fault while drawing comes after the results and the frame.
  if (outcome.Plotted()) RenderPlot(outcome.plot, plot_window_);
  // Not after a fault: the study stays as it was.
  if (outcome.results) StudyWindow::Follow(outcome.plot.state);
}

TypedTexts TForm1::Typed() const {
  const auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
  return {text(Edit1),
          text(Edit2),
          {text(Edit7), text(Edit8), text(Edit9), text(Edit10), text(Edit11), text(Edit12),
           text(Edit13), text(Edit14)}};
}

void TForm1::ShowOutcome(const TypedTexts& typed, const DrawOutcome& outcome) {
  if (outcome.coefficients) {
    QLineEdit* const boxes[] = {Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
      // Only the defaults are written: a typed box keeps its caret.
      const std::string& text = (*outcome.coefficients)[i];
      if (text != typed.coefficients[i]) WriteBox(*boxes[i], text, Announce::kNothing);
    }
  }
  if (outcome.results) {
    // Shown before written: a screen reader hears the text on view.
    for (QLineEdit* box : {Edit3, Edit4, Edit5, Edit6}) box->setVisible(true);
    WriteBox(*Edit3, outcome.results->inf, Announce::kValue);
    WriteBox(*Edit4, outcome.results->sup, Announce::kValue);
    WriteBox(*Edit5, outcome.results->x_of_inf, Announce::kValue);
    WriteBox(*Edit6, outcome.results->x_of_sup, Announce::kValue);
  }
  // Nothing here hides the message: it stays on view after a later plot.
  if (outcome.constant) {
    Edit15->setVisible(true);
    WriteBox(*Edit15, kConstantMessage, Announce::kAlert);
  }
}

void TForm1::DrawInterval(const IntervalTexts& texts) {
  // As typed: a changed text hides what its box's change hides.
  Edit1->setText(QString::fromStdString(texts.a));
  Edit2->setText(QString::fromStdString(texts.b));
  // A long text shows its start, as a typed one does after Home.
  Edit1->setCursorPosition(0);
  Edit2->setCursorPosition(0);
  Button1Click();
}

void TForm1::Button2Click() { Application::Instance().Terminate(); }

void TForm1::Edit1Change() {
  HideResults();
  Edit15->hide();
}

void TForm1::Edit2Change() { HideResults(); }

void TForm1::HideResults() {
  for (QLineEdit* box : {Edit3, Edit4, Edit5, Edit6}) box->hide();
}

}  // namespace grafici
