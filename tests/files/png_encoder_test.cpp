// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/png_encoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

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

std::uint32_t BigEndian(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
  return v;
}

// The PNG read back: its size and each pixel's colour, checking every CRC.
struct Decoded {
  int width = 0, height = 0;
  std::vector<TColor> pixels;
  std::map<std::string, int> chunks;
};

Decoded Decode(const std::string& png) {
  Decoded d;
  EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n"), png.substr(0, 8));
  std::string palette, compressed;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = BigEndian(png, at);
    const std::string type = png.substr(at + 4, 4);
    const std::string data = png.substr(at + 8, length);
    const auto* bytes = reinterpret_cast<const Bytef*>(png.data() + at + 4);
    EXPECT_EQ(crc32(0, bytes, length + 4), BigEndian(png, at + 8 + length)) << type;
    ++d.chunks[type];
    if (type == "IHDR") {
      d.width = static_cast<int>(BigEndian(data, 0));
      d.height = static_cast<int>(BigEndian(data, 4));
      EXPECT_EQ(std::string("\x08\x03\x00\x00\x00", 5), data.substr(8));  // 8-bit palette
    }
    if (type == "PLTE") palette = data;
    if (type == "IDAT") compressed += data;
    at += 12 + length;
  }
  const std::size_t stride = static_cast<std::size_t>(d.width) + 1;
  std::vector<Bytef> raw(stride * static_cast<std::size_t>(d.height));
  uLongf size = static_cast<uLongf>(raw.size());
  EXPECT_EQ(Z_OK, uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(compressed.data()),
                             static_cast<uLong>(compressed.size())));
  EXPECT_EQ(raw.size(), size);
  for (std::size_t y = 0; y < static_cast<std::size_t>(d.height); ++y) {
    EXPECT_EQ(0, raw[y * stride]);  // no filter
    for (std::size_t x = 1; x < stride; ++x) {
      const std::size_t i = 3u * raw[y * stride + x];
      const auto byte = [&palette](std::size_t k) {
        return static_cast<TColor>(static_cast<unsigned char>(palette.at(k)));
      };
      d.pixels.push_back(byte(i) | byte(i + 1) << 8 | byte(i + 2) << 16);
    }
  }
  return d;
}

constexpr TColor kNever = 0xFF000000;
TColor Shown(TColor c) { return c == kNever ? 0x00C0C0C0 : c; }

// Two rasters with the same pixels whose palettes were filled in another order.
RasterCanvas Drawn(bool blue_first, int width, int height) {
  RasterCanvas raster(width, height, kNever);
  const auto line = [&raster](TColor colour, int y) {
    raster.SetPenColor(colour);
    raster.MoveTo(0, y);
    raster.LineTo(raster.Width(), y);
  };
  if (blue_first) line(clBlue, 3);
  raster.SetPenColor(clRed);
  raster.SetBrushColor(clWhite);
  raster.Rectangle(1, 1, width - 1, height - 1);
  line(clBlue, 3);
  line(0x00C0C0C0, 4);  // the shown background's colour, drawn
  return raster;
}

TEST(PngEncoder, EveryPixelInItsShownColour) {
  for (const auto& [width, height] : {std::pair{9, 7}, std::pair{300, 5}, std::pair{1, 1}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    const RasterCanvas raster = Drawn(false, width, height);
    StringSink sink;
    ASSERT_TRUE(EncodePng(raster, Shown, sink));
    const Decoded d = Decode(sink.bytes_);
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
  ASSERT_TRUE(EncodePng(Drawn(false, 40, 30), Shown, a));
  ASSERT_TRUE(EncodePng(Drawn(true, 40, 30), Shown, b));
  EXPECT_EQ(a.bytes_, b.bytes_);
  const std::size_t plte = a.bytes_.find("PLTE");
  EXPECT_EQ(4u * 3u, BigEndian(a.bytes_, plte - 4));  // grey, red, white, blue
}

// A big picture goes out in many pieces; a sink that fails stops it.
TEST(PngEncoder, StreamsAndStopsAtAFailedWrite) {
  RasterCanvas raster(600, 600, kNever);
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
  ASSERT_TRUE(EncodePng(raster, Shown, whole));
  EXPECT_LT(2, Decode(whole.bytes_).chunks.at("IDAT"));
  for (const std::size_t room :
       {std::size_t{0}, std::size_t{40}, whole.bytes_.size() / 2, whole.bytes_.size() - 1}) {
    FullSink full(room);
    EXPECT_FALSE(EncodePng(raster, Shown, full)) << room;
  }
  FullSink enough(whole.bytes_.size());
  EXPECT_TRUE(EncodePng(raster, Shown, enough));
}

}  // namespace
}  // namespace grafici
