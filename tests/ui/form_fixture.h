// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "core/colors.h"
#include "forms/application.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/windows.h"

// GoogleTest shows a QString as its text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace grafici::testing {

// The windows of the test under way: the main window and the plot window;
// null once destroyed.
inline TForm1* Form1 = nullptr;
inline TForm2* Form2 = nullptr;

// Both windows, created as the program creates them, destroyed after each
// test.
class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const Windows windows = CreateWindows(Application::Instance());
    Form1 = &windows.main;
    Form2 = &windows.plot;
    QObject::connect(Form1, &QObject::destroyed, [] { Form1 = nullptr; });
    QObject::connect(Form2, &QObject::destroyed, [] { Form2 = nullptr; });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
  }
  void TearDown() override { Application::Instance().DestroyForms(); }

 public:
  // Replaces a field's text as a user would: select all, type.
  static void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(box, Qt::Key_Delete);
    } else {
      QTest::keyClicks(box, text);
    }
  }

  // Types a, b and the coefficients a' … d'' in order (empty texts are left
  // empty, the rest untouched).
  static void Enter(const QString& a, const QString& b, const std::vector<QString>& coefficients) {
    Type(Form1->Edit1, a);
    Type(Form1->Edit2, b);
    QLineEdit* const boxes[] = {Form1->Edit7,  Form1->Edit8,  Form1->Edit9,  Form1->Edit10,
                                Form1->Edit11, Form1->Edit12, Form1->Edit13, Form1->Edit14};
    for (std::size_t i = 0; i < coefficients.size(); ++i) Type(boxes[i], coefficients[i]);
  }

  // F(x) = 1/x on [-1, 1]: d' = 1, c'' = 1, d'' = 0.
  static void EnterReciprocal() { Enter("-1", "1", {"", "", "", "1", "", "", "1", "0"}); }

  // The main window's client area (wider than the controls: no scroll bar).
  static void SetClientSize(int width, int height) {
    Form1->resize(width, height);
    QApplication::processEvents();
    ASSERT_EQ(Form1->ClientWidth(), width);
    ASSERT_EQ(Form1->ClientHeight(), height);
  }

  // The plot window as it is on screen.
  static QImage PlotPicture() { return Form2->grab().toImage(); }

  static QColor ColorOf(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

  // With GRAFICI_TEST_PICTURES set to a folder, the picture is saved there
  // as `name` to be looked at.
  static void KeepForViewing(const QImage& picture, const QString& name) {
    const QString folder = qEnvironmentVariable("GRAFICI_TEST_PICTURES");
    if (!folder.isEmpty()) picture.save(folder + QLatin1Char('/') + name);
  }
};

}  // namespace grafici::testing
