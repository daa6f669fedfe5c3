// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

namespace grafici {

// Hovering over `box` while its text is wider than the box shows the whole
// text as a tooltip; a text that fits shows none.
void ShowWholeTextOnHover(QLineEdit* box);

// Whether the box's text is wider than the room the box gives it.
bool TextIsCut(const QLineEdit& box);

}  // namespace grafici
