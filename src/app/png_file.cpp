// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/png_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QList>
#include <cerrno>
#include <cstring>

#include "batch/atomic_file.h"
#include "ui/raster_image.h"

namespace grafici {

namespace {

// The colours of `image` (RGBX8888), when there are at most 256.
std::optional<QList<QRgb>> Palette(const QImage& image) {
  QList<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    // The bytes R, G, B, 255 of each pixel: a TColor with a high byte.
    const auto* row = reinterpret_cast<const TColor*>(image.constScanLine(y));
    for (int x = 0, width = image.width(); x < width; ++x) {
      if (x > 0 && row[x] == row[x - 1]) continue;
      const QRgb rgb = qRgb(RedOf(row[x]), GreenOf(row[x]), BlueOf(row[x]));
      if (!colours.contains(rgb)) {
        if (colours.size() == 256) return std::nullopt;
        colours.push_back(rgb);
      }
    }
  }
  return colours;
}

}  // namespace

std::optional<std::string> WritePng(const std::string& path, const RasterCanvas& raster,
                                    TColor background) {
  QImage image = RasterImage(raster, background);
  if (const auto palette = image.isNull() ? std::nullopt : Palette(image)) {
    image = image.convertToFormat(QImage::Format_Indexed8, *palette, Qt::ThresholdDither);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
    return std::string(std::strerror(ENOMEM));  // Qt fails here only for want of memory
  }
  return WriteFileAtomically(path, std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace grafici
