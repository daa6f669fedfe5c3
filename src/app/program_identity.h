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

// Ties the windows to the installed desktop entry and gives them the
// program's icon. Call once the QApplication exists, before any window is shown.
void SetProgramIdentity(ProgramIcon& icon);

}  // namespace grafici
