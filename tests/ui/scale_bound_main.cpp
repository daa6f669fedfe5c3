// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows started as the program starts them, with a scale factor asked
// for in the environment. CTest runs this binary once per way of asking.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/fpu.h"
#include "support/fpu_per_test.h"
#include "ui/main_window_layout.h"
#include "ui/plot_window_layout.h"
#include "widgets/application.h"
#include "widgets/high_dpi.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  grafici::InitFpu();
  grafici::testing::InitFpuBeforeEachTest();
  grafici::UseWholeDevicePixelRatios();
  const auto open = [&argc, argv] { return std::make_unique<QApplication>(argc, argv); };
  const QSize largest_design =
      QSize(grafici::main_window_layout::kLayout.width, grafici::main_window_layout::kLayout.height)
          .expandedTo(QSize(grafici::plot_window_layout::kLayout.width,
                            grafici::plot_window_layout::kLayout.height));
  const auto qt = grafici::BoundScaleFactors(open(), largest_design, open);
  grafici::Application application(*qt);
  return RUN_ALL_TESTS();
}
