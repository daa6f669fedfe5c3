// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/errors.h"

namespace grafici {

// The text of the error box for an error that ends an event: its message and
// a full stop, always (also after an empty message or one ending in a stop).
std::string ErrorBoxText(const Exception& error);

}  // namespace grafici
