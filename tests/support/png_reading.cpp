// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/png_reading.h"

#include <zlib.h>

#include <cstdint>

namespace grafici::testing {
namespace {

// The caller must keep at + 4 within `s`: the bytes 00 00 00 0D give 13.
std::uint32_t BigEndian(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
  return v;
}

}  // namespace

// Each chunk is a 4-byte length, a 4-byte type, its data and a 4-byte CRC, hence 12 bytes beyond
// the data. `fail` returns at the first fault, with the chunk counts gathered so far.
PngRead ReadPalettePng(const std::string& png) {
  PngRead read;
  const auto fail = [&read](const std::string& why) {
    read.error = why;
    return read;
  };
  if (png.substr(0, 8) != std::string("\x89PNG\r\n\x1a\n")) return fail("no PNG signature");
  std::string palette, compressed;
  std::size_t at = 8;
  while (at + 12 <= png.size()) {
    const std::uint32_t length = BigEndian(png, at);
    // The loop condition keeps at + 12 within the size, so this subtraction cannot wrap.
    if (length > png.size() - at - 12) return fail("a chunk beyond the end");
    const std::string type = png.substr(at + 4, 4);
    const std::string data = png.substr(at + 8, length);
    const auto* bytes = reinterpret_cast<const Bytef*>(png.data() + at + 4);
    // The CRC covers the type and the data, that is, length + 4 bytes from at + 4.
    if (crc32(0, bytes, length + 4) != BigEndian(png, at + 8 + length)) {
      return fail("bad CRC in " + type);
    }
    ++read.chunks[type];
    if (type == "IHDR") {
      if (length != 13) return fail("IHDR of " + std::to_string(length) + " bytes");
      read.width = static_cast<int>(BigEndian(data, 0));
      read.height = static_cast<int>(BigEndian(data, 4));
      // IHDR's last five bytes must be bit depth 8, colour type 3 (palette), and compression,
      // filter and interlace all 0.
      if (data.substr(8) != std::string("\x08\x03\x00\x00\x00", 5)) {
        return fail("not an 8-bit palette image");
      }
    }
    if (type == "PLTE") palette = data;
    if (type == "IDAT") compressed += data;
    at += 12 + length;
  }
  // The chunks must use up the input exactly, with exactly one IEND.
  if (at != png.size() || read.chunks["IEND"] != 1) return fail("no IEND at the end");
  if (palette.empty() || palette.size() % 3 != 0) return fail("bad PLTE");
  read.palette_size = palette.size() / 3;
  // A row is one filter byte followed by one palette index per pixel: width 3 gives a stride of 4.
  const std::size_t stride = static_cast<std::size_t>(read.width) + 1;
  // The spare byte means that data longer than the rows does not fit in exactly the rows' size, so
  // the size check below catches it.
  std::vector<Bytef> raw(stride * static_cast<std::size_t>(read.height) + 1);
  uLongf size = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(compressed.data()),
                 static_cast<uLong>(compressed.size())) != Z_OK ||
      size != raw.size() - 1) {
    return fail("IDAT does not inflate to the rows");
  }
  for (std::size_t y = 0; y < static_cast<std::size_t>(read.height); ++y) {
    if (raw[y * stride] != 0) return fail("a row filtered");
    for (std::size_t x = 1; x < stride; ++x) {
      const std::size_t entry = raw[y * stride + x];
      if (entry >= read.palette_size) return fail("an index beyond the palette");
      const auto byte = [&palette, entry](std::size_t k) {
        return static_cast<Color>(static_cast<unsigned char>(palette[3 * entry + k]));
      };
      // Red goes into the low byte, green into the next, and blue into bits 16 to 23.
      read.pixels.push_back(byte(0) | byte(1) << 8 | byte(2) << 16);
    }
  }
  return read;
}

}  // namespace grafici::testing
