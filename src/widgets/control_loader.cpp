// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/control_loader.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "widgets/event_guard.h"
#include "widgets/font_substitutes.h"
#include "widgets/push_button.h"
#include "widgets/system_colors.h"
#include "widgets/whole_text_tip.h"

namespace grafici {

namespace {

// Rows with kDefaultCursor never reach this, because Add skips them, but that case still falls
// through to the arrow.
Qt::CursorShape CursorShapeOf(CursorKind cursor) {
  switch (cursor) {
    case kHelpCursor:
      return Qt::WhatsThisCursor;
    case kSplitCursor:
      return Qt::SplitHCursor;
    case kDragCursor:
      return Qt::DragMoveCursor;
    case kDefaultCursor:
      break;
  }
  return Qt::ArrowCursor;
}

// Sets only the palette roles that this kind of control paints. The font colour goes into the text
// role, and the background role is set only when the row gives a colour, as clMaroon does for the
// coefficient boxes. A null caption becomes empty text.
QWidget* CreateWidget(const ControlLayout& layout, QWidget* parent, QPalette& palette) {
  const QString caption = QString::fromUtf8(layout.caption ? layout.caption : "");
  const QColor font_color = ToQColor(layout.font.color);
  switch (layout.kind) {
    case ControlKind::kLabel: {
      auto* label = new QLabel(caption, parent);
      // Plain text, so a caption is never read as rich text.
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      // Without auto-fill, the Window role set below would not be painted behind the label.
      label->setAutoFillBackground(true);
      palette.setColor(QPalette::WindowText, font_color);
      if (layout.color) palette.setColor(QPalette::Window, ToQColor(*layout.color));
      return label;
    }
    case ControlKind::kEdit: {
      auto* edit = new QLineEdit(parent);
      // Raises QLineEdit's default limit of 32767 characters, so long typed or pasted numbers are
      // not cut.
      edit->setMaxLength(INT_MAX);
      ShowWholeTextOnHover(edit);
      palette.setColor(QPalette::Text, font_color);
      if (layout.color) palette.setColor(QPalette::Base, ToQColor(*layout.color));
      return edit;
    }
    case ControlKind::kButton: {
      auto* button = new PushButton(caption, parent);
      palette.setColor(QPalette::ButtonText, font_color);
      if (layout.color) palette.setColor(QPalette::Button, ToQColor(*layout.color));
      return button;
    }
  }
  return nullptr;
}

}  // namespace

// Labels are recorded by the name of the control they describe and resolved only in Finish,
// because that control may come later in the table. Label3 names Edit1, which is created seventeen
// rows after it.
QWidget* ControlLoader::Add(const ControlLayout& layout) {
  QWidget* parent = form_.ControlParent();
  // Only the roles the row sets: the rest, the window colour among them,
  // follow the window and so the desktop palette.
  QPalette palette;
  QWidget* control = CreateWidget(layout, parent, palette);
  // FindControl finds controls by this object name.
  control->setObjectName(QString::fromUtf8(layout.name));
  control->setPalette(palette);
  control->setFont(MakeFont(layout.font));
  control->setGeometry(layout.left, layout.top, layout.width, layout.height);
  control->setVisible(layout.visible);
  if (layout.cursor != kDefaultCursor) control->setCursor(CursorShapeOf(layout.cursor));
  if (layout.accessible_name) control->setAccessibleName(QString::fromUtf8(layout.accessible_name));
  // Rows with kNoTab, such as the labels, stay out of the tab chain.
  if (layout.tab_order != kNoTab) tab_stops_.emplace_back(layout.tab_order, control);
  if (layout.label_for) {
    auto* label = qobject_cast<QLabel*>(control);
    if (!label) throw std::logic_error(std::string("only a label names a control: ") + layout.name);
    labels_for_.emplace_back(label, layout.label_for);
  }
  // The rightmost edge of any control. In the main window this is Edit10 or Edit14: 624 + 41 =
  // 665.
  extent_ = std::max(extent_, layout.left + layout.width);
  return control;
}

// textChanged also fires on setText, so text written by the program runs an edit's handler just as
// typing does. Widgets that are neither edits nor buttons get no connection. Each connection has
// the control as its context, so it ends when the control is destroyed.
void ControlLoader::Connect(QWidget* control, std::function<void()> handler) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, [handler] { RunGuarded(handler); });
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    QObject::connect(button, &QAbstractButton::clicked, button, [handler] { RunGuarded(handler); });
  }
}

void ControlLoader::Finish() {
  // The sort is stable, so rows with equal tab numbers keep their table order.
  std::stable_sort(tab_stops_.begin(), tab_stops_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Links each stop to the next one. With fewer than two stops, nothing is linked.
  for (std::size_t i = 1; i < tab_stops_.size(); ++i) {
    QWidget::setTabOrder(tab_stops_[i - 1].second, tab_stops_[i].second);
  }
  // Captions hold no '&': the buddy adds the relation and no shortcut.
  for (const auto& [label, name] : labels_for_) label->setBuddy(FindControl<QWidget>(form_, name));
  form_.SetControlsExtent(extent_);
}

}  // namespace grafici
