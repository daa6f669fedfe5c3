// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The study in a process of its own. FLINT and GMP end the process when an
// allocation fails (a message, then abort), and nothing can be done inside
// it: neither may be left by an exception or a jump without leaking or
// leaving their state half changed. In a child forked for the study that
// ends only the child, and the program learns that memory ran out and goes
// on, its windows too.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/real.h"
#include "study/exact_columns.h"
#include "study/function_study.h"

namespace grafici {

// Runs `work` in a child process forked from this one and returns what it
// returned. None when memory ran out there (an allocation by FLINT, GMP or
// operator new failed, or the kernel killed the child), or when no child or
// pipe could be made. A child that ends any other way (a fault of the
// study's) ends this process the same way. Whatever the child prints goes
// to standard error, never to standard output. Throws std::bad_alloc when
// this process has no memory for the answer.
std::optional<std::string> RunApart(const std::function<std::string()>& work);

// StudyInProcess into `study`, computed by RunApart: false when memory ran out.
// In an AddressSanitizer build, computed in this process: that sanitizer's
// allocator is not safe to fork while other threads allocate.
bool StudyApart(const std::array<Real, 8>& coefficients, Real a, Real b, StudyPositions positions,
                StudyForms forms, FunctionStudy& study);

// ExactViewInProcess into `view`, computed by RunApart (in this process in
// an AddressSanitizer build, as StudyApart): false when memory ran out.
bool ExactViewApart(const std::array<Real, 8>& coefficients, const ExactFrame& frame,
                    const std::optional<std::array<Real, 2>>& range, ExactView& view);

}  // namespace grafici
