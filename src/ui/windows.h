// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

#include "command/draw_study.h"
#include "study/study_on_demand.h"

namespace grafici {

class Application;
class MainWindow;
class PlotWindow;

// The program's two windows, each made with its partner: the plot window
// first, hidden, then the main window, shown, which draws on it ("Ritorna"
// goes back to the application's main window).
struct Windows {
  MainWindow& main;
  PlotWindow& plot;
};

// Makes both windows, owned by `application` (its main window is `main`),
// the studies made by `study`.
Windows CreateWindows(Application& application, const StudyMaker& study = StudyOnDemand);

// The larger of the two windows' designed sizes, in each direction.
QSize LargestDesignedWindow();

}  // namespace grafici
