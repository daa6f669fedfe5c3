// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/y_range.h"

#include "text/parse_real.h"

namespace grafici {

std::optional<std::array<Real, 2>> ReadYRange(std::string_view text, char separator,
                                              std::string& why) {
  // No decimal separator is a colon: the first one parts the two numbers.
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    why = "scrivi Y0:Y1, due numeri separati da due punti.";
    return std::nullopt;
  }
  const std::optional<Real> y0 = TryParseReal(text.substr(0, colon), separator);
  const std::optional<Real> y1 = TryParseReal(text.substr(colon + 1), separator);
  if (!y0 || !y1) {
    why = "Y0 e Y1 devono essere numeri.";
    return std::nullopt;
  }
  if (!(*y0 < *y1)) {
    why = "Y0 deve essere minore di Y1.";
    return std::nullopt;
  }
  return std::array<Real, 2>{*y0, *y1};
}

}  // namespace grafici
