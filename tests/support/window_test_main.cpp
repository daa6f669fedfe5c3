// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the test programs with windows: one QApplication for the whole
// run and the application object beside it, started as the program starts
// them (whole device pixel ratios included).
#include <gtest/gtest.h>

#include <QApplication>

#include "core/fpu.h"
#include "support/fpu_per_test.h"
#include "widgets/application.h"
#include "widgets/high_dpi.h"

int main(int argc, char** argv) {
  // Test discovery and a run by hand have no CTest environment: Qt's
  // offscreen platform unless one is named, and the C locale for Qt's own
  // texts and numbers.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANG", "C.UTF-8");
  testing::InitGoogleTest(&argc, argv);
  grafici::InitFpu();
  grafici::testing::InitFpuBeforeEachTest();
  grafici::UseWholeDevicePixelRatios();
  QApplication qt(argc, argv);
  grafici::Application application(qt);
  return RUN_ALL_TESTS();
}
