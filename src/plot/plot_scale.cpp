// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plot_scale.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "core/errors.h"
#include "plot/pixel_font.h"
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

// One axis of the map: the pixels of its ends, the values there, and the
// map's own value → pixel.
struct AxisMap {
  const PlotMap& map;
  ScaleAxis axis;
  int p0, p1;
  Real w0, w1;

  AxisMap(const PlotMap& m, ScaleAxis a)
      : map(m),
        axis(a),
        p0(a == ScaleAxis::kX ? m.Area().left : m.Area().bottom),
        p1(a == ScaleAxis::kX ? m.Area().right : m.Area().top),
        // The inverse map gives the ends themselves at the end pixels.
        w0(a == ScaleAxis::kX ? m.XAtColumn(p0) : m.YAtRow(p0)),
        w1(a == ScaleAxis::kX ? m.XAtColumn(p1) : m.YAtRow(p1)) {}

  int Pixel(Real v) const { return axis == ScaleAxis::kX ? map.Column(v) : map.Row(v); }
};

// 10^n for 0 ≤ n ≤ kExactPowers, each exact in the extended format (5^27 < 2^64).
constexpr int kExactPowers = 27;
const std::array<Real, kExactPowers + 1>& PowersOfTen() {
  static const std::array<Real, kExactPowers + 1> powers = [] {
    std::array<Real, kExactPowers + 1> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
  }();
  return powers;
}

// The decade the search for a step starts in: k with 10^k ≤ `step` (in
// the extended format's rounding), which is never above the decade of
// `step`'s first significant digit and at most one below it. Steps below
// `step` never fit, so starting lower finds the same step. Within 10^±27
// by comparisons with exact powers (a decimal conversion costs as much as
// a tick); beyond, from that first digit.
int StartDecade(Real step) {
  const auto& p = PowersOfTen();
  if (step >= 1 && step < p[kExactPowers]) {
    int k = 0;
    while (step >= p[static_cast<std::size_t>(k + 1)]) ++k;
    return k;
  }
  if (step < 1 && step * p[kExactPowers] >= 1) {
    std::size_t m = 1;
    while (step * p[m] < 1) ++m;
    return -static_cast<int>(m);
  }
  char digit;
  return SignificantDigits(step, 1, &digit) - 1;
}

// digits × 10^exponent as the parser reads it (the nearest extended value,
// ties to even); none beyond the range. Within 10^±27 that is one rounded
// product or quotient of two exact numbers, which the parser's correctly
// rounded reading equals; beyond, the parser reads it.
std::optional<Real> Decimal(long long digits, int exponent) {
  if (exponent >= -kExactPowers && exponent <= kExactPowers) {
    const Real power = PowersOfTen()[static_cast<std::size_t>(exponent < 0 ? -exponent : exponent)];
    // |digits| < 2^63: exact as an extended value.
    return exponent < 0 ? static_cast<Real>(digits) / power : static_cast<Real>(digits) * power;
  }
  return TryParseReal(std::to_string(digits) + "E" + std::to_string(exponent), '.');
}

