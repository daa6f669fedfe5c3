// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor with the main window's content: a plain Qt window of its size,
// colours and font with its 36 controls where its table puts them, in their
// fonts (the design font's stand-in included), colours and visibility at
// start. Nothing of the program's own: no second thread, no icon, no
// handler, no scroll area, no plot window; no cursor either (one is set on
// the screen only under the pointer).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstddef>

#include "ui/main_window_layout.h"
#include "widgets/font_substitutes.h"
#include "widgets/system_colors.h"

namespace {

using namespace grafici;

// The rows without their handlers, read while compiling: nothing of the
// main window is linked.
constexpr auto kRows = [] {
  std::array<ControlLayout, main_window_layout::kControls.size()> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = main_window_layout::kControls[i].layout;
  return rows;
}();

// A control with its caption and the palette roles its row sets.
QWidget* MakeControl(const ControlLayout& row, QWidget* window) {
  const QString caption = QString::fromUtf8(row.caption ? row.caption : "");
  QPalette palette;
  QWidget* control = nullptr;
  QPalette::ColorRole text = QPalette::WindowText, background = QPalette::Window;
  switch (row.kind) {
    case ControlKind::kLabel: {
      auto* label = new QLabel(caption, window);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setAutoFillBackground(true);
      control = label;
      break;
    }
    case ControlKind::kEdit:
      control = new QLineEdit(window);
      text = QPalette::Text;
      background = QPalette::Base;
      break;
    case ControlKind::kButton:
      control = new QPushButton(caption, window);
      text = QPalette::ButtonText;
      background = QPalette::Button;
      break;
  }
  palette.setColor(text, ToQColor(row.font.color));
  if (row.color) palette.setColor(background, ToQColor(*row.color));
  control->setPalette(palette);
  return control;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SubstituteDesignFont();
  const WindowLayout& layout = main_window_layout::kLayout;
  QWidget window;
  window.setWindowTitle(QStringLiteral("Controls"));
  window.setFont(MakeFont(layout.font));
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, ToQColor(layout.color));
  palette.setColor(QPalette::WindowText, ToQColor(layout.font.color));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  for (const ControlLayout& row : kRows) {
    QWidget* control = MakeControl(row, &window);
    control->setFont(MakeFont(row.font));
    control->setGeometry(row.left, row.top, row.width, row.height);
    control->setVisible(row.visible);
  }
  window.setGeometry(layout.left, layout.top, layout.width, layout.height);
  window.show();
  return app.exec();
}
