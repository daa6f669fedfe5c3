/*
 * Runs one event handler, turning a thrown Exception into the application's error box.
 */
#include "platform/forms/event_guard.h"

#include "platform/core/errors.h"
#include "platform/core/fpu.h"
#include "platform/forms/application.h"

namespace grafici {

void RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const Exception& error) {
    // The control word is set again first, whatever the handler left.
    InitFpu();
    Application::Instance().ShowException(error);
  }
}

}  // namespace grafici
