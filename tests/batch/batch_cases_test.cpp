// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of command-line runs (cases.tsv) through the code without Qt, so
// that every processor, arm64 under qemu included, is held to the same
// expected bytes as the program on x86. The PNG needs Qt: the program's own
// test (tests/app/without_windows_test.py) checks it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "batch/field_options.h"
#include "batch/run_batch.h"
#include "support/study_double.h"

namespace grafici {
namespace {

// The plot window's background in the default palette (#308cc6), as the
// windows' tests find it in Qt's Fusion palette.
constexpr Color kBackground = 0xC68C30;

struct Case {
  std::string name;
  int status = 0;
  BatchRequest request;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

std::string Expected(const std::string& name, const char* suffix) {
  std::ifstream file(std::string(GRAFICI_BATCH_CASES) + "/expected/" + name + "." + suffix,
                     std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();  // a missing file: nothing expected
}

const std::string kTable = std::string(GRAFICI_BATCH_CASES) + "/cases.tsv";

// The cases of the table; none when it cannot be read (TheTableIsRead fails).
std::vector<Case> ReadCases() {
  std::ifstream file(kTable);
  std::vector<Case> cases;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> columns;
    std::istringstream split(line);
    for (std::string column; std::getline(split, column, '\t');) columns.push_back(column);
    Case c;
    c.name = columns.at(0);
    c.status = std::stoi(columns.at(1));
    for (std::size_t i = 2; i < columns.size(); ++i) {
      const std::string& option = columns[i];
      const auto eq = option.find('=');
      const std::string key = option.substr(0, eq);
      const std::string text = eq == std::string::npos ? "" : option.substr(eq + 1);
      if (key == "campioni") {
        c.request.samples = true;
      } else if (key == "studio") {
        c.request.study = true;
      } else if (key == "forme-esatte") {
        c.request.exact_forms = true;
      } else if (key == "scala") {
        c.request.scale = true;
      } else if (key == "punti") {
        c.request.points = true;
      } else if (key == "svg") {
        c.request.svg = true;
      } else if (key == "png") {
        c.request.raster = true;
      } else if (key == "tabella") {
        c.request.table = TablePicture::kPng;
      } else if (key == "tabella-svg") {
        c.request.table = TablePicture::kSvg;
      } else if (key == "dimensioni") {
        std::sscanf(text.c_str(), "%dx%d", &c.request.client_width, &c.request.client_height);
      } else {
        const std::size_t field = FieldOptionIndex(key);
        if (field == kFieldOptions.size()) throw std::invalid_argument("no option " + key);
        FieldText(c.request.typed, field) = text;
      }
    }
    cases.push_back(c);
  }
  return cases;
}

class BatchCase : public ::testing::TestWithParam<Case> {};

TEST_P(BatchCase, GivesTheExpectedBytes) {
  const Case& c = GetParam();
  const BatchResult result = RunBatch(c.request, '.', kBackground);
  EXPECT_EQ(c.status, result.status);
  EXPECT_EQ(Expected(c.name, "out"), result.out);
  EXPECT_EQ(Expected(c.name, "err"), result.err);
  const bool drawn = c.status == kExitOk;
  EXPECT_EQ(drawn && c.request.svg ? Expected(c.name, "svg") : "", result.svg);
  EXPECT_EQ(drawn && c.request.raster, result.raster.has_value());
  const bool table_svg = drawn && c.request.table == TablePicture::kSvg;
  EXPECT_EQ(table_svg ? Expected(c.name, "tabella.svg") : "", result.table_svg);
  EXPECT_EQ(drawn && c.request.table == TablePicture::kPng, result.table_raster.has_value());
  if (result.raster) {
    EXPECT_EQ(c.request.client_width, result.raster->Width());
    EXPECT_EQ(c.request.client_height, result.raster->Height());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchCase, ::testing::ValuesIn(ReadCases()),
                         [](const auto& test) { return test.param.name; });

// The records and the marks come from one study of F: however many of them
// a run prints and draws, it studies F once, with the points' positions
// when it draws the marks, and gives the same bytes as without the double.
TEST_P(BatchCase, StudiesAtMostOnce) {
  const Case& c = GetParam();
  const testing::StudyDouble study;
  const BatchResult result = RunBatch(c.request, '.', kBackground, study.Function());
  const BatchResult plain = RunBatch(c.request, '.', kBackground);
  EXPECT_EQ(plain.status, result.status);
  EXPECT_EQ(plain.out, result.out);
  EXPECT_EQ(plain.svg, result.svg);
  EXPECT_EQ(plain.table_svg, result.table_svg);
  const auto calls = study.Calls();
  // Nothing to study after a text that is not a number or a fault.
  const bool sampled = c.status != kExitInputError;
  const bool drawn = c.request.points && c.status == kExitOk;
  const bool table = c.request.table != TablePicture::kNone;
  EXPECT_EQ(sampled && (c.request.study || drawn || table) ? 1u : 0u, calls.size());
  if (!calls.empty()) {
    EXPECT_EQ(drawn ? StudyPositions::kWith : StudyPositions::kWithout, calls[0].positions);
  }
}

// A table that is missing or unreadable gives no cases above: this fails
// instead. Every case has its expected output or error.
TEST(BatchCases, TheTableIsRead) {
  ASSERT_TRUE(std::ifstream(kTable).is_open()) << "the table is missing: " << kTable;
  const std::vector<Case> cases = ReadCases();
  ASSERT_FALSE(cases.empty()) << "the table holds no case: " << kTable;
  for (const Case& c : cases) {
    EXPECT_FALSE(Expected(c.name, "out").empty() && Expected(c.name, "err").empty())
        << c.name << ": no expected output in " << GRAFICI_BATCH_CASES << "/expected";
  }
}

}  // namespace
}  // namespace grafici
