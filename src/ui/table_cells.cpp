// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_cells.h"

#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <string>

namespace grafici {
namespace {

using Row = std::vector<TableCell>;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Only the double bar gets spoken words. Every other mark is read as it is drawn, with spoken left
// empty.
TableCell Mark(const std::string& text) {
  if (text == kDoubleBar) return {Q(text), QStringLiteral("non definita")};
  return {Q(text), {}};
}

TableCell ArrowCell(Arrow arrow) {
  switch (arrow) {
    case Arrow::kUp:
      return {QStringLiteral("↗"), QStringLiteral("crescente")};
    case Arrow::kDown:
      return {QStringLiteral("↘"), QStringLiteral("decrescente")};
    case Arrow::kFlat:
      return {QStringLiteral("→"), QStringLiteral("costante")};
    // With no arrow the interval's cell is empty in both text and speech.
    case Arrow::kNone:
      break;
  }
  return {};
}

TableCell Values(const TableColumn& column) {
  QStringList texts;
  for (const TableValue& value : column.values) texts << Q(value.text);
  // At a pole the two limits are joined by the bar. For example, the values "−∞" and "+∞" give "−∞
  // ‖ +∞"; elsewhere the values are joined by a space.
  return {texts.join(column.pole ? QStringLiteral(" ‖ ") : QStringLiteral(" ")), {}};
}

// A row of `points` cells with `between` cells among them, after `header`.
template <typename AtPoint, typename Between>
Row Interleaved(const char* header, std::size_t points, AtPoint at, Between between) {
  // A row of n points has 2n cells: the header, then n points with n − 1 intervals between them.
  // For example, 3 points give the header, P, I, P, I, P. between(i − 1) is the interval just
  // before point i.
  Row row{{QString::fromUtf8(header), {}}};
  for (std::size_t i = 0; i < points; ++i) {
    if (i > 0) row.push_back(between(i - 1));
    row.push_back(at(i));
  }
  return row;
}

}  // namespace

std::vector<std::vector<TableCell>> TableCells(const VariationTable& table) {
  const auto& c = table.columns;
  const auto& v = table.intervals;
  // With fewer than two columns there is nothing between points to show, so no rows are returned.
  if (c.size() < 2) return {};
  // The x rows have no interval entries, so their in-between cells stay empty.
  const auto none = [](std::size_t) { return TableCell{}; };
  std::vector<Row> rows{
      Interleaved(
          kRowX, c.size(), [&](std::size_t i) { return Mark(c[i].x); }, none),
      Interleaved(
          kRowDerivative, c.size(), [&](std::size_t i) { return Mark(c[i].derivative); },
          [&](std::size_t i) { return Mark(v[i].derivative); }),
      Interleaved(
          kRowFunction, c.size(), [&](std::size_t i) { return Values(c[i]); },
          [&](std::size_t i) { return ArrowCell(v[i].arrow); }),
      Interleaved(
          kRowSecondDerivative, c.size(),
          [&](std::size_t i) { return Mark(c[i].second_derivative); },
          [&](std::size_t i) { return Mark(v[i].second_derivative); }),
  };
  const SignBlock& s = table.signs;
  // The sign block has its own points, and their count may differ from the columns above.
  rows.push_back(Interleaved(
      kRowX, s.x.size(), [&](std::size_t i) { return Mark(s.x[i]); }, none));
  rows.push_back(Interleaved(
      kRowSign, s.x.size(), [&](std::size_t i) { return Mark(s.at[i]); },
      [&](std::size_t i) { return Mark(s.between[i]); }));
  // Rows are padded to the widest. For example, 3 columns give rows of 6 cells, while 2 sign
  // points give 4 cells plus 2 empty ones.
  std::size_t width = 0;
  for (const Row& row : rows) width = std::max(width, row.size());
  for (Row& row : rows) row.resize(width);
  return rows;
}

}  // namespace grafici
