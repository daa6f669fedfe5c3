// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/png_encoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/png_reading.h"

namespace grafici {
namespace {

class StringSink final : public ByteSink {
 public:
  bool Write(std::string_view bytes) override {
    bytes_ += bytes;
    return true;
  }
  std::string bytes_;
};

// A sink that fails after `room` bytes, as a full disk does.
class FullSink final : public ByteSink {
 public:
  explicit FullSink(std::size_t room) : room_(room) {}
  bool Write(std::string_view bytes) override {
    ++writes_;
    if (bytes.size() > room_) return false;
    room_ -= bytes.size();
    return true;
  }
  std::size_t room_;
  int writes_ = 0;
};

testing::PngRead Decode(const std::string& png) {
  testing::PngRead read = testing::ReadPalettePng(png);
  EXPECT_EQ("", read.error);
  return read;
}

constexpr Color kShownBackground = 0x00C0C0C0;
Color Shown(Paint p) { return p.value_or(kShownBackground); }

// Two rasters with the same pixels whose palettes were filled in another order.
RasterCanvas Drawn(bool blue_first, int width, int height) {
  RasterCanvas raster(width, height, kNeverDrawn);
  const auto line = [&raster](Color colour, int y) {
    raster.SetPenColor(colour);
    raster.MoveTo(0, y);
    raster.LineTo(raster.Width(), y);
  };
  if (blue_first) line(kBlue, 3);
  raster.SetPenColor(kRed);
  raster.SetBrushColor(kWhite);
  raster.Rectangle(1, 1, width - 1, height - 1);
  line(kBlue, 3);
  line(kShownBackground, 4);  // the shown background's colour, drawn
  return raster;
}

TEST(PngEncoder, EveryPixelInItsShownColour) {
  for (const auto& [width, height] : {std::pair{9, 7}, std::pair{300, 5}, std::pair{1, 1}}) {
    SCOPED_TRACE(::testing::Message() << width << "x" << height);
    const RasterCanvas raster = Drawn(false, width, height);
    StringSink sink;
    ASSERT_TRUE(EncodePng(raster, kShownBackground, sink));
    const testing::PngRead d = Decode(sink.bytes_);
    ASSERT_EQ(width, d.width);
    ASSERT_EQ(height, d.height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        EXPECT_EQ(Shown(raster.Pixel(x, y)), d.pixels[static_cast<std::size_t>(y * width + x)])
            << x << ", " << y;
      }
    }
    EXPECT_EQ(1, d.chunks.at("IEND"));
  }
}

// The file depends on the pixels alone, not on the order the drawing used
// its colours, and a colour shown twice (the background drawn over in the
// background's colour) is one palette entry.
TEST(PngEncoder, SamePixelsSameBytes) {
  StringSink a, b;
  ASSERT_TRUE(EncodePng(Drawn(false, 40, 30), kShownBackground, a));
  ASSERT_TRUE(EncodePng(Drawn(true, 40, 30), kShownBackground, b));
  EXPECT_EQ(a.bytes_, b.bytes_);
  EXPECT_EQ(4u, Decode(a.bytes_).palette_size);  // grey, red, white, blue
}

// A big picture goes out in many pieces; a sink that fails stops it.
TEST(PngEncoder, StreamsAndStopsAtAFailedWrite) {
  RasterCanvas raster(600, 600, kNeverDrawn);
  std::uint32_t noise = 1;  // little to compress: many chunks
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 600; ++x) {
      noise = noise * 1664525u + 1013904223u;
      raster.SetPenColor((noise >> 24) % 250);
      raster.MoveTo(x, y);
      raster.LineTo(x + 1, y);
    }
  }
  StringSink whole;
  ASSERT_TRUE(EncodePng(raster, kShownBackground, whole));
  EXPECT_LT(2, Decode(whole.bytes_).chunks.at("IDAT"));
  for (const std::size_t room :
       {std::size_t{0}, std::size_t{40}, whole.bytes_.size() / 2, whole.bytes_.size() - 1}) {
    FullSink full(room);
    EXPECT_FALSE(EncodePng(raster, kShownBackground, full)) << room;
  }
  FullSink enough(whole.bytes_.size());
  EXPECT_TRUE(EncodePng(raster, kShownBackground, enough));
}

}  // namespace
}  // namespace grafici
