// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks draw and sample, shared so that each figure and its
// baseline work on the same function and the same surface.

#include "analysis/plot_state.h"
#include "canvas/raster_canvas.h"
#include "support/analysis_of.h"

namespace grafici {

// The plot window's designed size, also used as the main window's client
// size: the frame is [98, 775) × [38, 541).
inline constexpr int kW = 833, kH = 579;

// (x³ − 2x + 1) / (x² + 4) on [−3, 3]: never clips, both axes cross.
inline PlotState SmoothAnalysis() { return testing::Unsampled(-3, 3, {1, 0, -2, 1, 0, 1, 0, 4}); }

// 1/x on [−1, 1]: clips around the pole.
inline PlotState ClippingAnalysis() { return testing::Unsampled(-1, 1, {0, 0, 0, 1, 0, 0, 1, 0}); }

// The plot window's surface at its designed size.
inline RasterCanvas PlotRaster() { return RasterCanvas(kW, kH, kBlack); }

}  // namespace grafici
