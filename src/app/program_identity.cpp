// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_identity.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace grafici {

void SetProgramIdentity() {
  // Wayland compositors and docks find org.example.grafici.desktop, and its
  // icon, by this name: the application id, the same as the AppStream component's.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.grafici"));

  // PNG sizes, read as PNG by Qt's own reader: a reader left to guess the
  // format loads every image-format plugin there is (JPEG, GIF, …) to ask
  // each, which costs the start-up more than the rest of the icon. The X
  // window icon property carries every size, so it stops at 128.
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128}) {
    QImageReader reader(QStringLiteral(":/icons/hicolor/%1x%1/apps/grafici.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  QApplication::setWindowIcon(icon);
}

}  // namespace grafici
