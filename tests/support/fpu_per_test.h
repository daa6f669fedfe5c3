// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include "core/fpu.h"

namespace grafici::testing {

// Every test starts with the floating-point settings the program sets at
// start-up, whatever the test before it left behind. Call once in main,
// after InitGoogleTest.
inline void InitFpuBeforeEachTest() {
  struct InitFpuOnStart : ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { InitFpu(); }
  };
  ::testing::UnitTest::GetInstance()->listeners().Append(new InitFpuOnStart);
}

}  // namespace grafici::testing
