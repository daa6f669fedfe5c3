// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/colors.h"

namespace grafici {

// The drawing surface the plot is drawn on: a 1-pixel solid pen and a solid
// brush. Rectangle leaves out its right and bottom edges; LineTo leaves out
// its end point. The canvas keeps the current position. A pen or brush of
// kNeverDrawn paints the canvas's background: pixels as if never drawn.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void SetPenColor(Paint paint) = 0;
  virtual void SetBrushColor(Paint paint) = 0;
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
};

}  // namespace grafici
