// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/exact_columns.h"

#include <arb.h>
#include <flint/fmpq.h>
#include <flint/fmpz_poly.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "study/derivatives.h"
#include "study/exact_real.h"
#include "study/factors.h"
#include "study/flint_types.h"
#include "study/real_algebraic.h"
#include "study/reduce.h"

namespace grafici {
namespace {

using study::Arb;
using study::Arf;
using study::Factor;
using study::Fmpq;
using study::Fmpz;
using study::FmpzPoly;
using study::RealAlgebraic;

// The rows a value of F lies in, from … to (two when it lies on the line
// between them), kept within one row beyond the area's edges.
struct RowSpan {
  std::int64_t from, to;
};

// Value → rows: t(v) = bottom − (v − y0)·(bottom − top)/(y1 − y0) is the row
// whose centre carries v, and v lies in rows ⌈t − ½⌉ … ⌊t + ½⌋.
class RowMap {
 public:
  explicit RowMap(const ExactFrame& frame) : top_(frame.top), bottom_(frame.bottom) {
    Fmpq y1;
    Fmpz rows;
    study::ExactRational(y0_.get(), frame.y0);
    study::ExactRational(y1.get(), frame.y1);
    fmpq_sub(scale_.get(), y1.get(), y0_.get());
    fmpq_inv(scale_.get(), scale_.get());
    fmpz_set_si(rows.get(), static_cast<slong>(frame.bottom) - frame.top);
    fmpq_mul_fmpz(scale_.get(), scale_.get(), rows.get());
  }

  RowSpan Above() const { return {top_ - 1, top_ - 1}; }
  RowSpan Below() const { return {bottom_ + 1, bottom_ + 1}; }
  // +∞ (sign > 0) runs off the top, −∞ off the bottom.
  RowSpan Infinite(int sign) const { return sign > 0 ? Above() : Below(); }

  RowSpan OfRational(const fmpq_t v) const {
    Fmpq t;
    Fmpz twice, low, high;
    Row(t.get(), v);
    // ⌈t − ½⌉ = ⌈(2p − q)/2q⌉ and ⌊t + ½⌋ = ⌊(2p + q)/2q⌋ for t = p/q.
    fmpz_mul_2exp(twice.get(), fmpq_denref(t.get()), 1);
    fmpz_mul_2exp(low.get(), fmpq_numref(t.get()), 1);
    fmpz_add(high.get(), low.get(), fmpq_denref(t.get()));
    fmpz_sub(low.get(), low.get(), fmpq_denref(t.get()));
    fmpz_cdiv_q(low.get(), low.get(), twice.get());
    fmpz_fdiv_q(high.get(), high.get(), twice.get());
    return {Clamp(low.get()), Clamp(high.get())};
  }

  RowSpan Of(const RealAlgebraic& v) const {
    if (v.IsRational()) return OfRational(v.Rational());
    // An irrational v never lies on a line between rows: its ball, refined,
    // ends up inside one row.
    Arb ball;
    for (slong prec = 64;; prec *= 2) {
      v.Enclose(ball.get(), prec);
      if (const std::optional<RowSpan> rows = OfBall(ball.get(), prec)) return *rows;
    }
  }

  // The rows of every value of `v` when they are the same; none when the
  // ball is not finite or meets a line between rows near the area.
  std::optional<RowSpan> OfBall(const arb_t v, slong prec) const {
    Arb t, y0, scale, half;
    Arf low, high;
    arb_set_fmpq(y0.get(), y0_.get(), prec);
    arb_set_fmpq(scale.get(), scale_.get(), prec);
    arb_sub(t.get(), v, y0.get(), prec);
    arb_mul(t.get(), t.get(), scale.get(), prec);
    arb_neg(t.get(), t.get());
    arb_add_si(t.get(), t.get(), bottom_, prec);
    arb_set_d(half.get(), 0.5);
    arb_add(t.get(), t.get(), half.get(), prec);
    if (!arb_is_finite(t.get())) return std::nullopt;  // a denominator's ball that holds 0
    arb_get_lbound_arf(low.get(), t.get(), prec);
    arb_get_ubound_arf(high.get(), t.get(), prec);
    if (arf_cmp_si(low.get(), bottom_ + 2) > 0) return Below();
    if (arf_cmp_si(high.get(), top_ - 1) < 0) return Above();
    if (arf_cmp_si(low.get(), top_ - 2) < 0 || arf_cmp_si(high.get(), bottom_ + 3) > 0) {
      return std::nullopt;
    }
    Fmpz row, high_row;
    arf_get_fmpz(row.get(), low.get(), ARF_RND_FLOOR);
    arf_get_fmpz(high_row.get(), high.get(), ARF_RND_FLOOR);
    // A ball that holds a line between rows (or ends on one) does not decide.
    if (!fmpz_equal(row.get(), high_row.get()) || arf_is_int(low.get())) return std::nullopt;
    const std::int64_t r = Clamp(row.get());
    return RowSpan{r, r};
  }

