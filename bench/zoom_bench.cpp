// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A zoom step in the windows (Qt's offscreen platform): from the wheel event
// on the plot window to the finished draw, the texts written into the main
// window's boxes included, beside a click on "Disegna". The goal: a zoom
// step costs at most twice a Disegna.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>

#include "core/fpu.h"
#include "support/window_controls.h"
#include "ui/main_window.h"
#include "ui/plot_window.h"
#include "ui/windows.h"
#include "widgets/application.h"
#include "widgets/high_dpi.h"

namespace grafici {
namespace {

using testing::Box;
using testing::Button;

// The program's two windows, made on first use and kept for the run, with
// the function of the draw command's benchmark typed in, on [-3, 3].
Windows& BenchWindows() {
  static Windows* windows = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    UseWholeDevicePixelRatios();
    static int argc = 1;
    static char name[] = "grafici_bench";
    static char* argv[] = {name, nullptr};
    static QApplication qt(argc, argv);
    static Application application(qt);
    static Windows made = CreateWindows(application);
    const char* boxes[] = {"a_box",     "b_box",     "num_a_box", "num_b_box", "num_c_box",
                           "num_d_box", "den_a_box", "den_b_box", "den_c_box", "den_d_box"};
    const char* texts[] = {"-3", "3", "1", "0", "-2", "1", "0", "1", "0", "4"};
    for (int i = 0; i < 10; ++i) Box(&made.main, boxes[i])->setText(QString::fromLatin1(texts[i]));
    return &made;
  }();
  InitFpu();
  return *windows;
}

void Disegna(benchmark::State& bench) {
  MainWindow& main = BenchWindows().main;
  Box(&main, "a_box")->setText(QStringLiteral("-3"));
  Box(&main, "b_box")->setText(QStringLiteral("3"));
  QPushButton* draw = Button(&main, "draw_button");
  for (auto _ : bench) draw->click();
}

// In and out in turn around the same column, so that the interval stays.
void WheelZoomStep(benchmark::State& bench) {
  Windows& windows = BenchWindows();
  Box(&windows.main, "a_box")->setText(QStringLiteral("-3"));
  Box(&windows.main, "b_box")->setText(QStringLiteral("3"));
  Button(&windows.main, "draw_button")->click();
  int notches = 1;
  for (auto _ : bench) {
    const QPointF at(300, 200);
    QWheelEvent wheel(at, windows.plot.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&windows.plot, &wheel);
    notches = -notches;
  }
}

BENCHMARK(Disegna)->Name("Window/Disegna");
BENCHMARK(WheelZoomStep)->Name("Window/WheelZoomStep");

}  // namespace
}  // namespace grafici
