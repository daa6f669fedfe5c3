// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/study_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <initializer_list>

#include "study/function_study.h"
#include "study/study_records.h"
#include "widgets/on_screen.h"

namespace grafici {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Q(const StudyNumber& n) { return Q(n.decimal); }

QString JoinX(const std::vector<QString>& xs) {
  QStringList list;
  for (const QString& x : xs) list << x;
  return list.join(QStringLiteral(", "));
}

}  // namespace

StudyWindow::StudyWindow(QWidget& plot)
    : QWidget(&plot, Qt::Window),
      groups_(new QTreeWidget(this)),
      copy_(new QPushButton(QStringLiteral("Copia"), this)) {
  setWindowTitle(QStringLiteral("Studio di F"));
  setAccessibleName(QStringLiteral("Studio di F"));
  groups_->setHeaderHidden(true);
  groups_->setRootIsDecorated(false);
  groups_->setItemsExpandable(false);
  groups_->setAccessibleName(QStringLiteral("Studio esatto della funzione"));
  groups_->setAccessibleDescription(
      QStringLiteral("Zeri, poli, asintoti, segno, estremi e flessi di F, calcolati in modo "
                     "esatto; i numeri con dieci cifre significative."));
  copy_->setAccessibleDescription(
      QStringLiteral("Copia lo studio negli appunti come righe separate da tabulazioni, come "
                     "lo stampa grafici --studio."));
  connect(copy_, &QPushButton::clicked,
          [this] { QGuiApplication::clipboard()->setText(records_); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(groups_);
  layout->addWidget(copy_, 0, Qt::AlignRight);
  resize(420, 480);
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
  records_ = Q(AllStudyRecords(study));
  computing_ = false;
  copy_->setEnabled(true);
  Fill(study);
}

void StudyWindow::ShowComputing() {
  records_.clear();
  computing_ = true;
  copy_->setEnabled(false);
  groups_->clear();
  new QTreeWidgetItem(groups_, {QStringLiteral("Studio in corso…")});
}

void StudyWindow::Fill(const FunctionStudy& s) {
  groups_->clear();
  const auto group = [this](const QString& title, const QStringList& lines) {
    auto* item = new QTreeWidgetItem(groups_, {title});
    QFont bold = item->font(0);
    bold.setBold(true);
    item->setFont(0, bold);
    for (const QString& line : lines) new QTreeWidgetItem(item, {line});
    item->setExpanded(true);
  };
  const QString none = QStringLiteral("nessuno");
  using Kind = FunctionStudy::Kind;
  if (s.kind == Kind::kUndefined) {
    group(QStringLiteral("Dominio"),
          {QStringLiteral("F non è definita in alcun punto: il denominatore è nullo.")});
    return;
  }
  std::vector<QString> excluded;
  for (const auto& p : s.poles) excluded.push_back(Q(p.x));
  for (const auto& h : s.holes) excluded.push_back(Q(h.x));
  QStringList domain;
  if (s.kind == Kind::kConstant) {
    domain << QStringLiteral("F è costante: F(x) = %1.").arg(Q(s.constant));
  }
  domain << (excluded.empty()
                 ? QStringLiteral("Tutti i numeri reali.")
                 : QStringLiteral("Tutti i numeri reali tranne x = %1.").arg(JoinX(excluded)));
  group(QStringLiteral("Dominio"), domain);
  QStringList lines;
  if (s.kind == Kind::kVarying) {
    for (const auto& z : s.zeros) {
      lines << QStringLiteral("x = %1, molteplicità %2").arg(Q(z.x)).arg(z.multiplicity);
    }
    group(QStringLiteral("Zeri"), lines.isEmpty() ? QStringList{none} : lines);
    lines.clear();
    for (const auto& p : s.poles) {
      lines << QStringLiteral("x = %1, ordine %2: asintoto verticale x = %1")
                   .arg(Q(p.x))
                   .arg(p.multiplicity);
    }
    group(QStringLiteral("Poli e asintoti verticali"), lines.isEmpty() ? QStringList{none} : lines);
  }
  lines.clear();
  for (const auto& h : s.holes) {
    lines << QStringLiteral("x = %1, dove F tende a %2").arg(Q(h.x), Q(h.y));
  }
  group(QStringLiteral("Discontinuità eliminabili"),
        lines.isEmpty() ? QStringList{QStringLiteral("nessuna")} : lines);
  if (s.kind == Kind::kVarying) {
    QString asymptote = none;
    if (s.asymptote == FunctionStudy::Asymptote::kHorizontal) {
      asymptote = QStringLiteral("orizzontale: y = %1").arg(Q(s.intercept));
    } else if (s.asymptote == FunctionStudy::Asymptote::kOblique) {
      asymptote = QStringLiteral("obliquo: y = %1·x + %2").arg(Q(s.slope), Q(s.intercept));
    }
    group(QStringLiteral("Asintoto orizzontale/obliquo"), {asymptote});
    lines.clear();
    for (const auto& i : s.signs) {
      lines << QStringLiteral("%1 su (%2, %3)")
                   .arg(i.positive ? QStringLiteral("positiva") : QStringLiteral("negativa"),
                        Q(i.from), Q(i.to));
    }
    group(QStringLiteral("Segno"), lines);
    lines.clear();
    for (const auto& e : s.extrema) {
      lines << QStringLiteral("%1 in x = %2, F(x) = %3")
                   .arg(e.maximum ? QStringLiteral("massimo") : QStringLiteral("minimo"), Q(e.x),
                        Q(e.y));
    }
    group(QStringLiteral("Massimi e minimi relativi"), lines.isEmpty() ? QStringList{none} : lines);
    lines.clear();
    for (const auto& p : s.inflections) {
      lines << QStringLiteral("x = %1, F(x) = %2").arg(Q(p.x), Q(p.y));
    }
    group(QStringLiteral("Flessi"), lines.isEmpty() ? QStringList{none} : lines);
  }
  const auto bound = [](const char* what, const FunctionStudy::Bound& b) {
    if (b.x.empty()) {
      return QStringLiteral("%1 F = %2, non raggiunto").arg(QLatin1String(what), Q(b.y));
    }
    QStringList at;
    for (const StudyNumber& x : b.x) at << QStringLiteral("x = ") + Q(x);
    return QStringLiteral("%1 F = %2, raggiunto in %3")
        .arg(QLatin1String(what), Q(b.y), at.join(QStringLiteral(", ")));
  };
  group(QStringLiteral("Su [%1, %2]").arg(Q(s.low_end), Q(s.high_end)),
        {bound("inf", s.inf), bound("sup", s.sup)});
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
