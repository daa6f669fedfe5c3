// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "app/command_line.h"
#include "app/open_display.h"
#include "app/program_identity.h"
#include "batch/batch_request.h"
#include "core/fpu.h"
#include "forms/application.h"
#include "forms/high_dpi.h"
#include "forms/regional_settings_watcher.h"
#include "text/decimal_separator.h"
#include "ui/unit1.h"
#include "ui/unit1_layout.h"
#include "ui/unit2.h"
#include "ui/unit2_layout.h"

int main(int argc, char** argv) {
  try {
    if (const auto exit_code = grafici::AnswerCommandLine(argc, argv)) return *exit_code;
  } catch (const std::bad_alloc&) {  // too little memory for the parser or the results
    std::fprintf(stderr, "grafici: %s\n", std::strerror(ENOMEM));
    return grafici::kExitInputError;
  }

  grafici::InitFpu();
  grafici::LoadDecimalSeparator();

  grafici::UseWholeDevicePixelRatios();
  // No display: a clear line, status 1.
  const auto open = [&argc, argv] { return grafici::OpenDisplay(argc, argv); };
  const QSize largest_design =
      QSize(grafici::unit1::kForm1Layout.width, grafici::unit1::kForm1Layout.height)
          .expandedTo(
              QSize(grafici::unit2::kForm2Layout.width, grafici::unit2::kForm2Layout.height));
  const auto qt = grafici::BoundScaleFactors(open(), largest_design, open);
  grafici::SetProgramIdentity();
  grafici::Application application(*qt);
  grafici::RegionalSettingsWatcher regional_settings(grafici::RegionalSettingsFiles(),
                                                     grafici::ReloadDecimalSeparator);

  application.CreateForm(grafici::Form1);  // the main window, shown
  application.CreateForm(grafici::Form2);  // the plot window, hidden
  return application.Run();
}
