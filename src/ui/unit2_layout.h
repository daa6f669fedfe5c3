// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The plot window's form description. Included by unit2.cpp and windows.cpp.

#include <array>

#include "forms/layout.h"
#include "forms/system_colors.h"
#include "ui/unit2.h"

namespace grafici::unit2 {

inline constexpr FormLayout kForm2Layout{
    "Grafico", 42, 525, 833, 579, clHighlight, {clBlack, -19, true, false}, false, false};

// Fonts are {colour, height, bold, italic}.
using enum ControlKind;

// clang-format off
inline constexpr std::array<ControlRow<TForm2>, 1> kForm2Controls{{
  // kind    name      left top   w   h  caption    font                         colour         visible tab cursor  accessible name label for handler
  {{kButton, "Button1",  16, 24, 73, 25, "Ritorna", {clBlack, -19, true, false}, kDefaultColor, true,   0,  crDrag, nullptr,        nullptr}, &TForm2::Button1Click},
}};
// clang-format on

}  // namespace grafici::unit2
