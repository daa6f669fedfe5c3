// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/termination_signals.h"

#include <gtest/gtest.h>

#include <QTest>
#include <csignal>
#include <cstring>
#include <string>

#include "support/wait_until.h"

namespace grafici::testing {
namespace {

// Checks, for SIGTERM, SIGINT and SIGHUP, that TerminationSignals turns a raised signal into
// exactly one call made later from the event loop, and that the default action returns once the
// watcher is destroyed; this helper reads the current disposition by passing a null new action to
// sigaction.
bool HasDefaultAction(int signal) {
  struct sigaction current {};
  sigaction(signal, nullptr, &current);
  return current.sa_handler == SIG_DFL;
}

class TerminationSignalsTest : public ::testing::TestWithParam<int> {};

// The signal reaches the event loop as a call, once; the process lives on.
TEST_P(TerminationSignalsTest, ASignalBecomesOneCallInTheMessageLoop) {
  int calls = 0;
  {
    TerminationSignals watcher([&calls] { ++calls; });
    ASSERT_EQ(std::raise(GetParam()), 0);
    EXPECT_EQ(calls, 0) << "called from the signal handler, not the event loop";
    ASSERT_TRUE(WaitUntil([&calls] { return calls >= 1; })) << "no call";
    // Gives a duplicate delivery time to arrive before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(calls, 1);
  }
  EXPECT_TRUE(HasDefaultAction(GetParam())) << "the default action is back";
}

INSTANTIATE_TEST_SUITE_P(EndRequests, TerminationSignalsTest,
                         ::testing::Values(SIGTERM, SIGINT, SIGHUP), [](const auto& end_request) {
                           // sigabbrev_np gives the name without the SIG prefix, such as TERM, to
                           // label each instance.
                           return std::string(sigabbrev_np(end_request.param));
                         });

}  // namespace
}  // namespace grafici::testing
