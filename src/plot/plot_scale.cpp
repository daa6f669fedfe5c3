// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plot_scale.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "core/checked.h"
#include "core/errors.h"
#include "plot/map_to_pixel.h"
#include "plot/pixel_font.h"
#include "plot/plot_area.h"
#include "text/format_shortest.h"
#include "text/parse_real.h"
#include "text/significant_digits.h"

namespace grafici {
namespace {

// Multiples beyond this lose their last digits in the arithmetic that
// finds them: such a step is not tried.
constexpr Real kLargestMultiple = 1e15L;
// Steps tried, from the first that could fit, before giving up.
constexpr int kDecadesTried = 24;

// digits × 10^exponent as the parser reads it; none beyond the range.
std::optional<Real> Decimal(long long digits, int exponent) {
  return TryParseReal(std::to_string(digits) + "E" + std::to_string(exponent), '.');
}

// The ticks at the multiples of d × 10^k on the axis, or none when two of
// their labels would overlap.
std::optional<std::vector<Tick>> TicksAtStep(int p0, int p1, Real w0, Real w1, int d, int k,
                                             char separator, int (*room)(std::string_view)) {
  const std::optional<Real> parsed_step = Decimal(d, k);
  if (!parsed_step || !(*parsed_step > 0)) return std::nullopt;
  const Real step = *parsed_step;
  const Real low = std::min(w0, w1), high = std::max(w0, w1);
  const Real first = low / step, last = high / step;
  if (!IsFinite(first) || !IsFinite(last) || Abs(first) > kLargestMultiple ||
      Abs(last) > kLargestMultiple) {
    return std::nullopt;
  }
  // One multiple more on each side: the division rounds.
  const long long from = static_cast<long long>(first) - 1;
  const long long to = static_cast<long long>(last) + 1;
  const int pixels = std::abs(p1 - p0);
  if (to - from > pixels + 2) return std::nullopt;  // denser than a pixel
  std::vector<Tick> ticks;
  const int lowest_pixel = std::min(p0, p1), highest_pixel = std::max(p0, p1);
  for (long long m = from; m <= to; ++m) {
    // The label is the multiple's exact decimal; the tick stands for the
    // value the parser reads from it.
    std::string label = FormatDecimal(m * d, k, separator);
    const std::optional<Real> value = TryParseReal(label, separator);
    if (!value) continue;
    Tick tick;
    tick.value = *value;
    try {
      tick.pixel = MapToPixel(p0, p1, w0, w1, tick.value);
    } catch (const Exception&) {
      continue;
    }
    if (tick.pixel < lowest_pixel || tick.pixel > highest_pixel) continue;
    tick.label = std::move(label);
    if (!ticks.empty()) {
      const Tick& before = ticks.back();
      const int gap = std::abs(tick.pixel - before.pixel);
      if (2 * gap < room(before.label) + room(tick.label)) return std::nullopt;
    }
    ticks.push_back(std::move(tick));
  }
  return ticks;
}

int RoomAlongX(std::string_view label) { return TextWidth(label) + 2 * kGlyphAdvance; }
int RoomAlongY(std::string_view) { return 2 * kGlyphHeight; }

// The Ritorna button covers the left end of the top margin down to this
// row: no number goes above it there.
constexpr int kButtonBottom = 50;

}  // namespace

std::vector<Tick> ChooseTicks(int p0, int p1, Real w0, Real w1, char separator,
                              int (*room)(std::string_view label)) {
  const int pixels = std::abs(p1 - p0);
  if (pixels == 0 || !IsFinite(w0) || !IsFinite(w1) || w0 == w1) return {};
  // The span per pixel, halved first so that it cannot overflow; its decade
  // is where steps start.
  const Real per_pixel = Abs(w1 / 2 - w0 / 2) / static_cast<Real>(pixels);
  if (!(per_pixel > 0) || !IsFinite(per_pixel)) return {};
  char digit;
  const int decade = SignificantDigits(per_pixel, 1, &digit) - 1;
  for (int k = decade; k < decade + kDecadesTried; ++k) {
    for (const int d : {1, 2, 5}) {
      if (k > 4930 || k < -4960) return {};  // beyond the extended range
      // The first step that fits; a larger one's multiples are among its.
      if (auto ticks = TicksAtStep(p0, p1, w0, w1, d, k, separator, room)) return *ticks;
    }
  }
  return {};
}

std::string ScaleTitle(const PlotState& state, char separator) {
  const auto n = [separator](Real v) { return FormatShortest(v, separator); };
  const auto& c = state.Coeffs;
  // A term after the first: its sign as the operator (" - 1x", not " + -1x").
  const auto term = [&n](Real coefficient, const char* power) {
    const std::string text = n(coefficient);
    return (text.starts_with('-') ? " - " + text.substr(1) : " + " + text) + power;
  };
  const auto cubic = [&n, &term](Real a, Real b, Real cc, Real d) {
    return "(" + n(a) + "x^3" + term(b, "x^2") + term(cc, "x") + term(d, "") + ")";
  };
  return "F(x) = " + cubic(c[0], c[1], c[2], c[3]) + " / " + cubic(c[4], c[5], c[6], c[7]) +
         "   [" + n(state.A) + (separator == ',' ? "; " : ", ") + n(state.B) + "]";
}

// The rows below the frame the tick marks and the numbers take.
static constexpr int kNumbersBelow = 6 + kGlyphHeight + 2;

// The rows of the title line, above the frame.
static int TitleTop(const PlotArea& area) { return area.FrameTop() - 4 - kGlyphHeight; }

void ClearScale(const PlotDescription& plot, TColor background, Canvas& canvas) {
  const PlotArea area = PlotArea::ForClientSize(plot.client_width, plot.client_height);
  const int width = plot.client_width, height = plot.client_height;
  canvas.SetPenColor(background);
  canvas.SetBrushColor(background);
  // Only the rows numbers can take: a wipe costs as much as it covers.
  const int numbers_bottom = area.FrameBottom() + kNumbersBelow;
  canvas.Rectangle(0, area.FrameTop(), area.FrameLeft(), std::min(area.FrameBottom(), height));
  canvas.Rectangle(0, area.FrameBottom(), width, std::min(numbers_bottom, height));
  canvas.Rectangle(area.FrameLeft(), TitleTop(area) - 2, width, area.FrameTop());
}

void DrawScale(const PlotDescription& plot, TColor background, Canvas& canvas) {
  ClearScale(plot, background, canvas);
  const PlotArea area = PlotArea::ForClientSize(plot.client_width, plot.client_height);
  const PlotState& s = plot.state;

  canvas.SetPenColor(clBlack);
  const std::string title = ScaleTitle(s, plot.separator);
  const int title_room = std::max(0, (plot.client_width - area.left) / kGlyphAdvance);
  DrawText(canvas, area.left, TitleTop(area),
           std::string_view(title).substr(0, static_cast<std::size_t>(title_room)));

  // The axes as PlotMap maps them: x over the columns left … right, y over
  // the rows bottom … top.
  for (const Tick& tick :
       ChooseTicks(area.left, area.right, s.A, s.B, plot.separator, RoomAlongX)) {
    canvas.SetPenColor(clBlue);
    canvas.MoveTo(tick.pixel, area.FrameBottom());
    canvas.LineTo(tick.pixel, area.FrameBottom() + 4);
    canvas.SetPenColor(clBlack);
    DrawText(canvas, tick.pixel - TextWidth(tick.label) / 2, area.FrameBottom() + 6, tick.label);
  }
  for (const Tick& tick :
       ChooseTicks(area.bottom, area.top, s.InfY, s.SupY, plot.separator, RoomAlongY)) {
    canvas.SetPenColor(clBlue);
    canvas.MoveTo(area.FrameLeft() - 1, tick.pixel);
    canvas.LineTo(area.FrameLeft() - 5, tick.pixel);
    const int x = area.FrameLeft() - 7 - TextWidth(tick.label);
    const int y = tick.pixel - kGlyphHeight / 2;
    // A number wider than the margin, or under the button, is left out.
    if (x < 2 || y < kButtonBottom) continue;
    canvas.SetPenColor(clBlack);
    DrawText(canvas, x, y, tick.label);
  }
}

}  // namespace grafici
