// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas/raster_canvas.h"
#include "core/colors.h"
#include "files/output_files.h"

namespace grafici {

// Writes `raster` to `sink` as a PNG palette image, one byte per pixel: the
// raster's colours, and `background` for its pixels never drawn, in the
// order they first appear, row by row; the rows are
// streamed through the compressor, so that beside the raster only a few
// pieces of the file are in memory. The same raster and colours give the
// same bytes. False when a write failed, or the memory for the compressor
// could not be had (errno ENOMEM).
bool EncodePng(const RasterCanvas& raster, Color background, ByteSink& sink);

}  // namespace grafici
