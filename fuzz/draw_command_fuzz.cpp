// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the whole draw command and the drawing of its plot: the ten
// input texts, of any bytes and any length, and the main window's client size
// over the whole int range. What must hold:
//  - the command ends normally, or with ConvertError or an arithmetic fault;
//    nothing else (no crash, no other exception, no undefined behaviour);
//  - a rejected text is named in the message, shortened when long, and the
//    message stays short whatever the text's length;
//  - a fault keeps the defaults once a and b are numbers;
//  - after a normal end the four results are there and read back as numbers
//    or markers, and either the function is constant or the plot opens
//    with its frame from the client size; the drawing also goes onto a
//    raster that holds the frame's top-left corner.
// Input: client width and height (4 bytes each, little-endian), one byte
// that can blow one text up to a megabyte (0xF0 and the field's place),
// then the texts of a, b, a' … d'' separated by newlines.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "canvas/raster_canvas.h"
#include "command/draw_command.h"
#include "core/errors.h"
#include "core/fpu.h"
#include "plot/plot_area.h"
#include "plot/render_plot.h"
#include "support/fake_plot_target.h"
#include "support/recording_canvas.h"
#include "text/parse_real.h"
#include "text/quoted_text.h"

namespace {

using grafici::testing::CanvasOp;
using grafici::testing::FakePlotTarget;

constexpr std::size_t kTexts = 10;  // a, b, a' … d''
constexpr std::size_t kLargestText = 1 << 20;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

std::int32_t Int32At(const std::uint8_t* p) {
  std::uint32_t u = 0;
  for (int i = 3; i >= 0; --i) u = u << 8 | p[i];
  return static_cast<std::int32_t>(u);
}

std::string& Text(grafici::TypedTexts& typed, std::size_t i) {
  return i == 0 ? typed.a : i == 1 ? typed.b : typed.coefficients.at(i - 2);
}

// The text that ends the command, with the defaults in place: the first of
// a, b, a' … d'' that is not a number.
const std::string* FirstRejected(grafici::TypedTexts& typed) {
  for (std::size_t i = 0; i < kTexts; ++i) {
    if (!grafici::TryParseReal(Text(typed, i), '.')) return &Text(typed, i);
  }
  return nullptr;
}

// A number the parser reads, the marker of its side, or the largest
// magnitude (written rounded beyond the range).
bool IsResultText(const std::string& text, const char* marker = nullptr) {
  return (marker && text == marker) || grafici::TryParseReal(text, '.').has_value() ||
         text == "1.18973149536E4932" || text == "-1.18973149536E4932";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  grafici::InitFpu();
  std::uint8_t header[9] = {};
  std::memcpy(header, data, std::min<std::size_t>(size, sizeof header));
  const std::string_view rest =
      size > sizeof header ? std::string_view(reinterpret_cast<const char*>(data) + sizeof header,
                                              size - sizeof header)
                           : std::string_view();

  const int client_width = Int32At(header);
  const int client_height = Int32At(header + 4);
  grafici::TypedTexts typed;
  std::size_t start = 0;
  for (std::size_t i = 0; i < kTexts; ++i) {
    if (start > rest.size()) break;
    const std::size_t end = std::min(rest.find('\n', start), rest.size());
    Text(typed, i) = std::string(rest.substr(start, end - start));
    start = end + 1;
  }
  if ((header[8] & 0xF0) == 0xF0) {  // one text repeated up to a megabyte
    std::string& text = Text(typed, (header[8] & 0x0F) % kTexts);
    while (!text.empty() && text.size() < kLargestText) {
      text += text.substr(0, kLargestText - text.size());
    }
  }

  // The defaults the command writes before reading any coefficient, to
  // tell which text it rejects.
  grafici::TypedTexts expected = typed;
  const bool ends_are_numbers =
      grafici::TryParseReal(typed.a, '.') && grafici::TryParseReal(typed.b, '.');
  if (ends_are_numbers) {
    for (std::size_t i = 0; i < 8; ++i) {
      if (expected.coefficients[i].empty()) expected.coefficients[i] = i == 7 ? "1" : "0";
    }
  }
  const std::string* rejected = FirstRejected(expected);

  const grafici::DrawOutcome outcome = grafici::Draw(typed, '.', client_width, client_height);
  if (ends_are_numbers != outcome.coefficients.has_value() ||
      (outcome.coefficients && *outcome.coefficients != expected.coefficients)) {
    Fail("the defaults are not as expected");
  }
  if (outcome.fault) {
    try {
      std::rethrow_exception(outcome.fault);
    } catch (const grafici::ConvertError& e) {
      if (!rejected) Fail("a text was rejected that is a number");
      const std::string message =
          "'" + grafici::QuotedText(*rejected) + "' is not a valid floating point value";
      if (e.Message() != message) Fail("the message does not name the rejected text");
      if (e.Message().size() > 4 * grafici::kQuotedTextLimit + 64) Fail("the message is long");
    } catch (const grafici::MathError&) {
      // only with magnitudes near the end of the extended range
    } catch (const std::exception& e) {
      Fail(std::string("unexpected exception: ") + e.what());
    }
    if (outcome.results || outcome.constant) Fail("a fault decided results");
    return 0;
  }
  if (rejected) Fail("a text that is not a number was accepted");

  if (!outcome.results) Fail("no results");
  const grafici::ResultTexts& r = *outcome.results;
  if (!IsResultText(r.inf, "-Inf") || !IsResultText(r.sup, "+Inf") || !IsResultText(r.x_of_inf) ||
      !IsResultText(r.x_of_sup)) {
    Fail("a result text is not a number");
  }
  if (outcome.constant) {
    if (outcome.Plotted()) Fail("a constant result has a plot");
    return 0;
  }
  grafici::testing::RecordingCanvas canvas;
  FakePlotTarget target(canvas);
  try {
    grafici::RenderPlot(outcome.plot, target);
  } catch (const grafici::MathError&) {
    // the pixel map of magnitudes near the end of the extended range
    if (canvas.Ops().size() < 3) Fail("a fault while drawing came before the frame");
    return 0;
  } catch (const std::exception& e) {
    Fail(std::string("unexpected exception while drawing: ") + e.what());
  }
  const auto& ops = canvas.Ops();
  const auto area = grafici::PlotArea::ForClientSize(client_width, client_height);
  const CanvasOp frame =
      CanvasOp::Rect(area.FrameLeft(), area.FrameTop(), area.FrameRight(), area.FrameBottom());
  if (target.Shown() != 1 || ops.size() < 4 || ops[2] != frame) Fail("the plot has no frame");
  // The curve: one MoveTo and 300 LineTo after the red pen.
  const auto curve = std::find(ops.begin(), ops.end(), CanvasOp::Pen(grafici::kRed));
  const auto count = [&](CanvasOp::Kind kind) {
    return std::count_if(curve, ops.end(), [kind](const CanvasOp& op) { return op.kind == kind; });
  };
  if (curve == ops.end() || count(CanvasOp::Kind::kMoveTo) != 1 ||
      count(CanvasOp::Kind::kLineTo) != grafici::SampleCount - 1) {
    Fail("the curve is not 301 points");
  }

  // The same drawing on a raster that holds the frame's top-left corner.
  grafici::RasterCanvas raster(160, 120, 0);
  for (const CanvasOp& op : ops) {
    switch (op.kind) {
      case CanvasOp::Kind::kPenColor:
        raster.SetPenColor(op.color);
        break;
      case CanvasOp::Kind::kBrushColor:
        raster.SetBrushColor(op.color);
        break;
      case CanvasOp::Kind::kRectangle:
        raster.Rectangle(op.x1, op.y1, op.x2, op.y2);
        break;
      case CanvasOp::Kind::kMoveTo:
        raster.MoveTo(op.x1, op.y1);
        break;
      case CanvasOp::Kind::kLineTo:
        raster.LineTo(op.x1, op.y1);
        break;
    }
  }
  return 0;
}
