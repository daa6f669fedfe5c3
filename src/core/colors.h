// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace grafici {

// A colour to draw with: red, green and blue, written 0x00BBGGRR (red in the
// low byte, blue in the third, the high byte 0), as every colour constant of
// the program is written.
using Color = std::uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kMaroon = 0x000080;
inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kLime = 0x00FF00;
inline constexpr Color kNavy = 0x800000;
inline constexpr Color kBlue = 0xFF0000;
inline constexpr Color kAqua = 0xFFFF00;
inline constexpr Color kWhite = 0xFFFFFF;

// What a canvas paints a pixel with: a colour, or kNeverDrawn, the state of a
// pixel no drawing reached (and of one a drawing wiped back to it). The
// window shows such pixels in its background colour of the moment, the
// command line's pictures in the default palette's.
using Paint = std::optional<Color>;
inline constexpr Paint kNeverDrawn = std::nullopt;

// The windows' colours that follow the desktop palette are the windows
// layer's (widgets/system_colors.h).

inline constexpr std::uint8_t RedOf(Color c) { return c & 0xFF; }
inline constexpr std::uint8_t GreenOf(Color c) { return (c >> 8) & 0xFF; }
inline constexpr std::uint8_t BlueOf(Color c) { return (c >> 16) & 0xFF; }

}  // namespace grafici
