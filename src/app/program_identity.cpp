// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_identity.h"

#include <QApplication>
#include <QIcon>
#include <QString>

namespace grafici {

void SetProgramIdentity() {
  // Wayland compositors and docks find org.example.grafici.desktop, and its
  // icon, by this name: the application id, the same as the AppStream component's.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.grafici"));

  // PNG sizes: Qt reads them without an image plugin. The X window icon
  // property carries every size, so it stops at 128.
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128}) {
    icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/grafici.png").arg(size),
                 QSize(size, size));
  }
  QApplication::setWindowIcon(icon);
}

}  // namespace grafici
