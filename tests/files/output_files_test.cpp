// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/output_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/temporary_folder.h"

namespace grafici {
namespace {

namespace fs = std::filesystem;

class OutputFiles : public ::testing::Test {
 protected:
  static std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }
  std::size_t Entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }
  static FileOutput Bytes(const fs::path& path, std::string bytes) {
    return {path.string(), [bytes](ByteSink& sink) { return sink.Write(bytes); }};
  }

  const testing::TemporaryFolder temporary_{"grafici-files"};
  const fs::path& folder_ = temporary_.path();
};

TEST_F(OutputFiles, WritesEveryByteAndReplacesAnOldFile) {
  const fs::path path = folder_ / "out.svg";
  const std::string bytes("a\0b\nc", 5);
  EXPECT_EQ(std::nullopt, WriteOutputs({Bytes(path, "old")}));
  EXPECT_EQ(std::nullopt, WriteOutputs({Bytes(path, bytes)}));
  EXPECT_EQ(bytes, Read(path));
  EXPECT_EQ(1u, Entries());  // no temporary file left
}

TEST_F(OutputFiles, FailureLeavesNothingAndSaysWhy) {
  const auto missing_folder = WriteOutputs({Bytes(folder_ / "no" / "out.png", "x")});
  ASSERT_TRUE(missing_folder);
  EXPECT_EQ(ENOENT, missing_folder->failure.error_number);
  EXPECT_EQ("No such file or directory", Describe(missing_folder->failure));
  fs::create_directory(folder_ / "taken");
  fs::create_directory(folder_ / "taken" / "inside");
  const auto folder = WriteOutputs({Bytes(folder_ / "taken", "x")});
  ASSERT_TRUE(folder);
  EXPECT_EQ(Refusal::kFolder, folder->failure.refusal);
  EXPECT_EQ("è una cartella", Describe(folder->failure));
  EXPECT_EQ(1u, Entries());
  EXPECT_TRUE(fs::is_directory(folder_ / "taken" / "inside"));
}

// A name that can only be a folder's is refused as a folder where there is
// one; where there is none, a folder on its path is missing, as for a file.
TEST_F(OutputFiles, AFolderNameSaysWhetherTheFolderIsThere) {
  fs::create_directory(folder_ / "there");
  const struct {
    std::string name;
    std::string reason;
  } cases[] = {
      {"there/", "è una cartella"},
      {"there/.", "è una cartella"},
      {"there/..", "è una cartella"},
      {"missing/", "No such file or directory"},
      {"missing/.", "No such file or directory"},
      {"missing/..", "No such file or directory"},
      {"there/missing/", "No such file or directory"},
  };
  for (const auto& c : cases) {
    const auto failed = WriteOutputs({Bytes((folder_ / c.name).string(), "x")});
    ASSERT_TRUE(failed) << c.name;
    EXPECT_EQ(c.reason, Describe(failed->failure)) << c.name;
  }
  EXPECT_EQ(1u, Entries());
  EXPECT_TRUE(fs::is_empty(folder_ / "there"));
}

// With several outputs, one that fails leaves every other as it was, and
// says which it was.
// A FIFO no program reads: a window refuses it at once, where waiting would
// freeze it; with a reader there, it is written as ever.
TEST_F(OutputFiles, AFifoWithoutAReaderIsRefusedWhenNotToBeWaitedFor) {
  const fs::path fifo = folder_ / "tubo.png";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const auto unread = WriteOutputs({Bytes(fifo, "png")}, FifoWithoutReader::kRefuse);
  ASSERT_TRUE(unread);
  EXPECT_EQ(unread->failure.refusal, Refusal::kNoReader);
  EXPECT_EQ(Describe(unread->failure), "è una FIFO che nessun programma sta leggendo");
  EXPECT_EQ(Entries(), 1u);

  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(WriteOutputs({Bytes(fifo, "png")}, FifoWithoutReader::kRefuse), std::nullopt);
  char read[8] = {};
  EXPECT_EQ(::read(reader, read, sizeof read), 3);
  EXPECT_EQ(std::string(read), "png");
  ::close(reader);
}

TEST_F(OutputFiles, AllOrNothing) {
  const fs::path first = folder_ / "a.svg", second = folder_ / "b.png";
  std::ofstream(first) << "old a";
  std::ofstream(second) << "old b";
  const auto cannot = [](ByteSink&) { return false; };
  for (const auto& outputs : {
           std::vector<FileOutput>{Bytes(first, "new a"), {second.string(), cannot}},
           std::vector<FileOutput>{Bytes(first, "new a"), Bytes(folder_ / "no" / "c", "c")},
       }) {
    const auto failed = WriteOutputs(outputs);
    ASSERT_TRUE(failed);
    EXPECT_EQ(outputs.back().path, failed->path);
    EXPECT_EQ("old a", Read(first));
    EXPECT_EQ("old b", Read(second));
    EXPECT_EQ(2u, Entries());
  }
  EXPECT_EQ(ENOMEM, WriteOutputs({{second.string(), cannot}})->failure.error_number);
  EXPECT_EQ(std::nullopt, WriteOutputs({Bytes(first, "new a"), Bytes(second, "new b")}));
  EXPECT_EQ("new a", Read(first));
  EXPECT_EQ("new b", Read(second));
}

// Two outputs that end in one place are refused before anything is
// written: one would silently replace the other, or both mix in one stream.
TEST_F(OutputFiles, TwoOutputsToOnePlaceAreRefused) {
  const fs::path path = folder_ / "a.svg";
  std::ofstream(path) << "old";
  fs::create_symlink("a.svg", folder_ / "link.svg");
  for (const auto& [first, second] : std::vector<std::pair<fs::path, fs::path>>{
           {path, path},
           {path, folder_ / "link.svg"},
           {path, folder_ / "." / "a.svg"},
           {folder_ / "new.png", folder_ / "new.png"},
       }) {
    const auto failed = WriteOutputs({Bytes(first, "1"), Bytes(second, "2")});
    ASSERT_TRUE(failed) << first << " and " << second;
    EXPECT_EQ(second.string(), failed->path);
    EXPECT_EQ(Refusal::kSameTarget, failed->failure.refusal);
    EXPECT_EQ("old", Read(path));
    EXPECT_EQ(2u, Entries());
  }
}

// A writer that throws (out of memory) leaves nothing behind either.
TEST_F(OutputFiles, AThrowingWriterLeavesNothing) {
  const fs::path path = folder_ / "a.svg";
  std::ofstream(path) << "old";
  EXPECT_THROW(WriteOutputs({{path.string(),
                              [](ByteSink& sink) -> bool {
                                sink.Write("new");
                                throw std::bad_alloc();
                              }}}),
               std::bad_alloc);
  EXPECT_EQ("old", Read(path));
  EXPECT_EQ(1u, Entries());
}

}  // namespace
}  // namespace grafici
