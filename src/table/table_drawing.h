// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas/canvas.h"
#include "table/table_layout.h"

namespace grafici {

// Paints `layout` on `canvas` (layout.width × layout.height, its
// background white paper): every line and arrow in black with the 1-pixel
// pen, every text in the pixel font at kTableScale, black. It only paints:
// every place was worked out by LayOutTable.
void DrawTable(Canvas& canvas, const TableLayout& layout);

}  // namespace grafici
