// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/study_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "study/function_study.h"
#include "table/table_latex.h"
#include "table/table_layout.h"
#include "table/variation_table.h"
#include "ui/plot_files.h"
#include "ui/save_dialog.h"
#include "ui/table_cells.h"
#include "ui/table_picture.h"
#include "ui/table_view.h"
#include "widgets/on_screen.h"

namespace grafici {
namespace {

// Turns UTF-8 text from the study into a QString for the widgets.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Lines of the tree as tall as their words wrapped at the tree's width
// take: Qt's delegate measures them as if the width had no end.
class WrappedLines final : public QStyledItemDelegate {
 public:
  // The delegate is parented to the tree, so it goes when the tree does. It watches the viewport
  // rather than the tree because the viewport's width is the width the lines wrap at.
  explicit WrappedLines(QTreeWidget& tree) : QStyledItemDelegate(&tree), tree_(tree) {
    tree.viewport()->installEventFilter(this);
  }

  // The lines wrapped anew whenever the tree's width changes: with the
  // window, and when its tab is laid out.
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only a change of width moves where the words break, so a resize in height alone skips the
    // relayout. doItemsLayout makes the view ask sizeHint again for every item.
    if (event->type() == QEvent::Resize &&
        static_cast<QResizeEvent*>(event)->size().width() !=
            static_cast<QResizeEvent*>(event)->oldSize().width()) {
      tree_.doItemsLayout();
    }
    return QStyledItemDelegate::eventFilter(watched, event);
  }

  // The height comes from the style's own measure, given a width to wrap at. Lines under a title
  // lose the tree's indentation; titles are top level and undecorated, so they lose none. For
  // example, with a 500-pixel viewport and an indentation of 20, titles wrap at 500 and their
  // lines at 480.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem wrapped(option);
    const int indent = index.parent().isValid() ? tree_.indentation() : 0;
    // A valid rectangle: only then does the style wrap at its width.
    wrapped.rect = QRect(0, 0, tree_.viewport()->width() - indent, 1);
    // Without this flag the style lays the text out on a single line, whatever the rectangle.
    wrapped.features |= QStyleOptionViewItem::WrapText;
    return QStyledItemDelegate::sizeHint(wrapped, index);
  }

 private:
  QTreeWidget& tree_;
};

// The shown text is what Text() copies. The spoken words go in AccessibleTextRole, so a screen
// reader reads them instead of the symbols.
QTreeWidgetItem* Item(QTreeWidgetItem* item, const StudyLine& line) {
  item->setText(0, Q(line.text));
  item->setData(0, Qt::AccessibleTextRole, Q(line.spoken));
  return item;
}

}  // namespace

