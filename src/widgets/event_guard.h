// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace grafici {

// Runs an event handler. An error that ends it resets the floating-point
// environment and is shown in the application's error box; then the
// application goes on. Exceptions must never cross into Qt's event code.
void RunGuarded(const std::function<void()>& handler);

}  // namespace grafici
