// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/font_configuration_preload.h"

#include <fontconfig/fontconfig.h>

#include <clocale>
#include <system_error>

namespace grafici {

FontConfigurationPreload::FontConfigurationPreload() {
  // fontconfig reads numbers in the C library's locale, which the
  // QApplication sets (to the user's) as it is made: set it here first, so
  // that the change never races with the reading. Qt sets the same again.
  std::setlocale(LC_ALL, "");
  try {
    // FcInit is safe to race with Qt's own call: fontconfig keeps the first
    // configuration installed and the second caller uses it.
    thread_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread: Qt loads the configuration when it first needs it.
  }
}

FontConfigurationPreload::~FontConfigurationPreload() { Wait(); }

void FontConfigurationPreload::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace grafici
