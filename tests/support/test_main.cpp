// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the test programs without windows.
#include <gtest/gtest.h>

#include "support/fpu_per_test.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  grafici::testing::InitFpuBeforeEachTest();
  return RUN_ALL_TESTS();
}
