// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Zooming: the interval a drag or a scaling chooses, the texts written for it,
// and the history of the intervals drawn.
#include "draw/plot_zoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "draw/interval_history.h"
#include "plot/plot_area.h"
#include "support/analysis_of.h"
#include "support/real_testing.h"
#include "support/separator.h"
#include "text/format_shortest.h"
#include "text/parse_real.h"

namespace grafici::testing {
namespace {

constexpr std::array<Real, 8> kReciprocal = {0, 0, 0, 1, 0, 0, 1, 0};

PlotDescription Plot(Real a, Real b, int width = 560, int height = 400) {
  PlotDescription plot;
  plot.state = Sampled(a, b, kReciprocal);
  plot.client_width = width;
  plot.client_height = height;
  return plot;
}

// A plot of which only the interval matters (scaling reads nothing else).
PlotDescription Ends(Real a, Real b) {
  PlotDescription plot;
  plot.state.A = a;
  plot.state.B = b;
  return plot;
}

// Over columns 100 … 500 of [-2, 2] one column is 0.01.
TEST(PlotZoomTest, ADragChoosesTheAbscissasOfItsColumnsLeftToRight) {
  const PlotDescription plot = Plot(-2, 2);
  const PlotDescription reversed = Plot(2, -2);
  const struct {
    const PlotDescription* plot;
    int from, to;
    std::optional<std::pair<const char*, const char*>> expected;
  } cases[] = {
      {&plot, 150, 350, {{"-1.5", "0.5"}}},
      {&plot, 350, 150, {{"-1.5", "0.5"}}},      // dragged leftwards
      {&plot, 20, 800, {{"-2", "2"}}},           // beyond the area: its edges
      {&reversed, 150, 350, {{"1.5", "-0.5"}}},  // a reversed plot stays reversed
      {&plot, 200, 203, {{"-1", "-0.97"}}},      // three columns: a drag
      {&plot, 200, 202, std::nullopt},           // two: a click
      {&plot, 200, 200, std::nullopt},
      {&plot, 40, 60, std::nullopt},  // both left of the area
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    const std::optional<ZoomInterval> zoom = ZoomToColumns(*c.plot, c.from, c.to);
    ASSERT_EQ(zoom.has_value(), c.expected.has_value());
    if (!zoom) continue;
    const IntervalTexts texts = ZoomTexts(*zoom, '.');
    EXPECT_EQ(texts.a, c.expected->first);
    EXPECT_EQ(texts.b, c.expected->second);
  }
}

// Random intervals, sizes and drags: the texts read back to exactly the
// values chosen, which lie in the columns the drag ended on.
TEST(PlotZoomTest, TheTextsOfRandomDragsReadBackToTheChosenValues) {
  std::mt19937_64 rng(25);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int i = 0; i < 2000; ++i) {
    const Real scale = ParseReal("1E" + std::to_string(static_cast<int>(rng() % 40) - 20), '.');
    const Real a = static_cast<Real>(unit(rng)) * scale;
    const Real b = a + static_cast<Real>(unit(rng)) * scale * static_cast<Real>(rng() % 1000 + 1);
    if (a == b) continue;
    const int width = 200 + static_cast<int>(rng() % 1200), height = 200;
    const PlotDescription plot = Plot(a, b, width, height);
    const int from = static_cast<int>(rng() % static_cast<unsigned>(width));
    const int to = static_cast<int>(rng() % static_cast<unsigned>(width));
    const std::optional<ZoomInterval> zoom = ZoomToColumns(plot, from, to);
    const PlotMap map = MapOf(plot);
    const int left = std::clamp(std::min(from, to), map.Area().left, map.Area().right);
    const int right = std::clamp(std::max(from, to), map.Area().left, map.Area().right);
    if (right - left < kZoomDragPixels) {
      EXPECT_FALSE(zoom);
      continue;
    }
    ASSERT_TRUE(zoom);
    ASSERT_REAL_EQ(ColumnAbscissa(map, left), zoom->a);
    ASSERT_REAL_EQ(ColumnAbscissa(map, right), zoom->b);
    // In their columns, no longer than the columns' own abscissas.
    ASSERT_EQ(map.Column(zoom->a), left);
    ASSERT_EQ(map.Column(zoom->b), right);
    ASSERT_LE(FormatShortest(zoom->a, '.').size(), FormatShortest(map.XAtColumn(left), '.').size());
    for (const char separator : {'.', ','}) {
      const IntervalTexts texts = ZoomTexts(*zoom, separator);
      ASSERT_REAL_EQ(zoom->a, ParseReal(texts.a, separator)) << texts.a;
      ASSERT_REAL_EQ(zoom->b, ParseReal(texts.b, separator)) << texts.b;
    }
  }
}

TEST(PlotZoomTest, ScalingAroundAnAbscissa) {
  const PlotDescription plot = Plot(-1, 1);
  Real huge = 1;  // 2^16383: the largest power of two
  for (int i = 0; i < 16383; ++i) huge = huge * 2;
  const struct {
    const char* name;
    PlotDescription plot;
    Real x, factor;
    std::optional<std::pair<const char*, const char*>> expected;
  } cases[] = {
      {"in around 0", plot, 0, Real(1) / 2, {{"-0.5", "0.5"}}},
      {"in around the right end", plot, 1, Real(1) / 2, {{"0", "1"}}},
      {"in around a quarter", plot, Real(1) / 4, Real(1) / 2, {{"-0.375", "0.625"}}},
      {"out around 0", plot, 0, 2, {{"-2", "2"}}},
      {"out around the left end", plot, -1, 2, {{"-1", "3"}}},
      {"out past the largest value", Ends(-huge, huge), 0, 2, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<ZoomInterval> zoom = ZoomAround(c.plot, c.x, c.factor);
    ASSERT_EQ(zoom.has_value(), c.expected.has_value());
    if (!zoom) continue;
    for (const char separator : {'.', ','}) {
      const IntervalTexts texts = ZoomTexts(*zoom, separator);
      EXPECT_EQ(texts.a, WithSeparator(c.expected->first, separator));
      EXPECT_EQ(texts.b, WithSeparator(c.expected->second, separator));
    }
  }
}

// The history as a user walks it: each step, what it gives back and what
// is then possible.
TEST(IntervalHistoryTest, WalksTheIntervalsDrawnAsABrowserWalksPages) {
  IntervalHistory history;
  enum Step { kDrawn, kBack, kForward };
  const struct {
    Step step;
    IntervalTexts texts;  // drawn, or expected back (empty: nothing)
    bool can_go_back, can_go_forward;
  } steps[] = {
      {kBack, {}, false, false},  // nothing drawn yet
      {kDrawn, {"-1", "1"}, false, false},
      {kDrawn, {"-1", "1"}, false, false},  // Disegna again: no new entry
      {kDrawn, {"-0.5", "0.5"}, true, false},
      {kDrawn, {"-0.25", "0.5"}, true, false},
      {kBack, {"-0.5", "0.5"}, true, true},
      {kDrawn, {"-0.5", "0.5"}, true, true},  // its drawing changes nothing
      {kBack, {"-1", "1"}, false, true},
      {kDrawn, {"-1", "1"}, false, true},
      {kBack, {}, false, true},  // at the start
      {kForward, {"-0.5", "0.5"}, true, true},
      {kForward, {"-0.25", "0.5"}, true, false},
      {kForward, {}, true, false},  // at the end
      {kBack, {"-0.5", "0.5"}, true, true},
      {kDrawn, {"0", "0.5"}, true, false},  // a new drawing drops what was ahead
      {kBack, {"-0.5", "0.5"}, true, true},
      {kForward, {"0", "0.5"}, true, false},
  };
  int n = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE("step " + std::to_string(n++));
    if (s.step == kDrawn) {
      history.Drawn(s.texts);
    } else {
      const std::optional<IntervalTexts> got = s.step == kBack ? history.Back() : history.Forward();
      if (s.texts.a.empty()) {
        EXPECT_FALSE(got);
      } else {
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, s.texts);
      }
    }
    EXPECT_EQ(history.CanGoBack(), s.can_go_back);
    EXPECT_EQ(history.CanGoForward(), s.can_go_forward);
  }
}

TEST(IntervalHistoryTest, KeepsTheLatestUpToItsLimit) {
  IntervalHistory history;
  const auto texts = [](std::size_t i) { return IntervalTexts{std::to_string(i), "1000000"}; };
  for (std::size_t i = 0; i < IntervalHistory::kLimit + 10; ++i) history.Drawn(texts(i));
  std::size_t steps = 0;
  std::optional<IntervalTexts> oldest;
  while (const auto back = history.Back()) {
    oldest = back;
    ++steps;
  }
  EXPECT_EQ(steps, IntervalHistory::kLimit - 1);
  EXPECT_EQ(oldest, texts(10));
}

}  // namespace
}  // namespace grafici::testing
