// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <string>

namespace grafici {

// What a screen reader hears when the program writes a box: nothing
// (defaults written into coefficient boxes), the new value (results), or an
// alert (the message).
enum class Announce { kNothing, kValue, kAlert };

// Writes `text` (UTF-8) into `box` as the program's answer. It is shown from
// its first character, as a user reads it: QLineEdit would leave the caret
// at the end and, in a box too narrow for the text, show only its tail (a
// result without its minus). The announcement is made even when the text
// equals the one before: the box was just shown.
void WriteBox(QLineEdit& box, const std::string& text, Announce announce);

}  // namespace grafici
