// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/headless_window.h"

namespace grafici {

HeadlessWindow::HeadlessWindow(int client_width, int client_height)
    : client_width_(client_width), client_height_(client_height) {
  for (int n : kEditResults) Field(n).visible = false;
  Field(kEditMessage).visible = false;
}

}  // namespace grafici
