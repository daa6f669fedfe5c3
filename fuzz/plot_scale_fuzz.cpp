// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the plot's scale: its ticks, their numbers and the title
// line, for any interval, range, coefficients and client size. What must
// hold:
//  - on each axis every tick's label is a number with the separator that
//    reads back to exactly the tick's value, which the plot's map puts at
//    the tick's pixel, within the axis; the ticks go up by value and their
//    labels do not overlap;
//  - the drawing touches no pixel of the frame or inside it and, when the
//    plot area does not turn over, none beyond the client area: every number
//    is drawn whole or not at all;
//  - the title reads back to exactly the coefficients and [a, b], also when
//    the separator or the interval changes between two titles.
// Input: one byte of flags (1 a comma as the separator), the client width
// and height (2 bytes each, little-endian, 0 … 4095), then a, b, the least
// and greatest y shown and the eight coefficients a' … d'': each a decimal
// significand (8 bytes, little-endian, signed) and exponent (2 bytes).

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/real.h"
#include "plot/plot_area.h"
#include "plot/plot_description.h"
#include "plot/plot_scale.h"
#include "support/fuzz_bytes.h"
#include "support/recording_canvas.h"
#include "text/parse_real.h"

namespace {

using grafici::Real;
using grafici::testing::CanvasOp;
using grafici::testing::FuzzBytes;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

bool SameValue(Real x, Real y) { return x == y && grafici::SignBit(x) == grafici::SignBit(y); }

// significand × 10^exponent as the parser reads it; none beyond the range.
std::optional<Real> NextNumber(FuzzBytes& bytes) {
  const auto significand = static_cast<std::int64_t>(bytes.Next(8));
  const int exponent = static_cast<std::int16_t>(bytes.Next(2)) % 4970;
  return grafici::TryParseReal(std::to_string(significand) + "E" + std::to_string(exponent), '.');
}

void CheckTicks(const grafici::PlotMap& map, grafici::ScaleAxis axis, char separator,
                int (*room)(std::string_view)) {
  const std::vector<grafici::Tick> ticks = grafici::ChooseTicks(map, axis, separator, room);
  const grafici::PlotArea& area = map.Area();
  const bool x = axis == grafici::ScaleAxis::kX;
  const int low = x ? std::min(area.left, area.right) : std::min(area.top, area.bottom);
  const int high = x ? std::max(area.left, area.right) : std::max(area.top, area.bottom);
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const grafici::Tick& tick = ticks[i];
    if (tick.label.find_first_not_of(std::string("0123456789-E") + separator) !=
        std::string::npos) {
      Fail("a label that is not a number: " + tick.label);
    }
    const std::optional<Real> read = grafici::TryParseReal(tick.label, separator);
    if (!read || !SameValue(*read, tick.value)) Fail("a label that reads as another value");
    if ((x ? map.Column(tick.value) : map.Row(tick.value)) != tick.pixel) {
      Fail("a tick away from its value's pixel: " + tick.label);
    }
    if (tick.pixel < low || tick.pixel > high) Fail("a tick beyond the axis: " + tick.label);
    if (i > 0) {
      const grafici::Tick& before = ticks[i - 1];
      if (!(before.value < tick.value)) Fail("ticks out of order: " + tick.label);
      if (2 * std::abs(tick.pixel - before.pixel) < room(before.label) + room(tick.label)) {
        Fail("labels that overlap: " + before.label + " " + tick.label);
      }
    }
  }
}

