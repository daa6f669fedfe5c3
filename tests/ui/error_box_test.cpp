// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error box as the user sees it when the quoted text is hostile: written
// right to left, overriding the direction, or one long word.
#include <QAccessible>
#include <QClipboard>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "window_fixture.h"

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
  // What is read and copied: the label's name and the box's value as a
  // screen reader gets them; the clipboard after Ctrl+C on the whole text
  // and on the quoted part, and the label's text after the copies.
  QString label_name, read_value, copied, copied_quote, text_after_copy;
};

BoxSeen ShowBoxFor(const QString& typed) {
  BoxSeen seen;
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    auto* label = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
    if (!label) return;
    seen.text = label->text();
    seen.font = label->font();
    seen.width = label->contentsRect().width();
    seen.picture = label->grab().toImage();
    seen.seen = true;
    seen.label_name = label->accessibleName();
    if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box)) {
      seen.read_value = read->text(QAccessible::Value);
    }
    // All of the text selected and copied, then the quoted part alone.
    label->setSelection(0, static_cast<int>(label->text().size()));
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    seen.copied = QGuiApplication::clipboard()->text();
    const qsizetype open = label->text().indexOf(QLatin1Char('\''));
    const qsizetype close = label->text().lastIndexOf(QLatin1Char('\''));
    label->setSelection(static_cast<int>(open + 1), static_cast<int>(close - open - 1));
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    seen.copied_quote = QGuiApplication::clipboard()->text();
    seen.text_after_copy = label->text();
    box->button(QMessageBox::Ok)->click();
  });
  Box(main_window, "a_box")->setText(typed);
  WindowTest::Type(Box(main_window, "b_box"), "1");
  Button(main_window, "draw_button")->click();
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

TEST_F(WindowTest, ErrorBoxKeepsItsWordsInOrderWhateverTheQuotedTextsDirection) {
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

// The marks that lay the text out are for the eye alone: a screen reader
// reads, and Ctrl+C copies, the message as the program wrote it.
TEST_F(WindowTest, ErrorBoxIsReadAndCopiedWithoutItsLayoutMarks) {
  const HostileText cases[] = {
      {"Hebrew", QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd")},
      {"a long word", QString(300, QLatin1Char('y'))},
      {"plain digits", QStringLiteral("1,5x")},
  };
  const auto has_marks = [](const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
      return c.unicode() == 0x200B || c.unicode() == 0x200E ||
             (c.unicode() >= 0x2066 && c.unicode() <= 0x2069);
    });
  };
  for (const HostileText& hostile : cases) {
    SCOPED_TRACE(hostile.name);
    const BoxSeen box = ShowBoxFor(hostile.typed);
    ASSERT_TRUE(box.seen);
    // The shown text less its marks (a long quoted text is shortened).
    QString message = box.text;
    message.removeIf([&has_marks](QChar c) { return has_marks(QString(c)); });
    ASSERT_TRUE(message.startsWith("'" + hostile.typed.left(20))) << message.toStdString();
    ASSERT_TRUE(message.endsWith(kProgramWords)) << message.toStdString();
    EXPECT_TRUE(has_marks(box.text)) << "the shown text is laid out with marks";
    EXPECT_EQ(message, box.label_name);
    EXPECT_EQ(message, box.read_value);
    EXPECT_EQ(message, box.copied);
    EXPECT_EQ(message.mid(1, message.size() - 1 - kProgramWords.size()), box.copied_quote);
    EXPECT_EQ(box.text, box.text_after_copy) << "the copy leaves the box as it was shown";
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

TEST_F(WindowTest, ErrorBoxShowsAllOfALongUnbrokenText) {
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
