// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace grafici {

// The property whose text is a window's accessible value (what a window
// reads out of its content, such as the plot window's readout).
inline constexpr char kAccessibleValue[] = "accessibleValue";

// Makes screen readers see each top-level window built from a layout as a
// window (a "frame"), named by its title, like other programs' windows: a
// plain QWidget is otherwise a "filler" without a name. Its value is its
// kAccessibleValue property. Idempotent.
void UseWindowRoleForWindows();

}  // namespace grafici