 private:
  void Row(fmpq_t t, const fmpq_t v) const {
    Fmpq bottom;
    fmpq_sub(t, v, y0_.get());
    fmpq_mul(t, t, scale_.get());
    fmpq_set_si(bottom.get(), bottom_, 1);
    fmpq_sub(t, bottom.get(), t);
  }
  std::int64_t Clamp(const fmpz_t row) const {
    if (fmpz_cmp_si(row, top_ - 1) < 0) return top_ - 1;
    if (fmpz_cmp_si(row, bottom_ + 1) > 0) return bottom_ + 1;
    return fmpz_get_si(row);
  }

  slong top_, bottom_;
  Fmpq y0_, scale_;
};

// A pole of F and the sign of the infinity F runs off to on each side.
struct Pole {
  RealAlgebraic x;
  int left_sign, right_sign;
  std::optional<std::size_t> column;  // the column it lies strictly inside
};

// A point where F′ = 0 and the rows of F there.
struct Critical {
  RealAlgebraic x;
  std::optional<std::size_t> column;  // the column it lies strictly inside
  RowSpan rows;
};

// What an end of a column shows: F's rows there, or a pole.
struct ColumnEnd {
  const Pole* pole;  // null when F is defined there
  RowSpan rows;
};

class ColumnPainter {
 public:
  ColumnPainter(const study::ReducedFunction& f, const ExactFrame& frame)
      : f_(f),
        rows_(frame),
        top_(frame.top),
        bottom_(frame.bottom),
        columns_(static_cast<std::size_t>(frame.right - frame.left) + 1) {
    Fmpq low, high, step;
    study::ExactInterval(low.get(), high.get(), frame.a, frame.b);
    // Ends s_0 = low, s_k = low + (high − low)(2k − 1)/(2(W − 1)), s_W = high.
    ends_.resize(columns_ + 1);
    fmpq_sub(step.get(), high.get(), low.get());
    Fmpz twice;
    fmpz_set_ui(twice.get(), 2 * (columns_ - 1));
    fmpq_div_fmpz(step.get(), step.get(), twice.get());
    fmpq_set(ends_[0].get(), low.get());
    for (std::size_t k = 1; k < columns_; ++k) {
      Fmpz odd;
      fmpz_set_ui(odd.get(), 2 * k - 1);
      fmpq_mul_fmpz(ends_[k].get(), step.get(), odd.get());
      fmpq_add(ends_[k].get(), ends_[k].get(), low.get());
    }
    fmpq_set(ends_[columns_].get(), high.get());
  }

  void FindPoles(const std::vector<Factor>& d_factors) {
    const std::vector<study::Root> roots = study::RootsOf(d_factors);
    const std::vector<int> right_of =
        study::SignsRightOf(roots, fmpz_sgn(fmpz_poly_lead(f_.d.get())));
    FmpzPoly one;
    fmpz_poly_set_si(one.get(), 1);
    for (std::size_t i = 0; i < roots.size(); ++i) {
      const int n_sign = roots[i].x.ValueOf(f_.n.get(), one.get()).Sign();
      const int left_of = roots[i].factor->multiplicity % 2 != 0 ? -right_of[i] : right_of[i];
      poles_.push_back({roots[i].x, n_sign * left_of, n_sign * right_of[i], Inside(roots[i].x)});
    }
  }

  void FindCriticalPoints(const std::vector<Factor>& d_factors) {
    FmpzPoly w, v;
    study::NumeratorsOfDerivatives(w.get(), v.get(), f_);
    std::vector<Factor> kept;
    for (Factor& factor : study::FactorsOf(w.get())) {
      // A root of w that is a pole is no value of F.
      if (!study::Divides(d_factors, factor.poly.get())) kept.push_back(std::move(factor));
    }
    for (const study::Root& root : study::RootsOf(kept)) {
      const std::optional<std::size_t> column = Inside(root.x);
      if (!column) continue;
      critical_.push_back({root.x, column, rows_.Of(root.x.ValueOf(f_.n.get(), f_.d.get()))});
    }
  }

  // Columns in ascending x.
  ExactColumns Paint() const {
    ExactColumns painted(columns_);
    std::vector<ColumnEnd> ends;
    ends.reserve(ends_.size());
    for (const Fmpq& s : ends_) ends.push_back(EndAt(s.get()));
    const bool single_point = fmpq_equal(ends_[0].get(), ends_[columns_].get()) != 0;
    for (std::size_t k = 0; k < columns_; ++k) {
      painted[k] = single_point ? PointColumn(ends[k]) : Column(k, ends[k], ends[k + 1]);
    }
    return painted;
  }

