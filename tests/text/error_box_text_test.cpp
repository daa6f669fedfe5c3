// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/error_box_text.h"

#include <gtest/gtest.h>

#include "core/errors.h"

namespace grafici {
namespace {

// ErrorBoxText adds a full stop in every case, even to an empty message or one that already ends
// with a stop, giving "." and "Done..".
TEST(ErrorBoxText, AlwaysAppendsAFullStop) {
  EXPECT_EQ("'abc' is not a valid floating point value.",
            ErrorBoxText(ConvertError("'abc' is not a valid floating point value")));
  EXPECT_EQ("Floating point overflow.", ErrorBoxText(OverflowError()));
  EXPECT_EQ(".", ErrorBoxText(Exception("")));
  EXPECT_EQ("Done..", ErrorBoxText(Exception("Done.")));
}

}  // namespace
}  // namespace grafici
