// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/png_encoder.h"

#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

namespace grafici {
namespace {

// Compressed bytes gathered into chunks of this size.
constexpr std::size_t kChunkSize = 64 * 1024;

// PNG stores lengths and CRCs with the most significant byte first, so 300 appends the bytes 0x00
// 0x00 0x01 0x2C.
void PutBigEndian(std::string& to, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) to += static_cast<char>((value >> shift) & 0xFF);
}

// One chunk: length, type, data, the CRC of type and data.
bool WriteChunk(ByteSink& sink, const char (&type)[5], std::string_view data) {
  std::string chunk;
  chunk.reserve(data.size() + 12);
  PutBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
  chunk.append(type, 4);
  chunk.append(data);
  // The CRC covers the four type bytes and the data but not the length, so it starts four bytes
  // into the chunk and spans data.size() + 4 bytes.
  const auto* bytes = reinterpret_cast<const Bytef*>(chunk.data() + 4);
  // crc32(0, nullptr, 0) gives zlib's starting value. The CRC goes after the data, which makes the
  // data.size() + 12 bytes reserved above.
  PutBigEndian(chunk, static_cast<std::uint32_t>(
                          crc32(crc32(0, nullptr, 0), bytes, static_cast<uInt>(data.size() + 4))));
  return sink.Write(chunk);
}

// The picture's colours in order of first appearance, and for each of the
// raster's palette entries its index among them.
struct ShownPalette {
  std::vector<Color> colours;
  std::array<std::uint8_t, 256> index_of{};
};

ShownPalette ShownColours(const RasterCanvas& raster, Color background) {
  ShownPalette palette;
  std::array<bool, 256> seen{};
  const std::uint8_t* pixel = raster.Indices();
  const std::size_t count =
      static_cast<std::size_t>(raster.Width()) * static_cast<std::size_t>(raster.Height());
  int previous = -1;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t entry = pixel[i];
    // The `previous` check skips a run of one entry before the `seen` lookup, so each palette
    // entry is looked up at most once.
    if (entry == previous || seen[entry]) continue;
    previous = entry;
    seen[entry] = true;
    // An entry with no colour in the raster's palette is shown as the background.
    const Color colour = raster.Palette()[entry].value_or(background);
    std::size_t n = 0;
    while (n < palette.colours.size() && palette.colours[n] != colour) ++n;
    if (n == palette.colours.size()) palette.colours.push_back(colour);
    palette.index_of[entry] = static_cast<std::uint8_t>(n);
  }
  return palette;
}

// Deflate that hands every full chunk of output to the sink as an IDAT chunk.
class IdatStream {
 public:
  explicit IdatStream(ByteSink& sink) : sink_(sink), out_(kChunkSize, '\0') {
    // When the init fails, ok_ stays false, and every later Add and End returns false with errno
    // ENOMEM.
    ok_ = deflateInit(&stream_, Z_DEFAULT_COMPRESSION) == Z_OK;
    if (!ok_) errno = ENOMEM;
    stream_.next_out = reinterpret_cast<Bytef*>(out_.data());
    stream_.avail_out = static_cast<uInt>(out_.size());
  }
  IdatStream(const IdatStream&) = delete;
  IdatStream& operator=(const IdatStream&) = delete;
  ~IdatStream() {
    // A failed deflate clears ok_ after the stream was set up; started_ makes sure that stream is
    // still ended.
    if (ok_ || started_) deflateEnd(&stream_);
  }

  bool Add(const std::uint8_t* bytes, std::size_t size) { return Run(bytes, size, Z_NO_FLUSH); }
  bool End() { return Run(nullptr, 0, Z_FINISH); }

 private:
  bool Run(const std::uint8_t* bytes, std::size_t size, int flush) {
    if (!ok_) return false;
    started_ = true;
    stream_.next_in = const_cast<Bytef*>(bytes);  // zlib's interface is not const
    stream_.avail_in = static_cast<uInt>(size);
    for (;;) {
      const int result = deflate(&stream_, flush);
      if (result == Z_STREAM_ERROR || result == Z_MEM_ERROR) {
        errno = ENOMEM;
        return ok_ = false;
      }
      const bool finished = result == Z_STREAM_END;
      // The buffer goes out as one IDAT chunk when it is full, or at the finish when it holds any
      // bytes, so no empty IDAT is written.
      if (stream_.avail_out == 0 || (finished && stream_.avail_out < out_.size())) {
        const std::size_t used = out_.size() - stream_.avail_out;
        if (!WriteChunk(sink_, "IDAT", std::string_view(out_.data(), used))) return ok_ = false;
        stream_.next_out = reinterpret_cast<Bytef*>(out_.data());
        stream_.avail_out = static_cast<uInt>(out_.size());
        // After a full buffer, deflate runs again into the emptied buffer to take any output still
        // pending.
        if (!finished) continue;
      }
      // Without a flush, the call returns once all the input is taken; with Z_FINISH, it loops
      // until the stream ends.
      if (finished || (flush == Z_NO_FLUSH && stream_.avail_in == 0)) return true;
    }
  }

  ByteSink& sink_;
  std::string out_;
  z_stream stream_{};
  bool ok_ = false;
  bool started_ = false;
};

}  // namespace

bool EncodePng(const RasterCanvas& raster, Color background, ByteSink& sink) {
  const ShownPalette palette = ShownColours(raster, background);
  const auto width = static_cast<std::size_t>(raster.Width());
  const auto height = static_cast<std::size_t>(raster.Height());

  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  header += std::string("\x08\x03\x00\x00\x00", 5);  // 8 bits, palette, deflate, no interlace
  std::string colours;
  for (const Color c : palette.colours) {
    colours += static_cast<char>(RedOf(c));
    colours += static_cast<char>(GreenOf(c));
    colours += static_cast<char>(BlueOf(c));
  }
  // The PNG signature comes first, then IHDR with its 13 bytes, then PLTE with three bytes for
  // each shown colour.
  if (!sink.Write("\x89PNG\r\n\x1a\n") || !WriteChunk(sink, "IHDR", header) ||
      !WriteChunk(sink, "PLTE", colours)) {
    return false;
  }

  IdatStream idat(sink);
  // row[0] is never written, so every row starts with filter 0 and is width + 1 bytes long.
  std::vector<std::uint8_t> row(width + 1, 0);  // filter type 0 (none), then the pixels
  const std::uint8_t* pixels = raster.Indices();
  for (std::size_t y = 0; y < height; ++y) {
    const std::uint8_t* from = pixels + y * width;
    for (std::size_t x = 0; x < width; ++x) row[x + 1] = palette.index_of[from[x]];
    if (!idat.Add(row.data(), row.size())) return false;
  }
  // IEND has empty data, so it is 12 bytes: its length, its type and its CRC.
  return idat.End() && WriteChunk(sink, "IEND", {});
}

}  // namespace grafici
