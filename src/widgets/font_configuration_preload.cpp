// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/font_configuration_preload.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace grafici {

FontConfigurationPreload::FontConfigurationPreload() {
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
