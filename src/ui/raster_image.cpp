// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/raster_image.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace grafici {
namespace {

// A colour in memory is the bytes R, G, B, 0 (core/colors.h, on the
// little-endian processors the program is built for); RGBX8888 wants R, G,
// B, 255: the fourth byte set.
constexpr std::uint32_t kFourthByte = 0xFF000000;

}  // namespace

QImage RasterImage(const RasterCanvas& raster, const QRect& area, Color background) {
  QImage image(area.size(), QImage::Format_RGBX8888);
  if (image.isNull()) return image;
  std::array<std::uint32_t, 256> shown{};
  const std::vector<Paint>& palette = raster.Palette();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    shown[i] = palette[i].value_or(background) | kFourthByte;
  }
  const auto width = static_cast<std::size_t>(raster.Width());
  for (int y = 0; y < area.height(); ++y) {
    const std::uint8_t* from = raster.Indices() + static_cast<std::size_t>(area.y() + y) * width +
                               static_cast<std::size_t>(area.x());
    auto* to = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    std::transform(from, from + area.width(), to, [&shown](std::uint8_t p) { return shown[p]; });
  }
  return image;
}

QImage RasterImage(const RasterCanvas& raster, Color background) {
  return RasterImage(raster, QRect(0, 0, raster.Width(), raster.Height()), background);
}

}  // namespace grafici
