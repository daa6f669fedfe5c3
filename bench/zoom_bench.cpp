// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A zoom step in the windows (Qt's offscreen platform): from the wheel event
// on the plot window to the finished draw, texts written into the main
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

namespace grafici {
namespace {

// The function of the draw command's benchmark, on [-3, 3].
void Enter() {
  const char* texts[] = {"-3", "3", "1", "0", "-2", "1", "0", "1", "0", "4"};
  QLineEdit* boxes[] = {Form1->Edit1,  Form1->Edit2,  Form1->Edit7,  Form1->Edit8,  Form1->Edit9,
                        Form1->Edit10, Form1->Edit11, Form1->Edit12, Form1->Edit13, Form1->Edit14};
  for (int i = 0; i < 10; ++i) boxes[i]->setText(QString::fromLatin1(texts[i]));
}

void Disegna(benchmark::State& bench) {
  Enter();
  for (auto _ : bench) Form1->Button1->click();
}

// In and out in turn around the same column, so that the interval stays.
void WheelZoomStep(benchmark::State& bench) {
  Enter();
  Form1->Button1->click();
  int notches = 1;
  for (auto _ : bench) {
    const QPointF at(300, 200);
    QWheelEvent wheel(at, Form2->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Form2, &wheel);
    notches = -notches;
  }
}

BENCHMARK(Disegna)->Name("Window/Disegna");
BENCHMARK(WheelZoomStep)->Name("Window/WheelZoomStep");

}  // namespace
}  // namespace grafici

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  grafici::InitFpu();
  grafici::UseWholeDevicePixelRatios();
  QApplication qt(argc, argv);
  grafici::Application application(qt);
  application.CreateForm(grafici::Form1);
  application.CreateForm(grafici::Form2);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
