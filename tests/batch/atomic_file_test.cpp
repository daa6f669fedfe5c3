// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace grafici {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps each test's folder apart inside the system's temporary directory.
    folder_ =
        fs::temp_directory_path() /
        ("grafici-atomic-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clearing the folder first removes whatever an earlier run left under the same name, so
    // Entries counts only this test's files.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Reads in binary mode, so the NUL and newline bytes come back unchanged for comparison.
  static std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }
  // Counts only the folder's direct entries. One entry means the written file alone, with no
  // temporary file beside it.
  std::size_t Entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }

  fs::path folder_;
};

TEST_F(AtomicFile, WritesEveryByteAndReplacesAnOldFile) {
  const fs::path path = folder_ / "out.svg";
  // The length is given explicitly because the char-pointer constructor would stop at the embedded
  // NUL and keep only "a".
  const std::string bytes("a\0b\nc", 5);
  // std::nullopt means success. The second write must then replace "old" entirely.
  EXPECT_EQ(std::nullopt, WriteFileAtomically(path.string(), "old"));
  EXPECT_EQ(std::nullopt, WriteFileAtomically(path.string(), bytes));
  EXPECT_EQ(bytes, Read(path));
  EXPECT_EQ(1u, Entries());  // no temporary file left
}

TEST_F(AtomicFile, FailureLeavesNothingAndSaysWhy) {
  // The parent folder does not exist, so the write fails and the optional holds a non-empty
  // reason.
  const auto missing_folder = WriteFileAtomically((folder_ / "no" / "out.png").string(), "x");
  ASSERT_TRUE(missing_folder);
  EXPECT_FALSE(missing_folder->empty());
  // A folder in the file's place: the rename fails after the writing.
  fs::create_directory(folder_ / "taken");
  fs::create_directory(folder_ / "taken" / "inside");
  // "taken" is a non-empty folder, which a rename cannot replace. The file written beforehand must
  // be gone again afterwards (one entry), and the folder's contents must be untouched.
  EXPECT_TRUE(WriteFileAtomically((folder_ / "taken").string(), "x"));
  EXPECT_EQ(1u, Entries());
  EXPECT_TRUE(fs::is_directory(folder_ / "taken" / "inside"));
}

}  // namespace
}  // namespace grafici
