#include "ui/unit1.h"

#include <stdexcept>

#include "analysis/draw_command.h"
#include "platform/forms/application.h"
#include "platform/forms/control_loader.h"
#include "ui/unit1_layout.h"
#include "ui/unit2.h"

namespace grafici {

TForm1* Form1 = nullptr;

namespace {

template <class Widget>
Widget* Control(const QWidget& form, const char* name) {
  auto* control = form.findChild<Widget*>(QString::fromLatin1(name));
  if (!control) throw std::logic_error(std::string("form layout has no control ") + name);
  return control;
}

}  // namespace

TForm1::TForm1() : TForm(unit1::kForm1Layout) {
  LoadControls(*this, unit1::kForm1Controls);
  Label1 = Control<QLabel>(*this, "Label1");
  Label2 = Control<QLabel>(*this, "Label2");
  Label3 = Control<QLabel>(*this, "Label3");
  Label4 = Control<QLabel>(*this, "Label4");
  Label5 = Control<QLabel>(*this, "Label5");
  Label6 = Control<QLabel>(*this, "Label6");
  Label7 = Control<QLabel>(*this, "Label7");
  Label8 = Control<QLabel>(*this, "Label8");
  Label9 = Control<QLabel>(*this, "Label9");
  Label10 = Control<QLabel>(*this, "Label10");
  Label11 = Control<QLabel>(*this, "Label11");
  Label12 = Control<QLabel>(*this, "Label12");
  Label13 = Control<QLabel>(*this, "Label13");
  Label14 = Control<QLabel>(*this, "Label14");
  Label15 = Control<QLabel>(*this, "Label15");
  Label16 = Control<QLabel>(*this, "Label16");
  Label17 = Control<QLabel>(*this, "Label17");
  Label18 = Control<QLabel>(*this, "Label18");
  Label19 = Control<QLabel>(*this, "Label19");
  Edit1 = Control<QLineEdit>(*this, "Edit1");
  Edit2 = Control<QLineEdit>(*this, "Edit2");
  Edit3 = Control<QLineEdit>(*this, "Edit3");
  Edit4 = Control<QLineEdit>(*this, "Edit4");
  Edit5 = Control<QLineEdit>(*this, "Edit5");
  Edit6 = Control<QLineEdit>(*this, "Edit6");
  Edit7 = Control<QLineEdit>(*this, "Edit7");
  Edit8 = Control<QLineEdit>(*this, "Edit8");
  Edit9 = Control<QLineEdit>(*this, "Edit9");
  Edit10 = Control<QLineEdit>(*this, "Edit10");
  Edit11 = Control<QLineEdit>(*this, "Edit11");
  Edit12 = Control<QLineEdit>(*this, "Edit12");
  Edit13 = Control<QLineEdit>(*this, "Edit13");
  Edit14 = Control<QLineEdit>(*this, "Edit14");
  Edit15 = Control<QLineEdit>(*this, "Edit15");
  Button1 = Control<QPushButton>(*this, "Button1");
  Button2 = Control<QPushButton>(*this, "Button2");

  const std::array<QLineEdit*, 15> boxes{Edit1,  Edit2,  Edit3,  Edit4,  Edit5,
                                         Edit6,  Edit7,  Edit8,  Edit9,  Edit10,
                                         Edit11, Edit12, Edit13, Edit14, Edit15};
  for (std::size_t i = 0; i < boxes.size(); ++i) fields_[i].Bind(boxes[i]);
}

void TForm1::Button1Click() { DrawCommand(*this); }

void TForm1::Button2Click() { Application::Instance().Terminate(); }

void TForm1::Edit1Change() {
  HideResults();
  Edit15->hide();
}

void TForm1::Edit2Change() { HideResults(); }

void TForm1::HideResults() {
  Edit3->hide();
  Edit4->hide();
  Edit5->hide();
  Edit6->hide();
}

EditField& TForm1::Edit(int number) {
  return fields_.at(static_cast<std::size_t>(number - 1));
}

PlotTarget& TForm1::PlotWindow() { return *Form2; }

}  // namespace grafici
