// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the test programs with windows: one QApplication for the whole
// run and the application object beside it, started as the program starts
// them (whole device pixel ratios included, SIGPIPE and SIGXFSZ ignored).
#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>

#include "core/fpu.h"
#include "files/write_signals.h"
#include "support/fpu_per_test.h"
#include "widgets/application.h"
#include "widgets/high_dpi.h"

namespace {

std::ptrdiff_t ThreadCount() {
  std::error_code error;
  const std::filesystem::directory_iterator tasks("/proc/self/task", error);
  return error ? 0 : std::distance(begin(tasks), end(tasks));
}

// Qt joins the threads that draw images in parallel when the QApplication
// goes, but each frees its thread data only as it exits, a moment later: the
// leak checker at exit must not catch one half-way. Waits (at most 2 s) until
// no more threads are left than `before`.
void AwaitThreadsEnded(std::ptrdiff_t before) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 2s;
  while (ThreadCount() > before && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
}

int RunTests(int argc, char** argv) {
  QApplication qt(argc, argv);
  grafici::Application application(qt);
  return RUN_ALL_TESTS();
}

}  // namespace

int main(int argc, char** argv) {
  grafici::TurnWriteSignalsIntoErrors();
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
  const std::ptrdiff_t threads_before = ThreadCount();
  const int failed = RunTests(argc, argv);
  AwaitThreadsEnded(threads_before);
  return failed;
}
