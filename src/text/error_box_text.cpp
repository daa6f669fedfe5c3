// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/error_box_text.h"

namespace grafici {

std::string ErrorBoxText(const Exception& error) { return error.Message() + "."; }

}  // namespace grafici