// The ticks at the multiples of d × 10^k on the axis, or none when two of
// their labels would overlap.
std::optional<std::vector<Tick>> TicksAtStep(const AxisMap& axis, int d, int k, char separator,
                                             int (*room)(std::string_view)) {
  const std::optional<Real> parsed_step = Decimal(d, k);
  if (!parsed_step || !(*parsed_step > 0)) return std::nullopt;
  const Real step = *parsed_step;
  const Real low = std::min(axis.w0, axis.w1), high = std::max(axis.w0, axis.w1);
  const Real first = low / step, last = high / step;
  if (!IsFinite(first) || !IsFinite(last) || Abs(first) > kLargestMultiple ||
      Abs(last) > kLargestMultiple) {
    return std::nullopt;
  }
  // One multiple more on each side: the division rounds.
  const long long from = static_cast<long long>(first) - 1;
  const long long to = static_cast<long long>(last) + 1;
  const int pixels = std::abs(axis.p1 - axis.p0);
  if (to - from > pixels + 2) return std::nullopt;  // denser than a pixel
  std::vector<Tick> ticks;
  const int lowest = std::min(axis.p0, axis.p1), highest = std::max(axis.p0, axis.p1);
  for (long long m = from; m <= to; ++m) {
    // The label is the multiple's exact decimal; the tick stands for the
    // value it reads as (the tests read every label back).
    const std::optional<Real> value = Decimal(m * d, k);
    if (!value || !IsFinite(*value)) continue;
    Tick tick;
    tick.value = *value;
    try {
      tick.pixel = axis.Pixel(tick.value);
    } catch (const Exception&) {
      continue;
    }
    if (tick.pixel < lowest || tick.pixel > highest) continue;
    tick.label = FormatDecimal(m * d, k, separator);
    if (!ticks.empty()) {
      const Tick& before = ticks.back();
      const int gap = std::abs(tick.pixel - before.pixel);
      if (2 * gap < room(before.label) + room(tick.label)) return std::nullopt;
    }
    ticks.push_back(std::move(tick));
  }
  return ticks;
}

// The rows below the frame the tick marks and the numbers take.
constexpr int kNumbersBelow = 6 + kGlyphHeight + 2;

}  // namespace

int ScaleTitleTop(const PlotArea& area) { return area.FrameTop() - 4 - kGlyphHeight; }

int RoomAlongX(std::string_view label) { return TextWidth(label) + 2 * kGlyphAdvance; }
int RoomAlongY(std::string_view) { return 3 * kGlyphHeight; }

std::vector<Tick> ChooseTicks(const PlotMap& map, ScaleAxis axis_of_map, char separator,
                              int (*room)(std::string_view label)) {
  std::optional<AxisMap> maybe_axis;
  try {
    maybe_axis.emplace(map, axis_of_map);
  } catch (const Exception&) {
    return {};
  }
  const AxisMap& axis = *maybe_axis;
  const int pixels = std::abs(axis.p1 - axis.p0);
  if (pixels == 0 || !IsFinite(axis.w0) || !IsFinite(axis.w1) || axis.w0 == axis.w1) return {};
  // Half the span per pixel, halved first so that it cannot overflow.
  const Real half_per_pixel = Abs(axis.w1 / 2 - axis.w0 / 2) / static_cast<Real>(pixels);
  if (!(half_per_pixel > 0) || !IsFinite(half_per_pixel)) return {};
  // Two ticks a step apart lie at most step / per pixel + 1 pixels apart,
  // and labels take at least room("") each: a step below
  // (room("") − 1) · per pixel cannot fit when the axis holds two of its
  // multiples, as it does when the step is at most half the span (one
  // pixel more is left for the rounding). The decade of the smallest step
  // that might fit is where steps start.
  const Real half_span = Abs(axis.w1 / 2 - axis.w0 / 2);
  const int least_room = room(std::string_view());
  const Real crowded = half_per_pixel * 2 * static_cast<Real>(std::max(1, least_room - 2));
  const Real smallest_step = IsFinite(crowded) ? std::min(crowded, half_span) : half_span;
  const int decade = StartDecade(smallest_step);
  for (int k = decade; k < decade + kDecadesTried; ++k) {
    for (const int d : {1, 2, 5}) {
      if (k > 4930 || k < -4960) return {};  // beyond the extended range
      // A step below the smallest that might fit cannot fit (above): not
      // tried. (With labels of 2 pixels or less the bound is not strict.)
      if (least_room >= 3) {
        if (const std::optional<Real> step = Decimal(d, k); step && *step < smallest_step) continue;
      }
      // The first step that fits; a larger one's multiples are among its.
      if (auto ticks = TicksAtStep(axis, d, k, separator, room)) return std::move(*ticks);
    }
  }
  return {};
}

