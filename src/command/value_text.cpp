// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command/value_text.h"

#include "analysis/rational_value.h"
#include "text/format_real.h"

namespace grafici {

std::string ValueText(Real y, char separator, Markers markers) {
  // Only exact equality with ±ClipLevel is marked, so a value just inside the level is formatted
  // as a number. kBoth allows either marker.
  if (y == -ClipLevel && markers != Markers::kHigh) return "-Inf";
  if (y == ClipLevel && markers != Markers::kLow) return "+Inf";
  return FormatReal(y, separator);
}

}  // namespace grafici
