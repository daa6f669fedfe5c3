// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A FunctionStudy as bytes, to hand it from the process that made it to the
// one it was forked from (StudyApart): the same program on both sides, so
// every number travels bit for bit.

#include <string>
#include <string_view>

#include "study/exact_columns.h"
#include "study/function_study.h"

namespace grafici {

std::string StudyBytes(const FunctionStudy& study);

// The study that StudyBytes gave `bytes`; false, with `study` unspecified,
// when they are not all of such a study (a message cut short).
bool StudyFromBytes(std::string_view bytes, FunctionStudy& study);

// An exact view likewise.
std::string ExactViewBytes(const ExactView& view);
bool ExactViewFromBytes(std::string_view bytes, ExactView& view);

}  // namespace grafici
