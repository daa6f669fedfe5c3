// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/study_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "study/function_study.h"
#include "widgets/on_screen.h"

namespace grafici {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Lines of the tree as tall as their words wrapped at the tree's width
// take: Qt's delegate measures them as if the width had no end.
class WrappedLines final : public QStyledItemDelegate {
 public:
  explicit WrappedLines(QTreeWidget& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem wrapped(option);
    const int indent = index.parent().isValid() ? tree_.indentation() : 0;
    // A valid rectangle: only then does the style wrap at its width.
    wrapped.rect = QRect(0, 0, tree_.viewport()->width() - indent, 1);
    wrapped.features |= QStyleOptionViewItem::WrapText;
    return QStyledItemDelegate::sizeHint(wrapped, index);
  }

 private:
  QTreeWidget& tree_;
};

QTreeWidgetItem* Item(QTreeWidgetItem* item, const StudyLine& line) {
  item->setText(0, Q(line.text));
  item->setData(0, Qt::AccessibleTextRole, Q(line.spoken));
  return item;
}

}  // namespace

StudyWindow::StudyWindow(QWidget& plot)
    : QWidget(&plot, Qt::Window),
      groups_(new QTreeWidget(this)),
      copy_(new QPushButton(QStringLiteral("Copia"), this)),
      copy_latex_(new QPushButton(QStringLiteral("Copia come LaTeX"), this)) {
  setWindowTitle(QStringLiteral("Studio di F"));
  setAccessibleName(QStringLiteral("Studio di F"));
  groups_->setHeaderHidden(true);
  groups_->setRootIsDecorated(false);
  groups_->setItemsExpandable(false);
  // A long line (forms ≈ decimals) wraps at its words rather than losing its end.
  groups_->setWordWrap(true);
  groups_->setItemDelegate(new WrappedLines(*groups_));
  groups_->setAccessibleName(QStringLiteral("Studio esatto della funzione"));
  groups_->setAccessibleDescription(
      QStringLiteral("Dominio, simmetrie, intersezioni con gli assi, segno, limiti e asintoti, "
                     "derivata prima e seconda di F e i suoi estremi su [a, b], calcolati in "
                     "modo esatto; i numeri in forma esatta dove esiste e con dieci cifre "
                     "significative."));
  copy_->setAccessibleDescription(
      QStringLiteral("Copia negli appunti il testo dello studio, riga per riga, come è scritto."));
  copy_latex_->setAccessibleDescription(
      QStringLiteral("Copia negli appunti lo studio come frammento LaTeX, da incollare nel "
                     "corpo di un documento."));
  connect(copy_, &QPushButton::clicked, [this] { QGuiApplication::clipboard()->setText(Text()); });
  connect(copy_latex_, &QPushButton::clicked,
          [this] { QGuiApplication::clipboard()->setText(latex_); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(copy_latex_);
  buttons->addWidget(copy_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(groups_);
  layout->addLayout(buttons);
  resize(560, 640);
}

void StudyWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  groups_->doItemsLayout();  // the lines wrapped anew at the new width
}

void StudyWindow::ShowBesidePlot() {
  if (!isVisible()) {
    // To the right of the plot window, moved onto the screen if need be.
    const QRect frame = parentWidget()->frameGeometry();
    const QRect designed(QPoint(frame.right() + 1, frame.top()), size());
    move(FitIntoArea(designed, AvailableAreaFor(designed)).topLeft());
  }
  show();
  raise();
  activateWindow();
}

void StudyWindow::ShowStudy(const FunctionStudy& study) {
  const std::vector<StudyGroup> groups = StudyGroups(study);
  latex_ = Q(StudyLatex(groups));
  computing_ = false;
  copy_->setEnabled(true);
  copy_latex_->setEnabled(true);
  Fill(groups);
}

void StudyWindow::ShowComputing() {
  latex_.clear();
  computing_ = true;
  copy_->setEnabled(false);
  copy_latex_->setEnabled(false);
  groups_->clear();
  new QTreeWidgetItem(groups_, {QStringLiteral("Studio in corso…")});
}

void StudyWindow::Fill(const std::vector<StudyGroup>& groups) {
  groups_->clear();
  for (const StudyGroup& group : groups) {
    QTreeWidgetItem* title = Item(new QTreeWidgetItem(groups_), group.title);
    QFont bold = title->font(0);
    bold.setBold(true);
    title->setFont(0, bold);
    for (const StudyLine& line : group.lines) Item(new QTreeWidgetItem(title), line);
    title->setExpanded(true);
  }
}

QString StudyWindow::Text() const {
  QStringList lines;
  for (int i = 0; i < groups_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* group = groups_->topLevelItem(i);
    lines << group->text(0);
    for (int j = 0; j < group->childCount(); ++j)
      lines << QStringLiteral("  ") + group->child(j)->text(0);
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace grafici
