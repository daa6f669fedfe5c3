// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "command/draw_command.h"

namespace grafici {

// The command line's options for the main window's input boxes, in the
// order of the boxes: a, b, then a' … d'' (--a1 … --d1, --a2 … --d2). The
// one table of them: the command line, the table of runs and its tests read
// it.
struct FieldOption {
  const char* name;         // without dashes: "a", "d2"
  const char* description;  // the help's line
};
inline constexpr std::array<FieldOption, 10> kFieldOptions{{
    {"a", "Estremo sinistro a dell'intervallo."},
    {"b", "Estremo destro b dell'intervallo."},
    {"a1", "Coefficiente a' del numeratore (x^3)."},
    {"b1", "Coefficiente b' del numeratore (x^2)."},
    {"c1", "Coefficiente c' del numeratore (x)."},
    {"d1", "Coefficiente d' del numeratore (costante)."},
    {"a2", "Coefficiente a'' del denominatore (x^3)."},
    {"b2", "Coefficiente b'' del denominatore (x^2)."},
    {"c2", "Coefficiente c'' del denominatore (x)."},
    {"d2", "Coefficiente d'' del denominatore (costante)."},
}};

// The box of kFieldOptions[i] in `typed`; i < kFieldOptions.size().
inline std::string& FieldText(TypedTexts& typed, std::size_t i) {
  return i == 0 ? typed.a : i == 1 ? typed.b : typed.coefficients.at(i - 2);
}

// The index in kFieldOptions of the option `name`, kFieldOptions.size()
// when there is none.
inline std::size_t FieldOptionIndex(std::string_view name) {
  std::size_t i = 0;
  while (i < kFieldOptions.size() && name != kFieldOptions[i].name) ++i;
  return i;
}

}  // namespace grafici
