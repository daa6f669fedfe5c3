// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the command line's work without windows (RunBatch): the
// ten texts of any bytes, the picture size and the outputs asked. What must
// hold:
//  - a status of 0, 1 or 3, and nothing thrown;
//  - status 1: nothing on standard output, the error box's text on standard
//    error, no picture;
//  - status 0 or 3: two result lines "Inf(F)=\t…\tper X=\t…" and
//    "Sup(F)=\t…\tper X=\t…", then "Funzione costante" exactly when the
//    status is 3 or no picture was asked, then with samples 301 lines of two
//    numbers that read back with a full stop; status 3 only for a constant
//    function with a picture asked, and then no picture;
//  - status 0: each picture asked, of the size asked: an SVG document that
//    starts and ends as one, a raster whose frame's top-left corner is drawn when
//    the frame does not turn over.
// Input: width and height (2 bytes each, little-endian, 1 … 1024), one byte
// of flags (1 samples, 2 raster, 4 SVG), then the texts of a, b, a' … d''
// separated by newlines.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/plot_state.h"
#include "batch/run_batch.h"
#include "core/fpu.h"
#include "plot/plot_area.h"
#include "text/parse_real.h"

namespace {

constexpr int kFields[] = {1, 2, 7, 8, 9, 10, 11, 12, 13, 14};

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool IsResultLine(const std::string& line, const char* caption) {
  const std::string start = std::string(caption) + "\t";
  const auto middle = line.find("\tper X=\t");
  return line.starts_with(start) && middle != std::string::npos && middle > start.size() &&
         middle + 8 < line.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  grafici::InitFpu();
  std::uint8_t header[5] = {};
  std::memcpy(header, data, std::min(size, sizeof header));
  grafici::BatchRequest request;
  request.client_width = 1 + (header[0] | header[1] << 8) % 1024;
  request.client_height = 1 + (header[2] | header[3] << 8) % 1024;
  request.samples = header[4] & 1;
  request.raster = header[4] & 2;
  request.svg = header[4] & 4;
  const std::string_view rest =
      size > sizeof header ? std::string_view(reinterpret_cast<const char*>(data) + sizeof header,
                                              size - sizeof header)
                           : std::string_view();
  std::size_t start = 0;
  for (int n : kFields) {
    if (start > rest.size()) break;
    const std::size_t end = std::min(rest.find('\n', start), rest.size());
    request.typed[n] = std::string(rest.substr(start, end - start));
    start = end + 1;
  }

  const grafici::BatchResult result = grafici::RunBatch(request, '.', 0xC68C30);
  const bool picture = request.raster || request.svg;
  if (result.status == grafici::kExitInputError) {
    if (!result.out.empty() || result.err.empty() || result.err.back() != '\n') {
      Fail("an error must leave only its message");
    }
    if (result.raster || !result.svg.empty()) Fail("a picture after an error");
    return 0;
  }
  if (result.status != grafici::kExitOk && result.status != grafici::kExitNoPicture) {
    Fail("unexpected status " + std::to_string(result.status));
  }
  const std::vector<std::string> lines = Lines(result.out);
  if (lines.size() < 2 || !IsResultLine(lines[0], "Inf(F)=") ||
      !IsResultLine(lines[1], "Sup(F)=")) {
    Fail("the result lines are not as the window's boxes");
  }
  const bool constant = lines.size() > 2 && lines[2] == "Funzione costante";
  if ((result.status == grafici::kExitNoPicture) != (constant && picture)) {
    Fail("status 3 is for a constant function with a picture asked");
  }
  const std::size_t samples_at = constant ? 3 : 2;
  if (lines.size() != samples_at + (request.samples ? std::size_t{grafici::SampleCount} : 0)) {
    Fail("wrong number of lines");
  }
  for (std::size_t i = samples_at; i < lines.size(); ++i) {
    const auto tab = lines[i].find('\t');
    if (tab == std::string::npos || !grafici::TryParseReal(lines[i].substr(0, tab), '.') ||
        !grafici::TryParseReal(lines[i].substr(tab + 1), '.')) {
      Fail("a sample line does not read back: " + lines[i]);
    }
  }
  if (result.status == grafici::kExitNoPicture || constant) {
    if (result.raster || !result.svg.empty()) Fail("a picture of a constant function");
    return 0;
  }
  if (request.svg != !result.svg.empty()) Fail("the SVG asked is missing or not asked");
  if (request.svg && (!result.svg.starts_with("<?xml") || !result.svg.ends_with("</svg>\n"))) {
    Fail("the SVG is not a whole document");
  }
  if (request.raster != result.raster.has_value()) Fail("the raster asked is missing");
  if (result.raster) {
    if (result.raster->Width() != request.client_width ||
        result.raster->Height() != request.client_height) {
      Fail("the raster is not of the size asked");
    }
    // When the window is so small that the frame turns over, its top-left
    // corner becomes an excluded one.
    const auto area = grafici::PlotArea::ForClientSize(request.client_width, request.client_height);
    if (area.FrameRight() > area.FrameLeft() && area.FrameBottom() > area.FrameTop() &&
        result.raster->Pixel(area.FrameLeft(), area.FrameTop()) == grafici::kNeverDrawn) {
      Fail("the frame's corner is not drawn");
    }
  }
  return 0;
}
