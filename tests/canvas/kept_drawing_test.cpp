// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the surface keeps can be drawn again: a replay onto a fresh raster
// gives the surface's pixels, through plots drawn over each other and a
// surface that shrank and grew again.
#include "canvas/kept_drawing.h"

#include <gtest/gtest.h>

#include <random>

#include "raster_picture.h"
#include "support/recording_canvas.h"

namespace grafici::testing {
namespace {

// The surface's picture drawn again on a raster of its size.
std::string Replayed(const KeptDrawing& kept, const RasterCanvas& surface) {
  RasterCanvas again(surface.Width(), surface.Height(), surface.Background());
  kept.Replay(again);
  return Picture(again);
}

// Random rectangles and polylines in and around a 40 × 30 raster, in the
// three test colours.
void Scribble(Canvas& canvas, std::mt19937& random, int shapes) {
  std::uniform_int_distribution<int> x(-5, 45), y(-5, 35), kind(0, 3), colour(0, 2);
  const Color colours[] = {kInk, kFill, kPaper};
  for (int i = 0; i < shapes; ++i) {
    canvas.SetPenColor(colours[colour(random)]);
    canvas.SetBrushColor(colours[colour(random)]);
    if (kind(random) == 0) {
      canvas.Rectangle(x(random), y(random), x(random), y(random));
    } else {
      canvas.MoveTo(x(random), y(random));
      for (int k = kind(random); k > 0; --k) canvas.LineTo(x(random), y(random));
    }
  }
}

TEST(KeptDrawingTest, ReplayGivesTheSurfacesPixels) {
  std::mt19937 random(16);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    RasterCanvas surface(40, 30, kPaper);
    KeptDrawing kept(surface);
    Scribble(kept, random, 12);
    ASSERT_EQ(Replayed(kept, surface), Picture(surface));
  }
}

TEST(KeptDrawingTest, PixelsGivenUpByAShrinkingSurfaceStayGone) {
  std::mt19937 random(61);
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    RasterCanvas surface(40, 30, kPaper);
    KeptDrawing kept(surface);
    Scribble(kept, random, 6);
    surface.Resize(25, 18);
    Scribble(kept, random, 3);  // drawn only inside 25 x 18
    surface.Resize(40, 30);     // grown again: background where pixels went
    kept.Grew(25, 18, kPaper);
    Scribble(kept, random, 2);
    ASSERT_EQ(Replayed(kept, surface), Picture(surface));
  }
}

TEST(KeptDrawingTest, WhatALaterRectangleCoversIsForgotten) {
  RasterCanvas surface(40, 30, kPaper);
  KeptDrawing kept(surface);
  for (int plot = 0; plot < 50; ++plot) {
    kept.SetBrushColor(kFill);
    kept.SetPenColor(kInk);
    kept.Rectangle(2, 2, 38, 28);
    kept.MoveTo(3, 3);
    kept.LineTo(20, 27);
    kept.LineTo(37, 3);
  }
  EXPECT_EQ(kept.Size(), 3u);  // one plot's rectangle and two lines
  // A rectangle that covers only part of a line keeps it.
  kept.Rectangle(0, 0, 10, 10);
  EXPECT_EQ(kept.Size(), 4u);
}

TEST(KeptDrawingTest, ReplayMakesTheSameCallsForAPolyline) {
  RasterCanvas surface(40, 30, kPaper);
  KeptDrawing kept(surface);
  kept.SetPenColor(kInk);
  kept.MoveTo(1, 1);
  kept.LineTo(5, 9);
  kept.LineTo(5, 9);  // draws nothing: left out
  kept.LineTo(12, 2);
  kept.MoveTo(30, 20);
  kept.LineTo(31, 25);
  RecordingCanvas recording;
  kept.Replay(recording);
  EXPECT_EQ(recording.Ops(),
            (std::vector<CanvasOp>{CanvasOp::Pen(kInk), CanvasOp::Move(1, 1), CanvasOp::Line(5, 9),
                                   CanvasOp::Line(12, 2), CanvasOp::Move(30, 20),
                                   CanvasOp::Line(31, 25)}));
}

}  // namespace
}  // namespace grafici::testing
