// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/raster_image.h"

#include <algorithm>
#include <cstddef>

namespace grafici {
namespace {

constexpr TColor kOpaque = 0xFF000000;  // the fourth byte in memory

}  // namespace

QImage RasterImage(const RasterCanvas& raster, const QRect& area, TColor background) {
  QImage image(area.size(), QImage::Format_RGBX8888);
  if (image.isNull()) return image;
  const TColor never_drawn = raster.Background();
  const auto width = static_cast<std::size_t>(raster.Width());
  for (int y = 0; y < area.height(); ++y) {
    const TColor* from = raster.Pixels() + static_cast<std::size_t>(area.y() + y) * width +
                         static_cast<std::size_t>(area.x());
    // Pixels are the bytes R, G, B, 0 in memory; RGBX8888 wants R, G, B, 255.
    auto* to = reinterpret_cast<TColor*>(image.scanLine(y));
    std::transform(from, from + area.width(), to, [never_drawn, background](TColor p) {
      return (p == never_drawn ? background : p) | kOpaque;
    });
  }
  return image;
}

QImage RasterImage(const RasterCanvas& raster, TColor background) {
  return RasterImage(raster, QRect(0, 0, raster.Width(), raster.Height()), background);
}

}  // namespace grafici
