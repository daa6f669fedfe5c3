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
#include "forms/application.h"
#include "forms/high_dpi.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/windows.h"

namespace grafici {
namespace {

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
    const char* texts[] = {"-3", "3", "1", "0", "-2", "1", "0", "1", "0", "4"};
    TForm1& main = made.main;
    QLineEdit* boxes[] = {main.Edit1,  main.Edit2,  main.Edit7,  main.Edit8,  main.Edit9,
                          main.Edit10, main.Edit11, main.Edit12, main.Edit13, main.Edit14};
    for (int i = 0; i < 10; ++i) boxes[i]->setText(QString::fromLatin1(texts[i]));
    return &made;
  }();
  InitFpu();
  return *windows;
}

void Disegna(benchmark::State& bench) {
  TForm1& main = BenchWindows().main;
  main.Edit1->setText(QStringLiteral("-3"));
  main.Edit2->setText(QStringLiteral("3"));
  for (auto _ : bench) main.Button1->click();
}

// In and out in turn around the same column, so that the interval stays.
void WheelZoomStep(benchmark::State& bench) {
  Windows& windows = BenchWindows();
  windows.main.Edit1->setText(QStringLiteral("-3"));
  windows.main.Edit2->setText(QStringLiteral("3"));
  windows.main.Button1->click();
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
