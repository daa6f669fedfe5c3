// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "core/colors.h"

namespace grafici::testing {

// One call made on a canvas, with its arguments.
struct CanvasOp {
  enum class Kind { kPenColor, kBrushColor, kRectangle, kMoveTo, kLineTo };

  Kind kind{};
  // Colour calls use `color`; the others use x1, y1 (and x2, y2 for Rectangle).
  Paint color = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  static CanvasOp Pen(Paint c) { return {Kind::kPenColor, c}; }
  static CanvasOp Brush(Paint c) { return {Kind::kBrushColor, c}; }
  static CanvasOp Rect(int l, int t, int r, int b) { return {Kind::kRectangle, 0, l, t, r, b}; }
  static CanvasOp Move(int x, int y) { return {Kind::kMoveTo, 0, x, y}; }
  static CanvasOp Line(int x, int y) { return {Kind::kLineTo, 0, x, y}; }

  friend bool operator==(const CanvasOp&, const CanvasOp&) = default;
};

// "Pen($FF0000)", "Pen(never drawn)", "Rectangle(98, 38, 637, 442)", "LineTo(3, 4)".
std::string ToString(const CanvasOp& op);
std::ostream& operator<<(std::ostream& os, const CanvasOp& op);

// A canvas that draws nothing and keeps the calls made on it, in order.
class RecordingCanvas final : public Canvas {
 public:
  void SetPenColor(Paint paint) override { ops_.push_back(CanvasOp::Pen(paint)); }
  void SetBrushColor(Paint paint) override { ops_.push_back(CanvasOp::Brush(paint)); }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    ops_.push_back(CanvasOp::Rect(x1, y1, x2, y2));
  }
  void MoveTo(int x, int y) override { ops_.push_back(CanvasOp::Move(x, y)); }
  void LineTo(int x, int y) override { ops_.push_back(CanvasOp::Line(x, y)); }

  const std::vector<CanvasOp>& Ops() const { return ops_; }

 private:
  std::vector<CanvasOp> ops_;
};

}  // namespace grafici::testing
