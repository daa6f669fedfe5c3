// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>

#include "support/case_name.h"
#include "widgets/application.h"

namespace grafici::testing {
namespace {

struct TitleCase {
  const char* name;
  const char* path;
  const char* title;
};

// Only the file name counts: it is cut at its first stop, its first letter kept as it is and the
// rest lowered, so "MYPLOT.EXE" gives "Myplot" and ".Hidden", cut at position 0, gives an empty
// title.
const TitleCase kTitles[] = {
    {"upper case name", "C:/PROGRAMS/MYPLOT.EXE", "Myplot"},
    {"program", "/usr/bin/grafici", "grafici"},
    {"mixed case", "/opt/x/GraFICI", "Grafici"},
    {"cut at first stop", "/opt/x/Grafici.bin.old", "Grafici"},
    {"stop in folder only", "/opt/v1.2/ABC", "Abc"},
    {"leading stop", "/home/u/.Hidden", ""},
    {"non ascii", "/opt/ÀBÇ", "Àbç"},
};

// GoogleTest shows a failing case by its path rather than by the struct's raw bytes.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.path; }

class TitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleTest, FileNameCutAtFirstStopFirstLetterKept) {
  EXPECT_EQ(ApplicationTitle(QString::fromUtf8(GetParam().path)),
            QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(Paths, TitleTest, ::testing::ValuesIn(kTitles), CaseName());

}  // namespace
}  // namespace grafici::testing