std::string ScaleTitle(const PlotState& state, char separator) {
  const auto n = [separator](Real v) { return FormatShortest(v, separator); };
  // The text of F changes far less often than [a, b] (a zoom keeps it): the last
  // one is kept, for the coefficients' bits and the separator it was made with.
  struct Kept {
    std::array<unsigned char, sizeof(state.Coeffs)> bits{};
    char separator = 0;
    std::string text;
  };
  thread_local Kept kept;
  std::array<unsigned char, sizeof(state.Coeffs)> bits;
  std::memcpy(bits.data(), state.Coeffs.data(), bits.size());
  if (kept.text.empty() || kept.bits != bits || kept.separator != separator) {
    const auto& c = state.Coeffs;
    // A term after the first: its sign as the operator (" - 1x", not " + -1x").
    const auto term = [&n](Real coefficient, const char* power) {
      const std::string text = n(coefficient);
      return (text.starts_with('-') ? " - " + text.substr(1) : " + " + text) + power;
    };
    const auto cubic = [&n, &term](Real a, Real b, Real cc, Real d) {
      return "(" + n(a) + "x^3" + term(b, "x^2") + term(cc, "x") + term(d, "") + ")";
    };
    kept.text = "F(x) = " + cubic(c[0], c[1], c[2], c[3]) + " / " + cubic(c[4], c[5], c[6], c[7]);
    kept.bits = bits;
    kept.separator = separator;
  }
  return kept.text + "   [" + n(state.A) + (separator == ',' ? "; " : ", ") + n(state.B) + "]";
}

void ClearScale(const PlotDescription& plot, Paint background, Canvas& canvas) {
  const PlotArea area = PlotArea::ForClientSize(plot.client_width, plot.client_height);
  const int width = plot.client_width, height = plot.client_height;
  canvas.SetPenColor(background);
  canvas.SetBrushColor(background);
  // Only the rows numbers can take: a wipe costs as much as it covers.
  const int numbers_bottom = area.FrameBottom() + kNumbersBelow;
  canvas.Rectangle(0, area.FrameTop(), area.FrameLeft(), std::min(area.FrameBottom(), height));
  canvas.Rectangle(0, area.FrameBottom(), width, std::min(numbers_bottom, height));
  canvas.Rectangle(area.FrameLeft(), ScaleTitleTop(area) - 2, width, area.FrameTop());
}

void DrawScale(const PlotDescription& plot, Canvas& canvas) {
  const PlotMap map = MapOf(plot);
  const PlotArea& area = map.Area();

  canvas.SetPenColor(kBlack);
  const std::string title = ScaleTitle(plot.state, plot.separator);
  const int title_room = std::max(0, (plot.client_width - area.left) / kGlyphAdvance);
  DrawText(canvas, area.left, ScaleTitleTop(area),
           std::string_view(title).substr(0, static_cast<std::size_t>(title_room)));

  for (const Tick& tick : ChooseTicks(map, ScaleAxis::kX, plot.separator, RoomAlongX)) {
    canvas.SetPenColor(kBlue);
    canvas.MoveTo(tick.pixel, area.FrameBottom());
    canvas.LineTo(tick.pixel, area.FrameBottom() + 4);
    canvas.SetPenColor(kBlack);
    DrawText(canvas, tick.pixel - TextWidth(tick.label) / 2, area.FrameBottom() + 6, tick.label);
  }
  for (const Tick& tick : ChooseTicks(map, ScaleAxis::kY, plot.separator, RoomAlongY)) {
    canvas.SetPenColor(kBlue);
    canvas.MoveTo(area.FrameLeft() - 1, tick.pixel);
    canvas.LineTo(area.FrameLeft() - 5, tick.pixel);
    const int x = area.FrameLeft() - 7 - TextWidth(tick.label);
    const int y = tick.pixel - kGlyphHeight / 2;
    // A number wider than the margin, or under the button, is left out.
    if (x < 2 || y < kScaleNumbersTop) continue;
    canvas.SetPenColor(kBlack);
    DrawText(canvas, x, y, tick.label);
  }
}

}  // namespace grafici
