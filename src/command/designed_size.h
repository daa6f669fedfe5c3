// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace grafici {

// The main window's designed size: its outer size in the layout, its client
// area where no window manager adds a frame, the size the plot is scaled to
// at start, and the size of the command line's pictures unless told
// otherwise.
inline constexpr int kDesignedClientWidth = 763;
inline constexpr int kDesignedClientHeight = 471;

}  // namespace grafici
