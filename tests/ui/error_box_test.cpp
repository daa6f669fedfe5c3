// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error box as the user sees it when the quoted text is hostile: written
// right to left, overriding the direction, or one long word.
#include <QGlyphRun>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "form_fixture.h"

namespace grafici::testing {
namespace {

const QString kProgramWords = QStringLiteral("' is not a valid floating point value.");

// The box's text as shown, caught while the box is up; then OK.
struct BoxSeen {
  QString text;
  QFont font;
  int width = 0;
  QImage picture;
  bool seen = false;
};

BoxSeen ShowBoxFor(const QString& typed) {
  BoxSeen seen;
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    auto* label = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
    if (!label) return;
    seen = {label->text(), label->font(), label->contentsRect().width(), label->grab().toImage(),
            true};
    box->button(QMessageBox::Ok)->click();
  });
  Form1->Edit1->setText(typed);
  FormTest::Type(Form1->Edit2, "1");
  Form1->Button1->click();
  return seen;
}

// Where the first glyph of each character is drawn when `text` is laid out
// as a label lays out plain text (wrapped at `width`, the paragraph's
// direction taken from the text): {line, x}, or {-1, 0} for a character
// without a glyph of its own width (the invisible marks).
QList<std::pair<int, qreal>> GlyphPlaces(const QString& text, const QFont& font, int width) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  option.setTextDirection(Qt::LayoutDirectionAuto);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
  }
  layout.endLayout();
  // Indexed like the text, by qsizetype.
  QList<std::pair<int, qreal>> places(text.size(), {-1, 0});
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QList<QGlyphRun> runs = layout.glyphRuns(static_cast<int>(i), 1);
    if (runs.isEmpty() || runs.front().positions().isEmpty()) continue;
    if (text[i].category() == QChar::Other_Format) continue;
    places[i] = {layout.lineForTextPosition(static_cast<int>(i)).lineNumber(),
                 runs.front().positions().front().x()};
  }
  return places;
}

struct HostileText {
  const char* name;
  QString typed;
};

TEST_F(FormTest, ErrorBoxKeepsItsWordsInOrderWhateverTheQuotedTextsDirection) {
  const QString hebrew = QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd");  // shalom
  const HostileText cases[] = {
      {"right-to-left override", QString::fromUtf8("\u202e1,5")},
      {"Hebrew", hebrew},
      {"Hebrew after a number", "1,5 " + hebrew},
      {"Arabic", QString::fromUtf8("\u0645\u0631\u062d\u0628\u0627")},
      {"a stray isolate end, then an override", QString::fromUtf8("\u2069\u202e1,5")},
      {"an isolate left open", QString::fromUtf8("\u2067abc")},
      {"an embedding left open", QString::fromUtf8("\u202b") + hebrew + "1"},
  };
  for (const HostileText& hostile : cases) {
    SCOPED_TRACE(hostile.name);
    const BoxSeen box = ShowBoxFor(hostile.typed);
    ASSERT_TRUE(box.seen);
    const auto places = GlyphPlaces(box.text, box.font, box.width);
    const qsizetype open = box.text.indexOf(QLatin1Char('\''));
    const qsizetype close = box.text.lastIndexOf(kProgramWords);
    ASSERT_GE(open, 0);
    ASSERT_GT(close, open);

    // The program's characters, in the order they are read: line by line,
    // left to right (two in one glyph, as "fl", share a place).
    QList<qsizetype> program = {open};
    for (qsizetype i = close; i < box.text.size(); ++i) program.push_back(i);
    for (qsizetype k = 1; k < program.size(); ++k) {
      EXPECT_LE(places[program[k - 1]], places[program[k]])
          << "'" << box.text.mid(program[k - 1], 1).toStdString() << "' and '"
          << box.text.mid(program[k], 1).toStdString() << "' at " << program[k];
    }
    // The quoted text between its quotes.
    for (qsizetype i = open + 1; i < close; ++i) {
      if (places[i].first < 0) continue;
      EXPECT_LT(places[open], places[i]) << "quoted character " << i;
      EXPECT_LT(places[i], places[close]) << "quoted character " << i;
    }
  }
}

// Pixels of text: darker than half grey.
int Ink(const QImage& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) count += qGray(picture.pixel(x, y)) < 128;
  }
  return count;
}

TEST_F(FormTest, ErrorBoxShowsAllOfALongUnbrokenText) {
  const HostileText cases[] = {
      {"100,000 letters", QString(100'000, QLatin1Char('x'))},
      {"300 wide signs", QString(300, QChar(0xFDFD))},
      {"a long word after short ones", "a b " + QString(300, QLatin1Char('y'))},
  };
  for (const HostileText& hostile : cases) {
    SCOPED_TRACE(hostile.name);
    const BoxSeen box = ShowBoxFor(hostile.typed);
    ASSERT_TRUE(box.seen);
    // The same text on one line, nowhere cut off.
    QLabel whole(box.text);
    whole.setFont(box.font);
    whole.resize(whole.sizeHint());  // wider than any screen
    const int expected = Ink(whole.grab().toImage());
    ASSERT_GT(expected, 0);
    // Glyphs placed on other lines may differ by a pixel at their edges.
    EXPECT_GE(Ink(box.picture), expected * 97 / 100) << "of " << expected << " pixels of text";
  }
}

}  // namespace
}  // namespace grafici::testing
