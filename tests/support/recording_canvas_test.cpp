// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_canvas.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace grafici::testing {
namespace {

TEST(RecordingCanvas, KeepsEveryCallInOrder) {
  RecordingCanvas canvas;
  // Calls go through the base reference, so each override is reached by virtual dispatch.
  Canvas& c = canvas;
  c.SetBrushColor(kWhite);
  c.SetPenColor(kBlue);
  c.Rectangle(98, 38, 697, 442);
  c.MoveTo(1, 2);
  // A negative coordinate is recorded as given.
  c.LineTo(-3, 4);
  const std::vector<CanvasOp> expected = {CanvasOp::Brush(kWhite), CanvasOp::Pen(kBlue),
                                          CanvasOp::Rect(98, 38, 697, 442), CanvasOp::Move(1, 2),
                                          CanvasOp::Line(-3, 4)};
  // Compares whole vectors with the defaulted ==, so order, count and every field must match.
  EXPECT_EQ(expected, canvas.Ops());
}

TEST(RecordingCanvas, PrintsReadably) {
  std::ostringstream os;
  // Exercises operator<< chained; a value that tests false prints as "never drawn".
  os << CanvasOp::Pen(kNavy) << ' ' << CanvasOp::Brush(kNeverDrawn) << ' '
     << CanvasOp::Rect(-2, 3, 4, 5) << ' ' << CanvasOp::Line(7, -8);
  EXPECT_EQ("Pen($800000) Brush(never drawn) Rectangle(-2, 3, 4, 5) LineTo(7, -8)", os.str());
  // Zero coordinates are still written out.
  EXPECT_EQ("MoveTo(0, 0)", ToString(CanvasOp::Move(0, 0)));
}

}  // namespace
}  // namespace grafici::testing
