// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader announces: names, the labels of the boxes, and the
// text alternative of the plot.
#include <QAccessible>
#include <QLabel>
#include <utility>
#include <vector>

#include "form_fixture.h"

namespace grafici::testing {
namespace {

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The objects related to `object` by `relation`.
std::vector<QObject*> Related(QObject* object, QAccessible::Relation relation) {
  std::vector<QObject*> objects;
  for (const auto& [other, how] : Accessible(object)->relations(relation)) {
    objects.push_back(other->object());
  }
  return objects;
}

using AccessibilityTest = FormTest;

TEST_F(AccessibilityTest, AbscissaBoxesHaveDistinctNamesStartingWithTheirCaption) {
  const QString inf = Accessible(Form1->Edit5)->text(QAccessible::Name);
  const QString sup = Accessible(Form1->Edit6)->text(QAccessible::Name);
  EXPECT_NE(inf, sup);
  EXPECT_TRUE(inf.startsWith(Form1->Label8->text())) << inf.toStdString();
  EXPECT_TRUE(sup.startsWith(Form1->Label9->text())) << sup.toStdString();
}

TEST_F(AccessibilityTest, EveryBoxIsLabelledByItsCaption) {
  const std::vector<std::pair<QLabel*, QLineEdit*>> pairs = {
      {Form1->Label3, Form1->Edit1},   {Form1->Label4, Form1->Edit2},
      {Form1->Label5, Form1->Edit3},   {Form1->Label6, Form1->Edit4},
      {Form1->Label8, Form1->Edit5},   {Form1->Label9, Form1->Edit6},
      {Form1->Label12, Form1->Edit7},  {Form1->Label13, Form1->Edit8},
      {Form1->Label14, Form1->Edit9},  {Form1->Label15, Form1->Edit10},
      {Form1->Label16, Form1->Edit11}, {Form1->Label17, Form1->Edit12},
      {Form1->Label18, Form1->Edit13}, {Form1->Label19, Form1->Edit14},
  };
  for (const auto& [label, box] : pairs) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_EQ(Related(box, QAccessible::Label), std::vector<QObject*>{label});
    EXPECT_EQ(Related(label, QAccessible::Labelled), std::vector<QObject*>{box});
  }
  EXPECT_TRUE(Related(Form1->Edit15, QAccessible::Label).empty());
}

TEST_F(AccessibilityTest, PlotWindowDescribesTheDrawingShown) {
  SetClientSize(763, 471);
  FormTest::Type(Form1->Edit1, "-1");
  FormTest::Type(Form1->Edit2, "1");
  FormTest::Type(Form1->Edit10, "1");
  FormTest::Type(Form1->Edit13, "1");
  FormTest::Type(Form1->Edit14, "0");
  Form1->Button1->click();  // 1/x on [-1, 1]
  EXPECT_EQ(Accessible(Form2)->text(QAccessible::Description),
            "Grafico di F(x) per x da -1 a 1. Inf(F)= -Inf per X= -0.047. "
            "Sup(F)= +Inf per X= 0.007.");

  FormTest::Type(Form1->Edit2, "2");
  FormTest::Type(Form1->Edit13, "");
  FormTest::Type(Form1->Edit7, "1");
  FormTest::Type(Form1->Edit14, "1");
  Form1->Button1->click();  // x^3 + 1 on [-1, 2]
  const QString plotted =
      "Grafico di F(x) per x da -1 a 2. Inf(F)= 0.000 per X= -1.000. "
      "Sup(F)= 9.000 per X= 2.000.";
  EXPECT_EQ(Accessible(Form2)->text(QAccessible::Description), plotted);

  // A constant result draws nothing: the description stays with the plot.
  FormTest::Type(Form1->Edit7, "0");
  Form1->Button1->click();
  ASSERT_TRUE(Form1->Edit15->isVisible());
  EXPECT_EQ(Accessible(Form2)->text(QAccessible::Description), plotted);
}

}  // namespace
}  // namespace grafici::testing
