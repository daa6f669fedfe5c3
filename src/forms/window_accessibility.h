// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace grafici {

// Makes screen readers see each top-level window built from a layout as a
// window (a "frame"), named by its title, like other programs' windows: a
// plain QWidget is otherwise a "filler" without a name. Idempotent.
void UseWindowRoleForForms();

}  // namespace grafici
