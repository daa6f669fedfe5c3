// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/whole_text_tip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace grafici {
namespace {

// QLineEdit keeps this many pixels between its contents rectangle and the
// text on either side (its horizontal margin).
constexpr int kTextInset = 2;

class WholeTextTip final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    auto* box = static_cast<QLineEdit*>(watched);
    auto* help = static_cast<QHelpEvent*>(event);
    if (TextIsCut(*box)) {
      QToolTip::showText(help->globalPos(), box->text(), box);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
};

}  // namespace

bool TextIsCut(const QLineEdit& box) {
  QStyleOptionFrame option;
  option.initFrom(&box);
  option.rect = box.contentsRect();
  option.lineWidth =
      box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
  const QRect contents = box.style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
                             .marginsRemoved(box.textMargins());
  return box.fontMetrics().horizontalAdvance(box.text()) > contents.width() - 2 * kTextInset;
}

void ShowWholeTextOnHover(QLineEdit* box) {
  // One filter per box, owned by it: no global state to outlive the windows.
  box->installEventFilter(new WholeTextTip(box));
}

}  // namespace grafici
