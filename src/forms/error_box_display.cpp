// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/error_box_display.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextBoundaryFinder>
#include <string>
#include <utility>

#include "text/error_box_text.h"

namespace grafici {
namespace {

constexpr QChar kLeftToRightMark(0x200E);
constexpr QChar kZeroWidthSpace(0x200B);
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

// A run wider than this has no place on a line of the box (whose text is
// never narrower): it may break between any two of its characters.
constexpr int kWidestUnbrokenRun = 200;

bool IsIsolateInitiator(QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2068; }

// `text` with a zero-width space between the characters (grapheme clusters)
// of each run of non-blanks wider than kWidestUnbrokenRun.
QString BreakableAnywhere(const QString& text, const QFontMetrics& metrics) {
  QString result;
  result.reserve(text.size() * 2);
  qsizetype run_start = 0;
  const auto flush_run = [&](qsizetype end) {
    const QString run = text.mid(run_start, end - run_start);
    if (metrics.horizontalAdvance(run) <= kWidestUnbrokenRun) {
      result += run;
      return;
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, run);
    qsizetype from = 0;
    for (qsizetype to = graphemes.toNextBoundary(); to > 0; to = graphemes.toNextBoundary()) {
      if (from > 0) result += kZeroWidthSpace;
      result += QStringView(run).mid(from, to - from);
      from = to;
    }
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isSpace()) {
      flush_run(i);
      result += text[i];
      run_start = i + 1;
    }
  }
  flush_run(text.size());
  return result;
}

// The quoted text inside a first-strong isolate that it can neither close
// early (a stray PDI of its own closes an extra isolate opened for it) nor
// leave open (its unclosed isolates are closed before ours).
QString Isolated(const QString& quoted) {
  int open = 0, stray = 0;
  for (const QChar c : quoted) {
    if (IsIsolateInitiator(c)) {
      ++open;
    } else if (c == kPopDirectionalIsolate) {
      if (open > 0) {
        --open;
      } else {
        ++stray;
      }
    }
  }
  return QString(1 + stray, kFirstStrongIsolate) + quoted +
         QString(open + 1, kPopDirectionalIsolate);
}

// The part of `plain` that the characters [start, start + length) of
// `shown` show: `shown` is `plain` with marks put in, and the marks are left
// out. (Where a mark equals the plain character after it, either may be
// taken for the mark: the part is the same.)
QString PlainPart(const QString& shown, const QString& plain, qsizetype start, qsizetype length) {
  QString part;
  qsizetype j = 0;
  for (qsizetype i = 0; i < shown.size() && i < start + length; ++i) {
    const bool of_plain = j < plain.size() && shown[i] == plain[j];
    if (of_plain && i >= start) part += plain[j];
    if (of_plain) ++j;
  }
  return part;
}

// A selection of the box's text, copied (Ctrl+C, the label's menu, or the
// X selection), reaches the clipboard without the marks.
class CopiesPlainText final : public QObject {
 public:
  CopiesPlainText(QLabel& label, QString plain)
      : QObject(&label), label_(label), plain_(std::move(plain)) {
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this,
            [this](QClipboard::Mode mode) { Replace(mode); });
  }

 private:
  void Replace(QClipboard::Mode mode) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (!label_.hasSelectedText() || clipboard.text(mode) != label_.selectedText()) return;
    const QString part =
        PlainPart(label_.text(), plain_, label_.selectionStart(), label_.selectedText().size());
    if (part != clipboard.text(mode)) clipboard.setText(part, mode);
  }

  QLabel& label_;
  const QString plain_;
};

// The box's own accessible text is its label's, with the marks: the message
// box of an error says the message, held in a property, instead.
constexpr char kPlainMessage[] = "grafici_plain_message";

class PlainAlert final : public QAccessibleWidget {
 public:
  explicit PlainAlert(QWidget* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return widget()->property(kPlainMessage).toString();
    if (t == QAccessible::Name) {
      const QString name = QAccessibleWidget::text(t);
      return name.isEmpty() ? widget()->windowTitle() : name;
    }
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* PlainAlertFor(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String("QMessageBox") || !object->property(kPlainMessage).isValid()) {
    return nullptr;
  }
  return new PlainAlert(static_cast<QWidget*>(object));
}

}  // namespace

void SetErrorBoxText(QMessageBox& box, const Exception& error) {
  const QString plain = QString::fromStdString(ErrorBoxText(error));
  box.setTextFormat(Qt::PlainText);
  box.setText(plain);
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label) return;  // another style of box: the plain message alone
  label->setText(ErrorBoxDisplayText(error, label->fontMetrics()));
  label->setAccessibleName(plain);
  new CopiesPlainText(*label, plain);
  // Factories installed later are asked first.
  static const bool installed = (QAccessible::installFactory(PlainAlertFor), true);
  (void)installed;
  box.setProperty(kPlainMessage, plain);
}

QString ErrorBoxDisplayText(const Exception& error, const QFontMetrics& metrics) {
  const std::string text = ErrorBoxText(error);
  const Exception::Quote quote = error.Quoted();
  if (quote.size == 0 || quote.start + quote.size > error.Message().size()) {
    return kLeftToRightMark + QString::fromStdString(text);
  }
  const auto part = [&text](std::size_t from, std::size_t size) {
    return QString::fromUtf8(text.data() + from, static_cast<qsizetype>(size));
  };
  const std::size_t end = quote.start + quote.size;
  return kLeftToRightMark + part(0, quote.start) +
         Isolated(BreakableAnywhere(part(quote.start, quote.size), metrics)) +
         part(end, text.size() - end);
}

}  // namespace grafici
