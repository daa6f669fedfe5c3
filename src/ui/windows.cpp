// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows.h"

#include "forms/application.h"
#include "ui/unit1.h"
#include "ui/unit1_layout.h"
#include "ui/unit2.h"
#include "ui/unit2_layout.h"

namespace grafici {

Windows CreateWindows(Application& application) {
  TForm2& plot = application.CreateForm<TForm2>();
  PlotTarget& target = plot;
  TForm1& main = application.CreateMainForm<TForm1>(target);
  plot.SetMainWindow(main);  // a zoom draws from the main window's boxes
  return {main, plot};
}

QSize LargestDesignedWindow() {
  return QSize(unit1::kForm1Layout.width, unit1::kForm1Layout.height)
      .expandedTo(QSize(unit2::kForm2Layout.width, unit2::kForm2Layout.height));
}

}  // namespace grafici
