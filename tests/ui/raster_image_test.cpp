// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The raster as an image, and the default palette's colours it is shown in
// where no desktop gives them.
#include "ui/raster_image.h"

#include <gtest/gtest.h>

#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "widgets/system_colors.h"

namespace grafici {
namespace {

QColor Qt(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

TEST(RasterImage, CopiesDrawnPixelsAndResolvesTheOthers) {
  RasterCanvas raster(6, 4, kNeverDrawn);
  raster.SetPenColor(kRed);
  raster.SetBrushColor(kWhite);
  raster.Rectangle(1, 0, 5, 4);
  raster.SetPenColor(0x123456);
  raster.MoveTo(0, 3);
  raster.LineTo(1, 3);

  const QImage image = RasterImage(raster, 0x0000FF00);
  ASSERT_EQ(QSize(6, 4), image.size());
  EXPECT_EQ(QImage::Format_RGBX8888, image.format());
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(Qt(raster.Pixel(x, y).value_or(0x0000FF00)), image.pixelColor(x, y))
          << x << ", " << y;
    }
  }
  // A part: its own top-left corner.
  const QImage part = RasterImage(raster, QRect(2, 1, 3, 2), kBlack);
  ASSERT_EQ(QSize(3, 2), part.size());
  EXPECT_EQ(Qt(kWhite), part.pixelColor(0, 0));
  EXPECT_EQ(Qt(kRed), part.pixelColor(2, 0));
}

// The colours pictures made without a display use are the Fusion style's
// standard palette, which Qt gives the windows when the desktop has no scheme.
TEST(DefaultPaletteColor, IsTheFusionStylesPalette) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  ASSERT_TRUE(fusion);
  const QPalette palette = fusion->standardPalette();
  EXPECT_EQ(palette.color(QPalette::Highlight).rgb(), Qt(DefaultPaletteColor(kHighlight)).rgb());
  EXPECT_EQ(palette.color(QPalette::Dark).rgb(), Qt(DefaultPaletteColor(kButtonShadow)).rgb());
  EXPECT_EQ(Qt(kNavy), Qt(DefaultPaletteColor(kNavy)));
}

}  // namespace
}  // namespace grafici
