// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/colors.h"

namespace grafici::testing {

// A PNG as the encoder writes it (8-bit palette, no interlace) read back:
// every chunk's CRC checked, the rows unfiltered (filter type 0 only).
struct PngRead {
  std::string error;  // empty when read
  int width = 0, height = 0;
  std::vector<Color> pixels;  // row by row
  std::size_t palette_size = 0;
  std::map<std::string, int> chunks;  // how many of each type
};
PngRead ReadPalettePng(const std::string& png);

}  // namespace grafici::testing
