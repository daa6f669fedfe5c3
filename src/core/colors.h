// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace grafici {

// A plain colour is 0x00BBGGRR: red in the low byte, blue in the third, the
// high byte 0.
using Color = std::uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kMaroon = 0x000080;
inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kLime = 0x00FF00;
inline constexpr Color kNavy = 0x800000;
inline constexpr Color kBlue = 0xFF0000;
inline constexpr Color kAqua = 0xFFFF00;
inline constexpr Color kWhite = 0xFFFFFF;

// What a pixel of a raster holds where no drawing reached it, in the window
// and in the command line's pictures alike: shown in the window's background
// colour of the moment, written in the default palette's. No plain colour
// (high byte 0) equals it.
inline constexpr Color kNeverDrawn = 0xFF000000;

// kButtonShadow and kHighlight follow the desktop palette; the windows layer
// resolves them (widgets/system_colors.h).

inline constexpr std::uint8_t RedOf(Color c) { return c & 0xFF; }
inline constexpr std::uint8_t GreenOf(Color c) { return (c >> 8) & 0xFF; }
inline constexpr std::uint8_t BlueOf(Color c) { return (c >> 16) & 0xFF; }

}  // namespace grafici
