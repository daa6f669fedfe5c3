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

#include "command/draw_study.h"
#include "core/colors.h"
#include "study/study_on_demand.h"
#include "support/window_controls.h"
#include "ui/main_window.h"
#include "ui/plot_window.h"
#include "ui/windows.h"
#include "widgets/application.h"

// GoogleTest shows a QString as its text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace grafici::testing {

// The windows of the test under way: the main window and the plot window;
// null once destroyed.
inline MainWindow* main_window = nullptr;
inline PlotWindow* plot_window = nullptr;

// Both windows, created as the program creates them, destroyed after each
// test.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const Windows windows = CreateWindows(Application::Instance(), StudyToUse());
    main_window = &windows.main;
    plot_window = &windows.plot;
    QObject::connect(main_window, &QObject::destroyed, [] { main_window = nullptr; });
    QObject::connect(plot_window, &QObject::destroyed, [] { plot_window = nullptr; });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_window));
  }
  void TearDown() override { Application::Instance().DestroyWindows(); }

  // What makes the windows' studies: the study's module, unless a test
  // says otherwise.
  virtual StudyMaker StudyToUse() const { return StudyOnDemand; }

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
    Type(Box(main_window, "a_box"), a);
    Type(Box(main_window, "b_box"), b);
    QLineEdit* const boxes[] = {Box(main_window, "num_a_box"), Box(main_window, "num_b_box"),
                                Box(main_window, "num_c_box"), Box(main_window, "num_d_box"),
                                Box(main_window, "den_a_box"), Box(main_window, "den_b_box"),
                                Box(main_window, "den_c_box"), Box(main_window, "den_d_box")};
    for (std::size_t i = 0; i < coefficients.size(); ++i) Type(boxes[i], coefficients[i]);
  }

  // F(x) = 1/x on [-1, 1]: d' = 1, c'' = 1, d'' = 0.
  static void EnterReciprocal() { Enter("-1", "1", {"", "", "", "1", "", "", "1", "0"}); }

  // The main window's client area (wider than the controls: no scroll bar).
  static void SetClientSize(int width, int height) {
    main_window->resize(width, height);
    QApplication::processEvents();
    ASSERT_EQ(main_window->ClientWidth(), width);
    ASSERT_EQ(main_window->ClientHeight(), height);
  }

  // The plot window as it is on screen.
  static QImage PlotPicture() { return plot_window->grab().toImage(); }

  static QColor ColorOf(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

  // With GRAFICI_TEST_PICTURES set to a folder, the picture is saved there
  // as `name` to be looked at.
  static void KeepForViewing(const QImage& picture, const QString& name) {
    const QString folder = qEnvironmentVariable("GRAFICI_TEST_PICTURES");
    if (!folder.isEmpty()) picture.save(folder + QLatin1Char('/') + name);
  }
};

}  // namespace grafici::testing