// With Qt::Window and the plot as parent, this is a separate top-level window that the plot owns
// and deletes. Every widget below is parented to it, so the raw pointer members are never deleted
// by hand.
StudyWindow::StudyWindow(QWidget& plot)
    : QWidget(&plot, Qt::Window),
      tabs_(new QTabWidget(this)),
      groups_(new QTreeWidget(this)),
      copy_(new QPushButton(QStringLiteral("Copia"), this)),
      copy_latex_(new QPushButton(QStringLiteral("Copia come LaTeX"), this)),
      table_note_(new QLabel(this)),
      table_view_(new TableView(this)),
      copy_table_(new QPushButton(QStringLiteral("Copia tabella"), this)),
      save_table_(new QPushButton(QStringLiteral("Salva tabella…"), this)),
      copy_table_latex_(new QPushButton(QStringLiteral("Copia come LaTeX"), this)) {
  setWindowTitle(QStringLiteral("Studio di F"));
  setAccessibleName(QStringLiteral("Studio di F"));
  // No header, no root decoration and no expanding: the tree reads as a two-level list whose
  // groups stay open.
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
  // "Copia" reads the tree at the moment of the click. ShowComputing disables it so that the
  // placeholder line is never copied.
  connect(copy_, &QPushButton::clicked, [this] { QGuiApplication::clipboard()->setText(Text()); });
  connect(copy_latex_, &QPushButton::clicked,
          [this] { QGuiApplication::clipboard()->setText(latex_); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(copy_latex_);
  buttons->addWidget(copy_);
  auto* text = new QWidget(tabs_);
  auto* text_layout = new QVBoxLayout(text);
  text_layout->addWidget(groups_);
  text_layout->addLayout(buttons);
  tabs_->addTab(text, QStringLiteral("Studio"));
  // TablePage uses widgets already built in the initializer list, so it must run after them.
  tabs_->addTab(TablePage(), QStringLiteral("Tabella"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  // The initial size is what ShowBesidePlot uses to place the window, via size().
  resize(560, 640);
}

StudyWindow::~StudyWindow() = default;

QWidget* StudyWindow::TablePage() {
  copy_table_->setAccessibleDescription(
      QStringLiteral("Copia negli appunti l'immagine della tabella di variazione."));
  save_table_->setAccessibleDescription(
      QStringLiteral("Salva la tabella di variazione in un file PNG, SVG o PDF, su carta bianca."));
  // No ShowTable has run yet when this is built, so the buttons start enabled with table_ null.
  // That is why each click checks for a table first.
  connect(copy_table_, &QPushButton::clicked, [this] {
    if (table_) QGuiApplication::clipboard()->setImage(table_->Image());
  });
  connect(save_table_, &QPushButton::clicked, [this] { SaveTable(); });
  copy_table_latex_->setAccessibleDescription(QStringLiteral(
      "Copia negli appunti la tabella di variazione in LaTeX, per il pacchetto tkz-tab."));
  connect(copy_table_latex_, &QPushButton::clicked, [this] {
    if (table_) QGuiApplication::clipboard()->setText(QString::fromStdString(table_latex_));
  });
  // The picture at its size, scrolled when the window is smaller.
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(table_view_);
  scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroll->setBackgroundRole(QPalette::Base);
  table_note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  table_note_->setWordWrap(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save_table_);
  buttons->addWidget(copy_table_latex_);
  buttons->addWidget(copy_table_);
  auto* page = new QWidget(tabs_);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(table_note_);
  // The stretch factor of 1 gives the picture all the spare height, leaving the note and the
  // buttons at their own heights.
  layout->addWidget(scroll, 1);
  layout->addLayout(buttons);
  return page;
}

// Everything is cleared first, so no case leaves the previous table shown. Without a study the
// note says "Studio in corso…". With one, the note gets kUndefinedMessage, and it is seen only
// when the layout is empty. For example, a layout of width 0 keeps table_ null, shows the note and
// disables all three buttons.
void StudyWindow::ShowTable(const FunctionStudy* study) {
  table_.reset();
  table_latex_.clear();
  // An empty image with no cells and no boxes empties the view and shrinks it to 0 × 0.
  table_view_->Show({}, {}, {});
  QString note = QStringLiteral("Studio in corso…");
  if (study) {
    const VariationTable table = MakeVariationTable(*study);
    const TableLayout layout = LayOutTable(table);
    note = QString::fromUtf8(kUndefinedMessage);
    if (layout.width > 0 && layout.height > 0) {
      table_ = std::make_unique<TablePicture>(layout);
      table_latex_ = TableLatex(table);
      table_view_->Show(table_->Image(), TableCells(table), layout.cells);
    }
  }
  table_note_->setText(note);
  table_note_->setVisible(!table_);
  copy_table_->setEnabled(table_ != nullptr);
  save_table_->setEnabled(table_ != nullptr);
  copy_table_latex_->setEnabled(table_ != nullptr);
}

void StudyWindow::SaveTable() {
  if (!table_) return;
  // An empty path means the dialog was cancelled: nothing is written.
  const QString path =
      AskPicturePath(*this, QStringLiteral("Salva tabella"), QStringLiteral("tabella.png"));
  if (!path.isEmpty()) SaveTableTo(path);
}

bool StudyWindow::SaveTableTo(const QString& path) {
  if (!table_) return false;
  // Without a table this returns false and shows no box. Otherwise SavedOrSaid reports a failed
  // write from WritePlotFile.
  return SavedOrSaid(*this, path, WritePlotFile(table_->Picture(), path));
}

void StudyWindow::ShowBesidePlot() {
  // The window is placed only when it was hidden, so a window already open keeps the place it has.
  if (!isVisible()) {
    // To the right of the plot window, moved onto the screen if need be.
    const QRect frame = parentWidget()->frameGeometry();
    // The window is set to start one pixel past the plot's frame. For example, a frame whose right
    // edge is at x = 799 puts it at x = 800, at the frame's top. FitIntoArea then moves it back
    // onto the available area if it would overflow.
    const QRect designed(QPoint(frame.right() + 1, frame.top()), size());
    move(FitIntoArea(designed, AvailableAreaFor(designed)).topLeft());
  }
  show();
  raise();
  activateWindow();
}

void StudyWindow::ShowStudy(const FunctionStudy& study) {
  // The text and the LaTeX both come from the same groups, so "Copia" and "Copia come LaTeX"
  // always match what is shown.
  const std::vector<StudyGroup> groups = StudyGroups(study);
  latex_ = Q(StudyLatex(groups));
  computing_ = false;
  copy_->setEnabled(true);
  copy_latex_->setEnabled(true);
  Fill(groups);
  ShowTable(&study);
}

// The copy buttons are disabled and latex_ is emptied, so nothing from the previous study can be
// copied while the new one is computed.
void StudyWindow::ShowComputing() {
  latex_.clear();
  computing_ = true;
  copy_->setEnabled(false);
  copy_latex_->setEnabled(false);
  groups_->clear();
  new QTreeWidgetItem(groups_, {QStringLiteral("Studio in corso…")});
  ShowTable(nullptr);
}

// clear() deletes the previous items. Each title is bold, with its lines as children, and it is
// expanded only after they are added.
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

// Text() walks the tree, so it returns exactly what is shown, the placeholder line included while
// computing. For example, a group "Dominio" with one line "x ≠ 0" gives "Dominio\n  x ≠ 0".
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
