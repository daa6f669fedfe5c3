// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for zooming and the history of the intervals drawn, as the plot
// window drives them: a session of drags, wheel notches, zooms about the
// middle, "Indietro", "Avanti", "Disegna" again, new a and b typed, and
// intervals drawn in bulk, each zoom's texts drawn as the main window draws
// them. What must hold:
//  - a zoom's texts read back to exactly the ends it chose, and the plot
//    drawn from them has exactly those ends, in the plot's orientation; a
//    drag's ends lie in the columns dragged from and to (or are the map's
//    own abscissas there);
//  - the history walks as a browser's does, against a plain model of one:
//    "Indietro" and "Avanti" give back exactly the texts drawn, which draw
//    again exactly the interval they drew, and the limit drops the oldest.
// Input: one byte of flags (1 a comma as the separator), the client width
// and height (2 bytes each, little-endian, 0 … 2047), the eight
// coefficients (one signed byte each), a and b (a significand and an
// exponent, one signed byte each), then steps of one byte and their
// arguments: 0 drag (two columns from the plot's left, 2 bytes each),
// 1 wheel (a column, 2 bytes, and in or out), 2 zoom about the middle (in or
// out), 3 back, 4 forward, 5 Disegna again, 6 new a and b (as above),
// 7 intervals drawn in bulk (how many, 2 bytes).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "command/draw_command.h"
#include "command/interval_history.h"
#include "command/plot_zoom.h"
#include "core/errors.h"
#include "core/fpu.h"
#include "core/real.h"
#include "plot/plot_area.h"
#include "support/fuzz_bytes.h"
#include "text/parse_real.h"

namespace {

using grafici::IntervalTexts;
using grafici::Real;
using grafici::testing::FuzzBytes;

constexpr int kMostSteps = 48;
// Past the limit, by not so many that a run is slow: each drawing past it
// moves every entry kept.
constexpr std::size_t kMostInBulk = grafici::IntervalHistory::kLimit + 64;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

bool SameValue(Real x, Real y) { return x == y && grafici::SignBit(x) == grafici::SignBit(y); }

std::string NextEnd(FuzzBytes& bytes) {
  const auto significand = static_cast<std::int8_t>(bytes.Next(1));
  const auto exponent = static_cast<std::int8_t>(bytes.Next(1));
  return std::to_string(significand) + "E" + std::to_string(exponent);
}

// A browser's history, plainly: the pages, the one shown.
struct HistoryModel {
  std::vector<IntervalTexts> entries;
  std::size_t shown = 0;

  void Drawn(const IntervalTexts& texts) {
    if (!entries.empty() && entries[shown] == texts) return;
    if (!entries.empty()) entries.resize(shown + 1);
    entries.push_back(texts);
    if (entries.size() > grafici::IntervalHistory::kLimit) entries.erase(entries.begin());
    shown = entries.size() - 1;
  }
};

class Session {
 public:
  Session(grafici::TypedTexts typed, char separator, int width, int height)
      : typed_(std::move(typed)), separator_(separator), width_(width), height_(height) {}

  // The main window's "Disegna" with these a and b: the plot, when drawn,
  // enters the history. Whether it was drawn.
  bool Draw(const IntervalTexts& texts) {
    typed_.a = texts.a;
    typed_.b = texts.b;
    const grafici::DrawOutcome outcome = grafici::Draw(typed_, separator_, width_, height_);
    if (!outcome.Plotted()) return false;
    plot_ = outcome.plot;
    const IntervalTexts drawn{plot_->a, plot_->b};
    if (drawn != texts) Fail("the plot does not show the texts drawn");
    // The same texts draw the same interval, always.
    const auto [kept, fresh] =
        drawn_.try_emplace(drawn.a + '\n' + drawn.b, plot_->state.A, plot_->state.B);
    if (!fresh && (!SameValue(kept->second.first, plot_->state.A) ||
                   !SameValue(kept->second.second, plot_->state.B))) {
      Fail("the texts " + drawn.a + ", " + drawn.b + " drew another interval");
    }
    Entered(drawn);
    return true;
  }

  void Entered(const IntervalTexts& texts) {
    history_.Drawn(texts);
    model_.Drawn(texts);
    Compare();
  }

  void Zoomed(const std::optional<grafici::ZoomInterval>& interval) {
    if (!interval) return;
    const IntervalTexts texts = grafici::ZoomTexts(*interval, separator_);
    const auto a = grafici::TryParseReal(texts.a, separator_);
    const auto b = grafici::TryParseReal(texts.b, separator_);
    if (!a || !b || !SameValue(*a, interval->a) || !SameValue(*b, interval->b)) {
      Fail("a zoom's texts read as other ends: " + texts.a + ", " + texts.b);
    }
    const grafici::PlotState before = plot_->state;
    if ((interval->a < interval->b) != (before.A < before.B)) Fail("a zoom turned the plot over");
    if (!Draw(texts)) return;  // the function is constant there, or faults
    if (!SameValue(plot_->state.A, interval->a) || !SameValue(plot_->state.B, interval->b)) {
      Fail("the plot of a zoom has other ends");
    }
  }

