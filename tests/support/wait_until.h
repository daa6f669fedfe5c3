// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Waiting for Qt's event loop in GoogleTest tests. Qt Test's QTRY_* macros
// report a time-out to Qt Test's log and return, which GoogleTest counts as
// a pass: use ASSERT_TRUE(WaitUntil(...)) instead.

#include <QTest>
#include <chrono>
#include <functional>

namespace grafici::testing {

// Handles events until `done` holds, at most `timeout`: whether it holds.
inline bool WaitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
  return QTest::qWaitFor(done, static_cast<int>(timeout.count()));
}

}  // namespace grafici::testing
