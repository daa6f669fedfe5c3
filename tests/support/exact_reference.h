// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exact view's pixels by a method of the tests' own, in rationals,
// pixel by pixel: pixel (c, r) is painted when F at an end of column c lies
// in row r, or F crosses one of the row's two edge values inside the column
// (a root of Num − v·Den there, counted by Sturm's theorem).

#include <array>
#include <vector>

#include "core/real.h"
#include "study/exact_columns.h"

namespace grafici::testing {

// painted[c − left][r − top] for the frame's area.
std::vector<std::vector<bool>> ReferencePixels(const std::array<Real, 8>& coefficients,
                                               const ExactFrame& frame);

}  // namespace grafici::testing
