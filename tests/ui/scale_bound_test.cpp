// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A scale factor beyond the screen: the windows come at the largest whole
// factor at which they still fit the screen (GRAFICI_EXPECTED_RATIO).
#include <QScreen>

#include "window_fixture.h"

namespace grafici::testing {
namespace {

using ScaleFactorBoundTest = WindowTest;

TEST_F(ScaleFactorBoundTest, TheWindowsComeAtTheLargestFactorThatFitsTheScreen) {
  const int expected = qEnvironmentVariableIntValue("GRAFICI_EXPECTED_RATIO");
  ASSERT_GT(expected, 0);
  for (QWidget* form : {static_cast<QWidget*>(main_window), static_cast<QWidget*>(plot_window)}) {
    SCOPED_TRACE(form->windowTitle().toStdString());
    const double ratio = form->devicePixelRatio();
    EXPECT_EQ(ratio, expected);
    // In the screen's own pixels.
    const QSizeF window = QSizeF(form->frameGeometry().size()) * ratio;
    const QSizeF screen = QSizeF(form->screen()->geometry().size()) * ratio;
    EXPECT_LE(window.width(), screen.width());
    EXPECT_LE(window.height(), screen.height());
  }
}

}  // namespace
}  // namespace grafici::testing
