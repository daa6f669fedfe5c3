// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows started as the program starts them, with a scale factor asked
// for in the environment. CTest runs this binary once per way of asking.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/fpu.h"
#include "forms/application.h"
#include "forms/high_dpi.h"
#include "support/fpu_per_test.h"
#include "ui/unit1_layout.h"
#include "ui/unit2_layout.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  grafici::InitFpu();
  grafici::testing::InitFpuBeforeEachTest();
  grafici::UseWholeDevicePixelRatios();
  const auto open = [&argc, argv] { return std::make_unique<QApplication>(argc, argv); };
  const QSize largest_design =
      QSize(grafici::unit1::kForm1Layout.width, grafici::unit1::kForm1Layout.height)
          .expandedTo(
              QSize(grafici::unit2::kForm2Layout.width, grafici::unit2::kForm2Layout.height));
  const auto qt = grafici::BoundScaleFactors(open(), largest_design, open);
  grafici::Application application(*qt);
  return RUN_ALL_TESTS();
}
