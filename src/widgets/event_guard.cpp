// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/event_guard.h"

#include <cstdio>
#include <exception>

#include "core/errors.h"
#include "core/fpu.h"
#include "widgets/application.h"

namespace grafici {

void RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const Exception& error) {
    InitFpu();
    Application::Instance().ShowException(error);
  } catch (const std::exception& error) {
    // Out of memory and the like: an exception must not cross Qt's signal
    // dispatch, and the application goes on as after any other error.
    InitFpu();
    try {
      Application::Instance().ShowException(Exception(error.what()));
    } catch (const std::exception&) {  // not even the message could be made
      std::fprintf(stderr, "grafici: %s.\n", error.what());
    }
  }
}

}  // namespace grafici
