// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_canvas.h"

#include <initializer_list>
#include <ostream>

namespace grafici::testing {
namespace {

// $BBGGRR, as the colour constants are written.
std::string HexColor(Paint paint) {
  if (!paint) return "never drawn";
  // Values that test false print as "never drawn" instead of as a colour.
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string s = "$";
  // Reads six nibbles from the highest down (shifts 20, 16, … 0), so 0x800000 gives "$800000";
  // bits above the low 24 are not printed.
  for (int shift = 20; shift >= 0; shift -= 4) s += kDigits[(*paint >> shift) & 0xF];
  return s;
}

std::string Args(std::initializer_list<int> values) {
  std::string s = "(";
  for (int v : values) {
    // A separator goes before every value but the first: {1, 2} gives "(1, 2)", and an empty list
    // gives "()".
    if (s.size() > 1) s += ", ";
    s += std::to_string(v);
  }
  return s + ")";
}

}  // namespace

std::string ToString(const CanvasOp& op) {
  switch (op.kind) {
    case CanvasOp::Kind::kPenColor:
      return "Pen(" + HexColor(op.color) + ")";
    case CanvasOp::Kind::kBrushColor:
      return "Brush(" + HexColor(op.color) + ")";
    case CanvasOp::Kind::kRectangle:
      return "Rectangle" + Args({op.x1, op.y1, op.x2, op.y2});
    case CanvasOp::Kind::kMoveTo:
      return "MoveTo" + Args({op.x1, op.y1});
    case CanvasOp::Kind::kLineTo:
      return "LineTo" + Args({op.x1, op.y1});
  }
  // Reached only when kind holds a value that none of the cases above names.
  return "?";
}

// GoogleTest prints CanvasOp values in failure messages through this.
std::ostream& operator<<(std::ostream& os, const CanvasOp& op) { return os << ToString(op); }

}  // namespace grafici::testing
