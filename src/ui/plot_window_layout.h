// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The plot window's layout. Included by plot_window.cpp and windows.cpp.

#include <array>

#include "ui/plot_window.h"
#include "widgets/layout.h"
#include "widgets/system_colors.h"

namespace grafici::plot_window_layout {

inline constexpr WindowLayout kLayout{
    "Grafico", 42, 525, 833, 579, kHighlight, {kBlack, -19, true, false}, false, false};

// Fonts are {colour, height, bold, italic}.
using enum ControlKind;

// clang-format off
inline constexpr std::array<ControlRow<PlotWindow>, 1> kControls{{
  // kind    name      left top   w   h  caption    font                         colour         visible tab cursor  accessible name label for handler
  {{kButton, "back_button",  16, 24, 73, 25, "Ritorna", {kBlack, -19, true, false}, kDefaultColor, true,   0,  kDragCursor, nullptr,        nullptr}, &PlotWindow::OnBack},
}};
// clang-format on

}  // namespace grafici::plot_window_layout
