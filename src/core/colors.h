// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace grafici {

// A plain colour is 0x00BBGGRR: red in the low byte, blue in the third, the
// high byte 0.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

// What a pixel of a raster holds where no drawing reached it, in the window
// and in the command line's pictures alike: shown in the window's background
// colour of the moment, written in the default palette's. No plain colour
// (high byte 0) equals it.
inline constexpr TColor kNeverDrawn = 0xFF000000;

// clBtnShadow and clHighlight follow the desktop palette; the windows layer
// resolves them (forms/system_colors.h).

inline constexpr std::uint8_t RedOf(TColor c) { return c & 0xFF; }
inline constexpr std::uint8_t GreenOf(TColor c) { return (c >> 8) & 0xFF; }
inline constexpr std::uint8_t BlueOf(TColor c) { return (c >> 16) & 0xFF; }

}  // namespace grafici
