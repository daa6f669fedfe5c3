// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace grafici {

// Reads the font configuration (fontconfig's XML files and font caches, a
// third of the work before the main window appears) on a second thread
// while Qt connects to the display. Qt's font database, built when the first
// control is created, then finds it loaded. Without a thread (no resources
// for one) Qt reads the configuration itself, as it would anyway.
class FontConfigurationPreload {
 public:
  FontConfigurationPreload();
  ~FontConfigurationPreload();
  FontConfigurationPreload(const FontConfigurationPreload&) = delete;
  FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

  // Returns when the configuration is loaded (or its loading failed).
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace grafici
