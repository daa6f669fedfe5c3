// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <future>
#include <vector>

namespace grafici {

// The program's icon in every size it ships, decoded from its PNG files on
// a second thread from the start of the program, while Qt connects to the
// display (decoding is the larger part of the icon's cost). Without a
// thread, Images decodes them itself.
class ProgramIcon {
 public:
  ProgramIcon();
  // Waits for the decoding; an image that cannot be decoded is left out.
  std::vector<QImage> Images();

 private:
  std::future<std::vector<QImage>> images_;
};

// Ties the windows to the installed desktop entry (on Wayland, the
// application id a window is made with). Call once the QApplication exists,
// before any window is made.
void SetDesktopFileName();

// Gives every window the program's icon. Call once the main window is shown:
// on X the icon is a window property that carries every size (about 100 KB),
// and Qt sends it twice for a window made with an application icon already
// set; so it travels once, after the request to map the window.
void SetWindowIcon(ProgramIcon& icon);

}  // namespace grafici
