// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the PNG encoder: any drawing of rectangles and lines in
// up to 300 colours on a raster of any size up to 256 x 256, encoded, read
// back. What must hold: a raster the drawing fits gives a PNG whose every
// pixel is the raster's pixel as shown (the background in its own colour),
// with a palette of at most 256 colours and no two alike; a drawing in a
// 257th colour at once is refused with std::length_error and nothing else.
// Input: width and height (1 byte each, 0 counts as 256), then steps of 6
// bytes: kind (even: a rectangle, odd: a line), colour, x1, y1, x2, y2
// (coordinates from -8 to 247, so that shapes cross the edges).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include "canvas/raster_canvas.h"
#include "files/png_encoder.h"
#include "support/png_reading.h"

namespace {

using grafici::kNeverDrawn;
constexpr grafici::Color kShownBackground = 0x00C6'8C30;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

class StringSink final : public grafici::ByteSink {
 public:
  bool Write(std::string_view bytes) override {
    bytes_ += bytes;
    return true;
  }
  std::string bytes_;
};

grafici::Color Shown(grafici::Paint p) { return p.value_or(kShownBackground); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int width = data[0] == 0 ? 256 : data[0];
  const int height = data[1] == 0 ? 256 : data[1];
  grafici::RasterCanvas raster(width, height, kNeverDrawn);
  const auto at = [data](std::size_t i) { return static_cast<int>(data[i]) - 8; };
  for (std::size_t i = 2; i + 6 <= size; i += 6) {
    // 300 colours, some of them never drawn or the background's shown colour.
    const grafici::Color colour =
        data[i + 1] == 254 ? kShownBackground : data[i + 1] * 0x010101u + data[i] / 8;
    const grafici::Paint paint = data[i + 1] == 255 ? kNeverDrawn : grafici::Paint(colour);
    try {
      if (data[i] % 2 == 0) {
        raster.SetPenColor(paint);
        raster.SetBrushColor(paint ? grafici::Paint(colour ^ 0x00FF00u) : kNeverDrawn);
        raster.Rectangle(at(i + 2), at(i + 3), at(i + 4), at(i + 5));
      } else {
        raster.SetPenColor(paint);
        raster.MoveTo(at(i + 2), at(i + 3));
        raster.LineTo(at(i + 4), at(i + 5));
      }
    } catch (const std::length_error&) {
      if (raster.Palette().size() != 256) Fail("refused with room in the palette");
    }
  }
  StringSink sink;
  if (!grafici::EncodePng(raster, kShownBackground, sink)) Fail("the encoder failed");
  const grafici::testing::PngRead read = grafici::testing::ReadPalettePng(sink.bytes_);
  if (!read.error.empty()) Fail("unreadable PNG: " + read.error);
  if (read.width != width || read.height != height) Fail("wrong size");
  std::set<grafici::Color> colours(read.pixels.begin(), read.pixels.end());
  if (colours.size() != read.palette_size) Fail("palette entries unused or alike");
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * width + x);
      if (read.pixels[i] != Shown(raster.Pixel(x, y))) {
        Fail("pixel " + std::to_string(x) + ", " + std::to_string(y) + " differs");
      }
    }
  }
  return 0;
}
