// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption fits the box it was designed for, in the font the control
// actually received (the requested "MS Sans Serif" is a stand-in here).
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <climits>

#include "window_fixture.h"

namespace grafici::testing {
namespace {

// The pixels `text` inks when drawn in `font` from the top-left corner,
// unclipped: left-aligned at the top, as a label draws its caption.
QRect InkOf(const QString& text, const QFont& font) {
  QImage image(2000, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop, text);
  }
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

std::string Described(const QWidget& control, const QRect& ink, const QRect& room) {
  const QFontInfo received(control.font());
  return control.objectName().toStdString() + " in " + received.family().toStdString() + " " +
         std::to_string(received.pixelSize()) + " px: ink " + std::to_string(ink.left()) + ".." +
         std::to_string(ink.right()) + " x " + std::to_string(ink.top()) + ".." +
         std::to_string(ink.bottom()) + ", room " + std::to_string(room.left()) + ".." +
         std::to_string(room.right()) + " x " + std::to_string(room.top()) + ".." +
         std::to_string(room.bottom());
}

void ExpectCaptionsFit(const QWidget& form) {
  int checked = 0;
  for (const QLabel* label : form.findChildren<QLabel*>()) {
    // A label draws from its top-left corner and clips at its edges.
    const QRect ink = InkOf(label->text(), label->font());
    const QRect room(QPoint(0, 0), label->size());
    EXPECT_TRUE(room.contains(ink)) << Described(*label, ink, room);
    ++checked;
  }
  for (const QPushButton* button : form.findChildren<QPushButton*>()) {
    // A button centres its caption in the room its style leaves inside the
    // bevel; only the width and height of the ink matter.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QRect ink = InkOf(button->text(), button->font());
    EXPECT_LE(ink.width(), room.width()) << Described(*button, ink, room);
    EXPECT_LE(ink.height(), room.height()) << Described(*button, ink, room);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

using CaptionFitTest = WindowTest;

TEST_F(CaptionFitTest, MainWindowCaptionsFitTheirBoxes) { ExpectCaptionsFit(*main_window); }

TEST_F(CaptionFitTest, PlotWindowCaptionFitsItsButton) { ExpectCaptionsFit(*plot_window); }

}  // namespace
}  // namespace grafici::testing
