// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

#include "canvas/raster_canvas.h"
#include "core/colors.h"

namespace grafici {

// The pixels of `area` (inside the raster) as an image of area's size,
// QImage::Format_RGBX8888 (the raster's bytes R, G, B, then 255), with the
// pixels never drawn (kNeverDrawn) in `background`. A null image when the
// memory cannot be had.
QImage RasterImage(const RasterCanvas& raster, const QRect& area, Color background);

// The whole raster so.
QImage RasterImage(const RasterCanvas& raster, Color background);

}  // namespace grafici
