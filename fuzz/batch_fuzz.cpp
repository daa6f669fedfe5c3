// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the command line's work without windows (RunBatch): the
// ten texts of any bytes, the picture size and the outputs and layers asked.
// What must hold:
//  - a status of 0, 1 or 3, and nothing thrown; status 1 whenever a text is
//    not a number (an empty coefficient is its default);
//  - status 1: nothing on standard output, the error box's text on standard
//    error, no picture;
//  - status 0 or 3: two result lines "Inf(F)=\t…\tper X=\t…" and
//    "Sup(F)=\t…\tper X=\t…", then "Funzione costante" exactly when the
//    status is 3 or no picture was asked, then with the study its records as
//    the study itself gives them (StudyInProcess, without the module), then
//    with samples 301 lines of two numbers that read back with a full stop;
//    status 3 only for a constant function with a picture asked, and then no
//    picture;
//  - status 0: each picture asked, of the size asked: an SVG document that
//    starts and ends as one, a raster whose frame's top-left corner is drawn when
//    the frame does not turn over; the scale leaves every pixel of the frame
//    and inside it as it is without the scale, and the points every pixel
//    outside the plot area as it is without them.
// Input: width and height (2 bytes each, little-endian, 1 … 1024), one byte
// of flags (1 samples, 2 raster, 4 SVG, 8 scale, 16 points, 32 study), then
// the texts of a, b, a' … d'' separated by newlines.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/plot_state.h"
#include "batch/field_options.h"
#include "batch/run_batch.h"
#include "core/fpu.h"
#include "plot/plot_area.h"
#include "study/function_study.h"
#include "study/study_records.h"
#include "text/parse_real.h"

namespace {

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

// The values of the ten texts as the draw command reads them (an empty
// coefficient is its default), none when one is not a number.
std::optional<std::array<grafici::Real, 10>> Values(grafici::TypedTexts typed) {
  std::array<grafici::Real, 10> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::string& text = grafici::FieldText(typed, i);
    if (i >= 2 && text.empty()) text = i == 9 ? "1" : "0";
    const auto value = grafici::TryParseReal(text, '.');
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  return values;
}

// The study's records of F on [a, b] from the study itself.
std::string StudyOf(const std::array<grafici::Real, 10>& values) {
  std::array<grafici::Real, 8> coefficients;
  std::copy(values.begin() + 2, values.end(), coefficients.begin());
  return grafici::AllStudyRecords(grafici::StudyInProcess(coefficients, values[0], values[1]));
}

// Whether the pixels of `x` and `y` are the same inside [left, right) ×
// [top, bottom) (`inside`), or outside it.
bool SamePixels(const grafici::RasterCanvas& x, const grafici::RasterCanvas& y, int left, int top,
                int right, int bottom, bool inside) {
  for (int row = 0; row < x.Height(); ++row) {
    for (int column = 0; column < x.Width(); ++column) {
      const bool in = column >= left && column < right && row >= top && row < bottom;
      if (in == inside && x.Pixel(column, row) != y.Pixel(column, row)) return false;
    }
  }
  return true;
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
  request.scale = header[4] & 8;
  request.points = header[4] & 16;
  request.study = header[4] & 32;
  const std::string_view rest =
      size > sizeof header ? std::string_view(reinterpret_cast<const char*>(data) + sizeof header,
                                              size - sizeof header)
                           : std::string_view();
  std::size_t start = 0;
  for (std::size_t i = 0; i < grafici::kFieldOptions.size(); ++i) {
    if (start > rest.size()) break;
    const std::size_t end = std::min(rest.find('\n', start), rest.size());
    grafici::FieldText(request.typed, i) = std::string(rest.substr(start, end - start));
    start = end + 1;
  }

  const grafici::BatchResult result = grafici::RunBatch(request, '.', 0xC68C30);
  const bool picture = request.raster || request.svg;
  const auto values = Values(request.typed);
  if (!values && result.status != grafici::kExitInputError) Fail("a text that is not a number");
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
  std::size_t samples_at = constant ? 3 : 2;
  if (request.study) {
    // The records follow the lines before them, whole.
    std::size_t offset = 0;
    for (std::size_t i = 0; i < samples_at; ++i) offset += lines[i].size() + 1;
    const std::string records = StudyOf(*values);
    if (result.out.compare(offset, records.size(), records) != 0) {
      Fail("the study's records are not the study's");
    }
    samples_at += Lines(records).size();
  }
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
    // One layer at a time: what it leaves alone, against the plot without it.
    if (request.scale != request.points && area.right > area.left && area.bottom > area.top) {
      grafici::BatchRequest plain = request;
      plain.scale = plain.points = plain.study = plain.samples = plain.svg = false;
      const grafici::BatchResult without = grafici::RunBatch(plain, '.', 0xC68C30);
      if (!without.raster) Fail("the plot without its layer is not drawn");
      if (request.scale &&
          !SamePixels(*result.raster, *without.raster, area.FrameLeft(), area.FrameTop(),
                      area.FrameRight(), area.FrameBottom(), true)) {
        Fail("the scale changed the plot");
      }
      if (request.points && !SamePixels(*result.raster, *without.raster, area.left, area.top,
                                        area.right + 1, area.bottom + 1, false)) {
        Fail("the points were marked outside the plot area");
      }
    }
  }
  return 0;
}
