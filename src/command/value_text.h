// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/real.h"

namespace grafici {

// Which clip-level markers a text may show.
enum class Markers { kLow, kHigh, kBoth };

// A value as the result boxes and the plot's readout write it: "-Inf" for
// −ClipLevel when the low marker is allowed, "+Inf" for +ClipLevel when the
// high one is, else FormatReal with `separator`. Each result box shows only
// the marker of its own side (Inf(F) the low one, Sup(F) the high one): an
// Inf(F) of +20 is written 20.000. The readout shows both.
std::string ValueText(Real y, char separator, Markers markers = Markers::kBoth);

}  // namespace grafici
