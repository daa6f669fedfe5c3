// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/real.h"

namespace grafici {

// The y-range "Y0:Y1" of --y, each number read as the boxes read theirs
// (with `separator`): none when it is not two numbers with Y0 < Y1, and
// `why` says why, in Italian.
std::optional<std::array<Real, 2>> ReadYRange(std::string_view text, char separator,
                                              std::string& why);

}  // namespace grafici
