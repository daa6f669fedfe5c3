// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/sample_interval.h"

#include <gtest/gtest.h>

#include <array>
#include <new>

#include "analysis/rational_value.h"
#include "core/errors.h"
#include "support/analysis_of.h"
#include "support/real_testing.h"

namespace grafici {
namespace {

// Expected values below come from an exact rational model of extended
// arithmetic (tests/tools/extended.py), not from this code.

using testing::Sampled;
using testing::Unsampled;

TEST(SampleIntervalTest, StepFactorIsTheNearestExtendedToOneThreeHundredth) {
  EXPECT_REAL_EQ(0x1.b4e81b4e81b4e81cp-9L, kStepFactor);
}

// Zero-filled however it is created, without braces too: the record is
// made in storage full of other bytes, where only its own initialisers can
// write the zeros.
TEST(SampleIntervalTest, NewRecordIsZeroFilled) {
  alignas(PlotState) std::array<unsigned char, sizeof(PlotState)> storage;
  storage.fill(0xA5);
  const PlotState& s = *::new (storage.data()) PlotState;
  for (Real v : {s.XRun, s.Step, s.A, s.B, s.XInf, s.XSup, s.InfY, s.SupY}) EXPECT_REAL_EQ(0, v);
  for (Real v : s.Coeffs) EXPECT_REAL_EQ(0, v);
  for (std::size_t i = 0; i < SampleCount; ++i) {
    EXPECT_REAL_EQ(0, s.Xs[i]);
    EXPECT_REAL_EQ(0, s.Ys[i]);
  }
}

TEST(SampleIntervalTest, ReciprocalOnMinusOneToOne) {
  // F(x) = 1/x: d' = 1, c'' = 1.
  const PlotState s = Sampled(-1, 1, {0, 0, 0, 1, 0, 0, 1, 0});
  EXPECT_REAL_EQ(0x1.b4e81b4e81b4e81cp-8L, s.Step);
  EXPECT_REAL_EQ(-1, s.Xs[0]);
  EXPECT_REAL_EQ(0x1.ffffffffffffffcap-1L, s.Xs[300]);  // only approximately b
  EXPECT_REAL_EQ(s.Xs[300], s.XRun);
  // The middle abscissa is not 0: it clips through the ratio, not the pole rule.
  EXPECT_REAL_EQ(-0x1.b58p-61L, s.Xs[150]);
  EXPECT_REAL_EQ(-20, s.Ys[150]);
  // First -20 at i = 143, first +20 at i = 151.
  EXPECT_REAL_EQ(-20, s.InfY);
  EXPECT_REAL_EQ(-0x1.7e4b17e4b17e4cd0p-5L, s.XInf);
  EXPECT_REAL_EQ(s.Xs[143], s.XInf);
  EXPECT_GT(s.Ys[142], -20);
  EXPECT_REAL_EQ(20, s.SupY);
  EXPECT_REAL_EQ(0x1.b4e81b4e81b4da70p-8L, s.XSup);
  EXPECT_REAL_EQ(s.Xs[151], s.XSup);
  EXPECT_REAL_EQ(20, s.Ys[152]);  // later ties do not move the abscissa
}

TEST(SampleIntervalTest, AbscissasAreAccumulated) {
  const PlotState s = Sampled(-1, 1, {0, 0, 0, 0, 0, 0, 0, 1});
  Real x = -1 - s.Step;
  for (std::size_t i = 0; i < SampleCount; ++i) {
    x += s.Step;
    ASSERT_REAL_EQ(x, s.Xs[i]) << "i = " << i;
  }
}

TEST(SampleIntervalTest, EqualEndsGiveZeroStepAndEqualSamples) {
  const PlotState s = Sampled(2.5L, 2.5L, {1, 0, 0, 0, 0, 0, 0, 1});  // F = x³
  EXPECT_REAL_EQ(0, s.Step);
  for (std::size_t i = 0; i < SampleCount; ++i) {
    ASSERT_REAL_EQ(2.5L, s.Xs[i]);
    ASSERT_REAL_EQ(15.625L, s.Ys[i]);
  }
  EXPECT_REAL_EQ(15.625L, s.InfY);
  EXPECT_REAL_EQ(15.625L, s.SupY);
  EXPECT_REAL_EQ(2.5L, s.XInf);
  EXPECT_REAL_EQ(2.5L, s.XSup);
}

TEST(SampleIntervalTest, ReversedIntervalRunsDownwards) {
  const PlotState s = Sampled(5, -5, {0, 0, 1, 0, 0, 0, 0, 1});  // F = x
  EXPECT_LT(s.Step, 0);
  EXPECT_REAL_EQ(5, s.Xs[0]);
  for (std::size_t i = 1; i < SampleCount; ++i) ASSERT_LT(s.Xs[i], s.Xs[i - 1]);
  EXPECT_REAL_EQ(5, s.SupY);
  EXPECT_REAL_EQ(5, s.XSup);
  EXPECT_REAL_EQ(s.Xs[300], s.InfY);
  EXPECT_REAL_EQ(s.Xs[300], s.XInf);
}

TEST(SampleIntervalTest, ZeroFunctionKeepsTheFirstSample) {
  const PlotState s = Sampled(-3, 7, {0, 0, 0, 0, 0, 0, 0, 1});
  EXPECT_REAL_EQ(0, s.InfY);
  EXPECT_REAL_EQ(0, s.SupY);
  EXPECT_REAL_EQ(s.Xs[0], s.XInf);
  EXPECT_REAL_EQ(s.Xs[0], s.XSup);
}

TEST(SampleIntervalTest, AllSamplesAtPlusTwentyLeaveInfAtItsSentinel) {
  const PlotState s = Sampled(1.25L, 3, {0, 0, 0, 0, 0, 0, 0, 0});  // Den ≡ 0
  EXPECT_REAL_EQ(20, s.InfY);
  EXPECT_REAL_EQ(1.25L, s.XInf);  // still A
  EXPECT_REAL_EQ(20, s.SupY);
  EXPECT_REAL_EQ(s.Xs[0], s.XSup);
}

TEST(SampleIntervalTest, AllSamplesAtMinusTwentyLeaveSupAtItsSentinel) {
  const PlotState s = Sampled(1.25L, 3, {0, 0, 0, -40, 0, 0, 0, 1});
  EXPECT_REAL_EQ(-20, s.InfY);
  EXPECT_REAL_EQ(s.Xs[0], s.XInf);
  EXPECT_REAL_EQ(-20, s.SupY);
  EXPECT_REAL_EQ(3, s.XSup);  // still B
}

TEST(SampleIntervalTest, DifferenceOfEndsOverflows) {
  PlotState s = Unsampled(-1e4932L, 1e4932L, {0, 0, 0, 0, 0, 0, 0, 1});
  EXPECT_THROW(SampleInterval(s), OverflowError);
  EXPECT_REAL_EQ(0, s.Xs[0]);  // the pass never started
}

TEST(SampleIntervalTest, FaultInsideThePassEndsIt) {
  // x³ overflows from the second sample.
  PlotState s = Unsampled(0, 1e4000L, {1, 0, 0, 0, 0, 0, 0, 1});
  EXPECT_THROW(SampleInterval(s), OverflowError);
  EXPECT_REAL_EQ(0, s.Ys[0]);
  EXPECT_REAL_EQ(s.Step, s.Xs[1]);
  EXPECT_REAL_EQ(0, s.Xs[2]);
}

TEST(SampleIntervalTest, AccumulatedAbscissaOverflows) {
  // From the largest Real: the first step back pushes past it.
  PlotState s = Unsampled(0x1.fffffffffffffffep16383L, 0, {0, 0, 0, 0, 0, 0, 0, 1});
  EXPECT_THROW(SampleInterval(s), OverflowError);
}

}  // namespace
}  // namespace grafici
