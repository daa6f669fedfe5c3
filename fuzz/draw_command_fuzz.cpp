// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the whole draw command on a main window in memory: the ten
// input texts, of any bytes and any length, and the main window's client size
// over the whole int range. What must hold:
//  - the command ends normally, or with EConvertError or an arithmetic fault;
//    nothing else (no crash, no other exception, no undefined behaviour);
//  - a rejected text is named in the message, shortened when long, and the
//    message stays short whatever the text's length;
//  - after a normal end the four results are shown and read back as numbers
//    or markers, and either "Funzione costante" is shown or the plot opens
//    with its frame from the client size; the drawing also goes onto a
//    raster of the plot window's size.
// Input: client width and height (4 bytes each, little-endian), one byte
// that can blow one text up to a megabyte (0xF0 and the field's place),
// then the texts of Edit1, Edit2,
// Edit7 … Edit14 separated by newlines.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "canvas/raster_canvas.h"
#include "core/errors.h"
#include "core/fpu.h"
#include "draw/draw_command.h"
#include "plot/plot_area.h"
#include "support/fake_main_window.h"
#include "support/recording_canvas.h"
#include "text/parse_real.h"
#include "text/quoted_text.h"

namespace {

using grafici::testing::CanvasOp;
using grafici::testing::FakeMainWindow;

constexpr std::array<int, 10> kInputFields = {1, 2, 7, 8, 9, 10, 11, 12, 13, 14};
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

// The text of the field that ends the command, with the defaults in place:
// the first of a, b, a' … d'' that is not a number.
const std::string* FirstRejected(FakeMainWindow& w) {
  for (int n : kInputFields) {
    if (!grafici::TryParseReal(w.Field(n).text, '.')) return &w.Field(n).text;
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

  grafici::testing::RecordingCanvas canvas;
  const int client_width = Int32At(header);
  const int client_height = Int32At(header + 4);
  FakeMainWindow w(canvas, client_width, client_height);
  std::size_t start = 0;
  for (int n : kInputFields) {
    if (start > rest.size()) break;
    const std::size_t end = std::min(rest.find('\n', start), rest.size());
    w.Field(n).text = std::string(rest.substr(start, end - start));
    start = end + 1;
  }
  if ((header[8] & 0xF0) == 0xF0) {  // one text repeated up to a megabyte
    std::string& text = w.Field(kInputFields[(header[8] & 0x0F) % kInputFields.size()]).text;
    while (!text.empty() && text.size() < kLargestText) {
      text += text.substr(0, kLargestText - text.size());
    }
  }

  // The defaults the command writes before reading any coefficient, to
  // tell which text it rejects.
  grafici::testing::RecordingCanvas unused;
  FakeMainWindow expected(unused, client_width, client_height);
  for (int n : kInputFields) expected.Field(n).text = w.Field(n).text;
  const bool ends_are_numbers = grafici::TryParseReal(expected.Field(1).text, '.') &&
                                grafici::TryParseReal(expected.Field(2).text, '.');
  if (ends_are_numbers) {
    for (int n = 7; n <= 14; ++n) {
      if (expected.Field(n).text.empty()) expected.Field(n).text = n == 14 ? "1" : "0";
    }
  }
  const std::string* rejected = FirstRejected(expected);

  try {
    grafici::DrawCommand(w, '.');
  } catch (const grafici::EConvertError& e) {
    if (!rejected) Fail("a text was rejected that is a number");
    const std::string message =
        "'" + grafici::QuotedText(*rejected) + "' is not a valid floating point value";
    if (e.Message() != message) Fail("the message does not name the rejected text");
    if (e.Message().size() > 4 * grafici::kQuotedTextLimit + 64) Fail("the message is long");
    for (int n : kInputFields) {
      if (w.Field(n).text != expected.Field(n).text) Fail("the defaults are not as expected");
    }
    return 0;
  } catch (const grafici::EMathError&) {
    return 0;  // only with magnitudes near the end of the extended range
  } catch (const std::exception& e) {
    Fail(std::string("unexpected exception: ") + e.what());
  }
  if (rejected) Fail("a text that is not a number was accepted");

  for (int n : {3, 4, 5, 6}) {
    if (!w.Field(n).visible) Fail("a result is hidden");
  }
  if (!IsResultText(w.Field(3).text, "-Inf") || !IsResultText(w.Field(4).text, "+Inf") ||
      !IsResultText(w.Field(5).text) || !IsResultText(w.Field(6).text)) {
    Fail("a result text is not a number");
  }
  const auto& ops = canvas.Ops();
  if (w.Field(15).visible) {
    if (w.Field(15).text != "Funzione costante" || w.plot.Shown() != 0 || !ops.empty()) {
      Fail("a constant result touched the plot");
    }
    return 0;
  }
  const auto area = grafici::PlotArea::ForClientSize(client_width, client_height);
  const CanvasOp frame =
      CanvasOp::Rect(area.FrameLeft(), area.FrameTop(), area.FrameRight(), area.FrameBottom());
  if (w.plot.Shown() != 1 || ops.size() < 4 || ops[2] != frame) Fail("the plot has no frame");
  // The curve: one MoveTo and 300 LineTo after the red pen.
  const auto curve = std::find(ops.begin(), ops.end(), CanvasOp::Pen(grafici::clRed));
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
