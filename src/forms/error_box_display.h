// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetrics>
#include <QString>

class QMessageBox;

#include "core/errors.h"

namespace grafici {

// What the error box displays for `error`: the text of ErrorBoxText, laid out
// so that the program's own words read left to right in order whatever the
// quoted text holds. Only invisible characters are added: a left-to-right
// mark that makes the paragraph left to right; around the quoted text
// directional isolates (closing any isolate it leaves open, opening one for
// any it would close of ours); and inside a run of the quoted text without
// break points too wide for a line (in `metrics`), a zero-width space between
// its characters, so that it wraps anywhere instead of being cut off.
QString ErrorBoxDisplayText(const Exception& error, const QFontMetrics& metrics);

// Puts the message for `error` in `box` (plain text): shown as laid out by
// ErrorBoxDisplayText, but the marks belong to the layout alone: what a
// screen reader reads (the box's text, the label's name) and what Ctrl+C
// copies are the message itself.
void SetErrorBoxText(QMessageBox& box, const Exception& error);

}  // namespace grafici
