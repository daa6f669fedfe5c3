// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "canvas/raster_canvas.h"
#include "core/colors.h"

namespace grafici {

// Writes `raster` to the PNG file `path` with WriteFileAtomically, pixel for
// pixel, the pixels never drawn (raster.Background()) in `background`. A
// plot has a handful of colours: it is written as a palette image, the same
// pixels with a quarter of the bytes to filter and compress. Returns nothing
// on success, else why it failed.
std::optional<std::string> WritePng(const std::string& path, const RasterCanvas& raster,
                                    TColor background);

}  // namespace grafici
