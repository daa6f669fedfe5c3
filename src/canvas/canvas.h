// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

#include "core/colors.h"

namespace grafici {

// A line from (x0, y0) to (x1, y1), its end left out, relative to an
// origin: a piece of a glyph or a symbol.
struct Stroke {
  std::int8_t x0, y0, x1, y1;
};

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
  // Each of `strokes` moved by (x, y): MoveTo its start, LineTo its end,
  // the pen left at the last end. A canvas may draw them in one go; the
  // pixels are those of the calls.
  virtual void Strokes(int x, int y, std::span<const Stroke> strokes) {
    for (const Stroke& s : strokes) {
      MoveTo(x + s.x0, y + s.y0);
      LineTo(x + s.x1, y + s.y1);
    }
  }
};

}  // namespace grafici
