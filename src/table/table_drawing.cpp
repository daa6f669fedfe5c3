// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/table_drawing.h"

#include "core/colors.h"
#include "plot/pixel_font.h"

namespace grafici {

void DrawTable(Canvas& canvas, const TableLayout& layout) {
  canvas.SetPenColor(kBlack);
  canvas.SetBrushColor(kBlack);
  // Every segment starts with its own MoveTo, so none continues from where the previous one ended.
  for (const auto* lines : {&layout.lines, &layout.arrows}) {
    for (const TableLine& line : *lines) {
      canvas.MoveTo(line.x1, line.y1);
      canvas.LineTo(line.x2, line.y2);
    }
  }
  for (const TableText& text : layout.texts) {
    // Texts come after the lines, so they are painted over them.
    DrawScaledText(canvas, text.x, text.y, text.text, kTableScale);
  }
}

}  // namespace grafici