 private:
  // The column whose ends x lies strictly between; none for x on an end of
  // a column or outside [low, high].
  std::optional<std::size_t> Inside(const RealAlgebraic& x) const {
    std::size_t first = 0, last = ends_.size();  // the first end >= x is in [first, last]
    while (first < last) {
      const std::size_t middle = first + (last - first) / 2;
      if (Compare(RealAlgebraic(ends_[middle].get()), x) < 0) {
        first = middle + 1;
      } else {
        last = middle;
      }
    }
    if (first == 0 || first == ends_.size()) return std::nullopt;
    if (Compare(RealAlgebraic(ends_[first].get()), x) == 0) return std::nullopt;
    return first - 1;
  }

  ColumnEnd EndAt(const fmpq_t s) const {
    Fmpq n, d;
    fmpz_poly_evaluate_fmpq(d.get(), f_.d.get(), s);
    if (fmpq_is_zero(d.get())) {
      const RealAlgebraic at(s);
      for (const Pole& pole : poles_) {
        if (Compare(pole.x, at) == 0) return {&pole, rows_.Above()};
      }
    }
    fmpz_poly_evaluate_fmpq(n.get(), f_.n.get(), s);
    fmpq_div(n.get(), n.get(), d.get());
    return {nullptr, rows_.OfRational(n.get())};
  }

  std::vector<RowRun> PointColumn(const ColumnEnd& at) const {
    std::vector<RowRun> runs;
    if (at.pole == nullptr) Add(runs, at.rows);
    return runs;
  }

  // The column between ends s_k and s_(k+1): its poles part it into pieces
  // where F is continuous; each piece paints the rows from its least to its
  // greatest value, its ends and the points where F′ = 0 in it.
  std::vector<RowRun> Column(std::size_t k, const ColumnEnd& left, const ColumnEnd& right) const {
    std::vector<const Pole*> inside;
    for (const Pole& pole : poles_) {
      if (pole.column == k) inside.push_back(&pole);
    }
    std::vector<RowSpan> pieces(inside.size() + 1);
    pieces.front() = left.pole ? rows_.Infinite(left.pole->right_sign) : left.rows;
    for (std::size_t i = 0; i < inside.size(); ++i) {
      Widen(pieces[i], rows_.Infinite(inside[i]->left_sign));
      pieces[i + 1] = rows_.Infinite(inside[i]->right_sign);
    }
    Widen(pieces.back(), right.pole ? rows_.Infinite(right.pole->left_sign) : right.rows);
    for (const Critical& point : critical_) {
      if (point.column != k) continue;
      std::size_t piece = 0;
      while (piece < inside.size() && Compare(inside[piece]->x, point.x) < 0) ++piece;
      Widen(pieces[piece], point.rows);
    }
    std::vector<RowRun> runs;
    for (const RowSpan& piece : pieces) Add(runs, piece);
    return runs;
  }

  static void Widen(RowSpan& span, const RowSpan& with) {
    span.from = std::min(span.from, with.from);
    span.to = std::max(span.to, with.to);
  }

  // Adds the rows of `span` inside the area to `runs` (ascending, apart).
  void Add(std::vector<RowRun>& runs, const RowSpan& span) const {
    const std::int64_t from = std::max<std::int64_t>(span.from, top_);
    const std::int64_t to = std::min<std::int64_t>(span.to, bottom_);
    if (from > to) return;
    RowRun run{static_cast<int>(from), static_cast<int>(to)};
    auto at = std::lower_bound(runs.begin(), runs.end(), run,
                               [](const RowRun& x, const RowRun& y) { return x.from < y.from; });
    at = runs.insert(at, run);
    // Joins the runs that now touch or overlap.
    std::vector<RowRun> joined;
    for (const RowRun& r : runs) {
      if (!joined.empty() && r.from <= joined.back().to + 1) {
        joined.back().to = std::max(joined.back().to, r.to);
      } else {
        joined.push_back(r);
      }
    }
    runs = std::move(joined);
  }

  const study::ReducedFunction& f_;
  RowMap rows_;
  std::int64_t top_, bottom_;
  std::size_t columns_;
  std::vector<Fmpq> ends_;
  std::vector<Pole> poles_;
  std::vector<Critical> critical_;
};

}  // namespace

ExactColumns ExactColumnsInProcess(const std::array<Real, 8>& coefficients,
                                   const ExactFrame& frame) {
  // An area without two columns or rows (a small window's) paints nothing.
  if (frame.right <= frame.left || frame.bottom <= frame.top || !(frame.y0 < frame.y1)) {
    return ExactColumns(frame.right < frame.left ? 0 : 1);
  }
  study::ReducedFunction f;
  if (!study::Reduce(f, coefficients)) {
    return ExactColumns(static_cast<std::size_t>(frame.right - frame.left) + 1);
  }
  ColumnPainter painter(f, frame);
  const std::vector<Factor> d_factors = study::FactorsOf(f.d.get());
  painter.FindPoles(d_factors);
  painter.FindCriticalPoints(d_factors);
  ExactColumns painted = painter.Paint();
  // Columns run from a to b: mirrored when a > b.
  if (frame.b < frame.a) std::reverse(painted.begin(), painted.end());
  return painted;
}

}  // namespace grafici
