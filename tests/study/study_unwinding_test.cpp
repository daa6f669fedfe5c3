// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Running out of memory in the study when it runs in this process (its
// tests, fuzz target and benchmark call it so): std::bad_alloc from any one
// operator new passes out of StudyInProcess, which leaves nothing behind and
// studies as before afterwards. In the AddressSanitizer build the leak
// checker looks at what every failure left; other builds check the rest.
// Its own program: it replaces the global operator new.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <new>

#include "core/real.h"
#include "study/function_study.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The allocations left before one fails; < 0: none fails.
long allocations_to_failure = -1;

}  // namespace

// None of the three inlined: g++ would then see free() meet a pointer from
// new, or operator delete one from malloc().
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (allocations_to_failure >= 0 && allocations_to_failure-- == 0) throw std::bad_alloc();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace grafici {
namespace {

struct Case {
  const char* name;
  std::array<Real, 8> coefficients;
  Real a, b;
};

// (x − 1)(x² − 2) / ((x − 1)(x² + x − 3)): irrational zeros and poles, a
// hole, extrema and inflections, values named in their number field; and
// coefficients far apart in size, whose roots cluster.
const Case kCases[] = {
    {"hole_and_irrational_points", {1, -1, -2, 2, 1, 0, -4, 3}, -3, 3},
    {"spread_coefficients", {1e-300L, 3, -1e300L, 7, 0, 1e20L, 0, -3}, -5, 5},
};

TEST(StudyUnwinding, EveryFailedAllocationPassesOutAndLeavesNothing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const FunctionStudy expected = StudyInProcess(c.coefficients, c.a, c.b, StudyPositions::kWith);
    long failures = 0;
    for (long n = 0;; ++n) {
      allocations_to_failure = n;
      try {
        const FunctionStudy study = StudyInProcess(c.coefficients, c.a, c.b, StudyPositions::kWith);
        allocations_to_failure = -1;
        EXPECT_EQ(study, expected) << "after " << failures << " failed studies";
        break;
      } catch (const std::bad_alloc&) {
        allocations_to_failure = -1;
        ++failures;
      }
    }
    // The study allocates: the failures did reach it.
    EXPECT_GT(failures, 20);
  }
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

}  // namespace
}  // namespace grafici
