// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/unit1.h"

#include <QSignalBlocker>

#include "draw/draw_command.h"
#include "forms/application.h"
#include "forms/control_loader.h"
#include "text/decimal_separator.h"
#include "ui/unit1_layout.h"
#include "ui/unit2.h"

namespace grafici {

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm(unit1::kForm1Layout) {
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

  const std::array<QLineEdit*, kEditCount> boxes{Edit1,  Edit2,  Edit3,  Edit4,  Edit5,
                                                 Edit6,  Edit7,  Edit8,  Edit9,  Edit10,
                                                 Edit11, Edit12, Edit13, Edit14, Edit15};
  for (std::size_t i = 0; i < boxes.size(); ++i) fields_[i].Bind(boxes[i]);
  for (const int result : kEditResults) {
    const auto i = static_cast<std::size_t>(result - 1);  // edit numbers start at 1
    fields_[i].Bind(boxes[i], Announce::kValue);
  }
  fields_[kEditMessage - 1].Bind(Edit15, Announce::kAlert);
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::Button1Click() { DrawCommand(*this, DecimalSeparator()); }

void TForm1::DrawInterval(const IntervalTexts& texts) {
  // As typed, a and b would hide the results and the message before the
  // draw shows them again; hiding and showing four boxes costs more than the
  // draw. The same end: the message goes, the draw writes the results, and
  // a draw that fails leaves them hidden.
  {
    const QSignalBlocker block_a(Edit1), block_b(Edit2);
    Edit1->setText(QString::fromStdString(texts.a));
    Edit2->setText(QString::fromStdString(texts.b));
    // A long text shows its start, as a typed one does after Home.
    Edit1->setCursorPosition(0);
    Edit2->setCursorPosition(0);
  }
  Edit15->hide();
  try {
    Button1Click();
  } catch (...) {
    HideResults();
    throw;
  }
}

void TForm1::Button2Click() { Application::Instance().Terminate(); }

void TForm1::Edit1Change() {
  HideResults();
  Edit15->hide();
}

void TForm1::Edit2Change() { HideResults(); }

void TForm1::HideResults() {
  for (int n : kEditResults) Edit(n).SetVisible(false);
}

EditField& TForm1::Edit(int number) { return fields_.at(static_cast<std::size_t>(number - 1)); }

PlotTarget& TForm1::PlotWindow() { return *Form2; }

}  // namespace grafici
