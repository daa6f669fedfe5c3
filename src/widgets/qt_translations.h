// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace grafici {

// The program speaks Italian whatever the session's language: Qt's own
// texts (the file and print dialogs, "… esiste già", the buttons of message
// boxes, the edit boxes' menus) come from Debian's Qt translations
// (qt6-translations-l10n, qtbase_it.qm in Qt's translations folder). The
// catalogue is mapped, not read, so loading it at start costs next to
// nothing. Without the file Qt's English texts stay. Needs the
// QCoreApplication; true when the catalogue was installed.
bool InstallItalianQtTexts();

}  // namespace grafici
