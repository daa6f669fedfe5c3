// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows.h"

#include "ui/main_window.h"
#include "ui/main_window_layout.h"
#include "ui/plot_window.h"
#include "ui/plot_window_layout.h"
#include "widgets/application.h"

namespace grafici {

Windows CreateWindows(Application& application, const StudyMaker& study) {
  PlotWindow& plot = application.Create<PlotWindow>(study);
  DrawTarget& target = plot;
  MainWindow& main = application.CreateMain<MainWindow>(target);
  plot.SetMainWindow(main);  // a zoom draws from the main window's boxes
  return {main, plot};
}

QSize LargestDesignedWindow() {
  return QSize(main_window_layout::kLayout.width, main_window_layout::kLayout.height)
      .expandedTo(QSize(plot_window_layout::kLayout.width, plot_window_layout::kLayout.height));
}

}  // namespace grafici
