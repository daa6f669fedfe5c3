// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A second baseline: the minimal window plus one line of text. Any window
// that shows text pays for the font system (fontconfig, FreeType) at start;
// this one separates that cost from the program's own.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("Grafico di funzioni razionali"));
  window.setWindowTitle(QStringLiteral("Label"));
  window.resize(763, 471);
  window.show();
  return app.exec();
}
