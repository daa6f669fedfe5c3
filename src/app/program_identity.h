// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace grafici {

// Ties the windows to the installed desktop entry and gives them the
// program's icon. Call once the QApplication exists.
void SetProgramIdentity();

}  // namespace grafici
