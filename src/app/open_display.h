// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <memory>

namespace grafici {

// The line printed, on stderr, when there is no display to open.
inline constexpr char kNoDisplayLine[] =
    "grafici: nessun display; avvialo da una sessione grafica o imposta DISPLAY\n";

// Creates the QApplication, that is, connects to the display. When no
// display can be opened (no DISPLAY, a server that is gone, no usable
// platform plugin) the program ends with kNoDisplayLine and status 1 instead
// of Qt's advice to reinstall and an abort. What Qt reports while
// connecting is held back and passed on once the connection stands.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv);

}  // namespace grafici