  void Drag(int from, int to) {
    if (!plot_) return;
    const grafici::PlotMap map = grafici::MapOf(*plot_);
    const grafici::PlotArea& area = map.Area();
    const std::optional<grafici::ZoomInterval> interval =
        grafici::ZoomToColumns(*plot_, area.left + from, area.left + to);
    if (interval) {
      const int first = std::clamp(area.left + std::min(from, to), area.left, area.right);
      const int last = std::clamp(area.left + std::max(from, to), area.left, area.right);
      for (const auto& [end, column] : {std::pair{interval->a, first}, {interval->b, last}}) {
        bool in_column = false;
        try {
          in_column = map.Column(end) == column;
        } catch (const grafici::Exception&) {
          // the map cannot take the column's own abscissa
        }
        if (!in_column && !SameValue(end, map.XAtColumn(column))) {
          Fail("a drag's end lies outside its column");
        }
      }
    }
    Zoomed(interval);
  }

  void Wheel(int column, bool in) {
    if (!plot_) return;
    const grafici::PlotMap map = grafici::MapOf(*plot_);
    const grafici::PlotArea& area = map.Area();
    const int at = std::clamp(area.left + column, std::min(area.left, area.right),
                              std::max(area.left, area.right));
    std::optional<grafici::ZoomInterval> interval;
    try {
      interval =
          grafici::ZoomAround(*plot_, grafici::ColumnAbscissa(map, at), in ? Real(1) / 2 : Real(2));
    } catch (const grafici::Exception&) {
      return;  // the map faults at this column
    }
    Zoomed(interval);
  }

  void AboutTheMiddle(bool in) {
    if (!plot_) return;
    const grafici::PlotState& s = plot_->state;
    Zoomed(grafici::ZoomAround(*plot_, s.A / 2 + s.B / 2, in ? Real(1) / 2 : Real(2)));
  }

  void Back() {
    const std::optional<IntervalTexts> texts = history_.Back();
    if (model_.shown > 0 && !model_.entries.empty()) {
      --model_.shown;
      if (texts != model_.entries[model_.shown]) Fail("back gave other texts");
    } else if (texts) {
      Fail("back went beyond the first");
    }
    Compare();
    if (texts) Draw(*texts);
  }

  void Forward() {
    const std::optional<IntervalTexts> texts = history_.Forward();
    if (model_.shown + 1 < model_.entries.size()) {
      ++model_.shown;
      if (texts != model_.entries[model_.shown]) Fail("forward gave other texts");
    } else if (texts) {
      Fail("forward went beyond the last");
    }
    Compare();
    if (texts) Draw(*texts);
  }

  void Again() { Draw({typed_.a, typed_.b}); }

  // Intervals [n, n + 1] drawn one after another, counting on from the last.
  void Bulk(std::size_t count) {
    count = std::min(count, kMostInBulk - std::min(kMostInBulk, bulk_));
    for (std::size_t i = 0; i < count; ++i, ++bulk_) {
      Entered({std::to_string(bulk_), std::to_string(bulk_ + 1)});
    }
  }

 private:
  void Compare() const {
    if (history_.CanGoBack() != (!model_.entries.empty() && model_.shown > 0) ||
        history_.CanGoForward() != (model_.shown + 1 < model_.entries.size())) {
      Fail("the history can go where it should not, or cannot where it should");
    }
  }

  grafici::TypedTexts typed_;
  char separator_;
  int width_, height_;
  std::optional<grafici::PlotDescription> plot_;
  grafici::IntervalHistory history_;
  HistoryModel model_;
  std::map<std::string, std::pair<Real, Real>> drawn_;
  std::size_t bulk_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  grafici::InitFpu();
  FuzzBytes bytes(data, size);
  const char separator = bytes.Next(1) & 1 ? ',' : '.';
  const int width = static_cast<int>(bytes.Next(2) % 2048);
  const int height = static_cast<int>(bytes.Next(2) % 2048);
  grafici::TypedTexts typed;
  for (std::string& c : typed.coefficients) {
    c = std::to_string(static_cast<std::int8_t>(bytes.Next(1)));
  }
  Session session(typed, separator, width, height);
  const std::string a = NextEnd(bytes);
  session.Draw({a, NextEnd(bytes)});
  for (int step = 0; step < kMostSteps && !bytes.Empty(); ++step) {
    switch (bytes.Next(1) % 8) {
      case 0: {
        const auto from = static_cast<std::int16_t>(bytes.Next(2));
        session.Drag(from, static_cast<std::int16_t>(bytes.Next(2)));
        break;
      }
      case 1: {
        const auto column = static_cast<std::int16_t>(bytes.Next(2));
        session.Wheel(column, bytes.Next(1) & 1);
        break;
      }
      case 2:
        session.AboutTheMiddle(bytes.Next(1) & 1);
        break;
      case 3:
        session.Back();
        break;
      case 4:
        session.Forward();
        break;
      case 5:
        session.Again();
        break;
      case 6: {
        const std::string new_a = NextEnd(bytes);
        session.Draw({new_a, NextEnd(bytes)});
        break;
      }
      case 7:
        session.Bulk(bytes.Next(2) % kMostInBulk);
        break;
    }
  }
  return 0;
}
