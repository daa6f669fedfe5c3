// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "canvas/canvas.h"
#include "core/colors.h"

namespace grafici {

// A canvas that writes what is drawn on it as an SVG document of width ×
// height user units, one unit a pixel of the raster the same calls would
// fill (RasterCanvas), so that the picture stays crisp at any zoom:
//  - the background, a rectangle of `background` under everything, stands
//    for the pixels never drawn;
//  - Rectangle(x1, y1, x2, y2) is a rectangle whose outline runs through the
//    centres of its edge pixels, one unit wide, filled with the brush: it
//    covers exactly the raster's pixels (right and bottom edges left out);
//  - MoveTo and LineTo become paths through pixel centres, one unit wide;
//    consecutive lines of one colour make one path.
// Colours are the Color values as #rrggbb; coordinates are whole numbers
// plus one half, written in plain decimal: the bytes are the same on every
// processor and under any locale. Shapes outside the picture are clipped.
class SvgCanvas final : public Canvas {
 public:
  // Negative sizes count as 0.
  SvgCanvas(int width, int height, Color background);

  void SetPenColor(Paint paint) override;
  void SetBrushColor(Paint paint) override { brush_ = paint.value_or(background_); }
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;

  // The whole document so far, UTF-8, ending with a newline.
  std::string Document() const;

 private:
  void EndPath();

  int width_;
  int height_;
  Color background_;    // painted where kNeverDrawn is
  std::string shapes_;  // every finished shape, one per line
  std::string path_;    // the path being drawn: "M… L… L…", empty when none
  Color pen_ = kBlack;
  Color brush_ = kWhite;
  long long pen_x_ = 0;
  long long pen_y_ = 0;
  bool path_at_pen_ = false;  // the open path ends at the pen position
};

}  // namespace grafici