// The pixels a line from (x0, y0) to (x1, y1) can take, its end left out:
// a rectangle, the ends included.
struct Extent {
  int left, top, right, bottom;
};
std::optional<Extent> LineExtent(int x0, int y0, int x1, int y1) {
  if (x0 == x1 && y0 == y1) return std::nullopt;
  // Along a row or a column the end is the last pixel's neighbour.
  if (y0 == y1) x1 += x1 > x0 ? -1 : 1;
  if (x0 == x1) y1 += y1 > y0 ? -1 : 1;
  return Extent{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

void CheckDrawing(const grafici::PlotDescription& plot) {
  grafici::testing::RecordingCanvas canvas;
  grafici::DrawScale(plot, canvas);
  const grafici::PlotArea area =
      grafici::PlotArea::ForClientSize(plot.client_width, plot.client_height);
  const bool upright = area.right > area.left && area.bottom > area.top;
  int x = 0, y = 0;
  for (const CanvasOp& op : canvas.Ops()) {
    if (op.kind == CanvasOp::Kind::kRectangle || op.kind == CanvasOp::Kind::kBrushColor) {
      Fail("the scale fills");
    }
    if (op.kind == CanvasOp::Kind::kMoveTo) {
      x = op.x1;
      y = op.y1;
    }
    if (op.kind != CanvasOp::Kind::kLineTo) continue;
    const std::optional<Extent> line = LineExtent(x, y, op.x1, op.y1);
    x = op.x1;
    y = op.y1;
    if (!line) continue;
    // The frame: FrameLeft … FrameRight − 1 by FrameTop … FrameBottom − 1.
    if (line->right >= area.FrameLeft() && line->left < area.FrameRight() &&
        line->bottom >= area.FrameTop() && line->top < area.FrameBottom()) {
      Fail("the scale draws on the plot: " + ToString(op));
    }
    if (upright && (line->left < 0 || line->top < 0 || line->right >= plot.client_width ||
                    line->bottom >= plot.client_height)) {
      Fail("the scale draws beyond the client area: " + ToString(op));
    }
  }
}

// The title's numbers read back: "F(x) = (n1x^3 ± n2x^2 ± n3x ± n4) / (…)
// [a, b]" ("; " between a and b with a comma).
void CheckTitle(const grafici::PlotState& state, char separator) {
  const std::string title = grafici::ScaleTitle(state, separator);
  std::string_view rest(title);
  const auto expect = [&rest, &title](std::string_view text) {
    if (!rest.starts_with(text)) Fail("the title is not as written: " + title);
    rest.remove_prefix(text.size());
  };
  const auto number = [&rest, &title, separator](std::string_view end, bool negated) {
    const std::size_t at = rest.find(end);
    if (at == std::string_view::npos) Fail("the title is not as written: " + title);
    const std::optional<Real> value = grafici::TryParseReal(rest.substr(0, at), separator);
    if (!value) Fail("a number of the title does not read back: " + title);
    rest.remove_prefix(at + end.size());
    return negated ? -*value : *value;
  };
  const auto sign = [&rest, &title] {
    if (rest.starts_with(" + ") || rest.starts_with(" - ")) {
      const bool minus = rest[1] == '-';
      rest.remove_prefix(3);
      return minus;
    }
    Fail("the title is not as written: " + title);
  };
  expect("F(x) = ");
  std::array<Real, 8> read{};
  for (std::size_t half = 0; half < 2; ++half) {
    expect(half == 0 ? "(" : " / (");
    read[4 * half] = number("x^3", false);
    const bool minus2 = sign();
    read[4 * half + 1] = number("x^2", minus2);
    const bool minus1 = sign();
    read[4 * half + 2] = number("x", minus1);
    const bool minus0 = sign();
    read[4 * half + 3] = number(")", minus0);
  }
  expect("   [");
  const Real a = number(separator == ',' ? "; " : ", ", false);
  const Real b = number("]", false);
  if (!rest.empty()) Fail("the title goes on: " + title);
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (!SameValue(read[i], state.Coeffs[i])) Fail("a coefficient of the title: " + title);
  }
  if (!SameValue(a, state.A) || !SameValue(b, state.B)) Fail("[a, b] of the title: " + title);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes bytes(data, size);
  const char separator = bytes.Next(1) & 1 ? ',' : '.';
  grafici::PlotDescription plot;
  plot.separator = separator;
  plot.client_width = static_cast<int>(bytes.Next(2) % 4096);
  plot.client_height = static_cast<int>(bytes.Next(2) % 4096);
  std::array<Real, 12> values;
  for (Real& value : values) {
    const std::optional<Real> number = NextNumber(bytes);
    if (!number) return 0;
    value = *number;
  }
  grafici::PlotState& s = plot.state;
  s.A = values[0];
  s.B = values[1];
  s.InfY = values[2];
  s.SupY = values[3];
  std::copy(values.begin() + 4, values.end(), s.Coeffs.begin());

  const grafici::PlotMap map = grafici::MapOf(plot);
  CheckTicks(map, grafici::ScaleAxis::kX, separator, grafici::RoomAlongX);
  CheckTicks(map, grafici::ScaleAxis::kY, separator, grafici::RoomAlongY);
  CheckDrawing(plot);
  // The title of F is kept between titles: another separator, another
  // interval, then the first again.
  CheckTitle(s, separator);
  grafici::PlotState other = s;
  std::swap(other.A, other.B);
  CheckTitle(other, separator == ',' ? '.' : ',');
  CheckTitle(other, separator);
  CheckTitle(s, separator);
  return 0;
}
