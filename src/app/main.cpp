// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <malloc.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "app/command_line.h"
#include "app/open_display.h"
#include "app/program_identity.h"
#include "batch/batch_request.h"
#include "core/fpu.h"
#include "files/write_signals.h"
#include "text/decimal_separator.h"
#include "ui/windows.h"
#include "widgets/application.h"
#include "widgets/font_configuration_preload.h"
#include "widgets/high_dpi.h"
#include "widgets/regional_settings_watcher.h"

int main(int argc, char** argv) {
  // A closed pipe or the file size limit: a write error for the command line
  // (status 4) and for the windows (the save error box) alike.
  grafici::TurnWriteSignalsIntoErrors();
  try {
    if (const auto exit_code = grafici::AnswerCommandLine(argc, argv)) return *exit_code;
  } catch (const std::bad_alloc&) {  // too little memory for the parser or the results
    std::fprintf(stderr, "grafici: %s\n", std::strerror(ENOMEM));
    return grafici::kExitInputError;
  }

#ifdef M_ARENA_MAX
  // One malloc arena for every thread: what the threads below allocate and
  // free (the icon's decoding, the font configuration's parsing) is used
  // again by the windows instead of staying resident in arenas of their own.
  mallopt(M_ARENA_MAX, 1);
#endif
  // Work that needs no display, done while Qt connects to one.
  grafici::FontConfigurationPreload fonts;
  grafici::ProgramIcon icon;
  grafici::InitFpu();
  grafici::LoadDecimalSeparator();

  grafici::UseWholeDevicePixelRatios();
  // No display: a clear line, status 1.
  const auto open = [&argc, argv] { return grafici::OpenDisplay(argc, argv); };
  const auto qt = grafici::BoundScaleFactors(open(), grafici::LargestDesignedWindow(), open);
  grafici::SetDesktopFileName();
  grafici::Application application(*qt);
  grafici::RegionalSettingsWatcher regional_settings(grafici::RegionalSettingsFiles(),
                                                     grafici::ReloadDecimalSeparator);

  fonts.Wait();
  grafici::CreateWindows(application);
  grafici::SetWindowIcon(icon);
  return application.Run();
}
