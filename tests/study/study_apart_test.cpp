// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The study in a child process: its answer whole, and memory that runs out
// there, in FLINT, GMP or operator new, as an answer of its own while this
// process goes on.
#include "study/study_apart.h"

#include <fcntl.h>
#include <flint/flint.h>
#include <gmp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "study/function_study.h"
#include "study/study_bytes.h"
#include "study/study_on_demand.h"
#include "study/study_records.h"
#include "support/address_space.h"
#include "support/temporary_folder.h"

namespace grafici {
namespace {

// (x³ + 10^-4000·x² − 2x + 10^-4000)/(x² + 10^-4000·x − 2) on [−3, 3]:
// integers of 26,000 bits in the study.
const std::array<Real, 8> kHuge = {1, 1e-4000L, -2, 1e-4000L, 0, 1, 1e-4000L, -2};

// Every kind of field filled in, positions included, and a constant.
TEST(StudyBytes, GiveBackTheStudyFieldByField) {
  const std::array<Real, 8> odd_cubic = {1, 0, -1, 0, 0, 1, 0, -4};  // (x³ − x)/(x² − 4)
  const std::array<Real, 8> with_hole = {0, 0, 1, -1, 0, 1, 0, -1};  // (x − 1)/(x² − 1)
  const std::array<Real, 8> constant = {0, 0, 2, -2, 0, 0, 1, -1};   // 2 but at 1
  for (const auto& coefficients : {odd_cubic, with_hole, constant, kHuge}) {
    const FunctionStudy study = StudyInProcess(coefficients, -3, 3, StudyPositions::kWith);
    FunctionStudy back;
    ASSERT_TRUE(StudyFromBytes(StudyBytes(study), back)) << StudyRecords(study);
    EXPECT_EQ(back, study) << StudyRecords(study);
  }
}

// The same study is the same bytes, whatever an extended real's padding held.
TEST(StudyBytes, LeaveOutTheExtendedRealsPadding) {
  if constexpr (!std::is_same_v<Real, long double>) GTEST_SKIP() << "Real has no padding here";
  FunctionStudy clean = StudyInProcess({1, 0, -1, 0, 0, 1, 0, -4}, -5, 5, StudyPositions::kWith);
  FunctionStudy padded = clean;
  for (Real* value : {&padded.slope_real, &padded.intercept_real}) {
    std::memset(reinterpret_cast<char*>(value) + 10, 0xA5, sizeof(Real) - 10);
  }
  EXPECT_EQ(StudyBytes(padded), StudyBytes(clean));
}

TEST(StudyBytes, RefuseACutOrLongerMessage) {
  const std::string bytes =
      StudyBytes(StudyInProcess({1, 0, -1, 0, 0, 1, 0, -4}, -5, 5, StudyPositions::kWith));
  FunctionStudy back;
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(StudyFromBytes(std::string_view(bytes).substr(0, size), back)) << size;
  }
  EXPECT_FALSE(StudyFromBytes(bytes + '\0', back));
}

TEST(StudyApart, StudiesAsTheStudyInThisProcess) {
  FunctionStudy apart;
  ASSERT_TRUE(StudyApart(kHuge, -3, 3, StudyPositions::kWith, StudyForms::kWith, apart));
  EXPECT_EQ(apart, StudyInProcess(kHuge, -3, 3, StudyPositions::kWith, StudyForms::kWith));
}

TEST(ExactViewApart, PaintsAsInThisProcessAndThroughTheModule) {
  const std::array<Real, 8> f{1, 0, -1, 0, 0, 1, 0, -4};
  const ExactFrame frame{100, 873, 40, 579, -5, 5, 0, 0};
  for (const auto& range :
       {std::optional<std::array<Real, 2>>{}, std::optional<std::array<Real, 2>>{{-30, 30}}}) {
    const ExactView here = ExactViewInProcess(f, frame, range);
    ASSERT_TRUE(here.drawn);
    ExactView apart;
    ASSERT_TRUE(ExactViewApart(f, frame, range, apart));
    EXPECT_EQ(apart, here);
    EXPECT_EQ(ExactViewOnDemand(f, frame, range), here);
    const std::string bytes = ExactViewBytes(here);
    ExactView back;
    EXPECT_FALSE(ExactViewFromBytes(std::string_view(bytes).substr(0, bytes.size() - 1), back));
    EXPECT_TRUE(ExactViewFromBytes(bytes, back));
    EXPECT_EQ(back, here);
  }
}

TEST(RunApart, GivesBackAnAnswerLargerThanAPipeHolds) {
  std::string large(3 << 20, '\0');
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7919 % 251);
  EXPECT_EQ(RunApart([&large] { return large; }), large);
  EXPECT_EQ(RunApart([] { return std::string(); }), std::string());
}

// An allocation that can never succeed, however much memory is free.
constexpr std::size_t kImpossible = SIZE_MAX / 2;

// Without memory in the child: no answer, and this process goes on. Under
// AddressSanitizer a failed allocation ends the process in the allocator
// itself (allocator_may_return_null=0), before FLINT or GMP sees it.
class RunApartWithoutMemory : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer ends the process on a failed allocation itself";
#endif
  }
};

TEST_F(RunApartWithoutMemory, InFlint) {
  EXPECT_EQ(RunApart([] {
              flint_free(flint_malloc(kImpossible));
              return std::string("allocated");
            }),
            std::nullopt);
  EXPECT_EQ(RunApart([] {
              void* block = flint_malloc(16);
              flint_free(flint_realloc(block, kImpossible));
              return std::string("allocated");
            }),
            std::nullopt);
  EXPECT_EQ(RunApart([] {
              flint_free(flint_calloc(kImpossible, 1));
              return std::string("allocated");
            }),
            std::nullopt);
}

TEST_F(RunApartWithoutMemory, InGmp) {
  // The functions GMP allocates with, as it calls them.
  void* (*allocate)(std::size_t) = nullptr;
  void* (*reallocate)(void*, std::size_t, std::size_t) = nullptr;
  void (*release)(void*, std::size_t) = nullptr;
  EXPECT_EQ(RunApart([&] {
              mp_get_memory_functions(&allocate, &reallocate, &release);
              release(allocate(kImpossible), kImpossible);
              return std::string("allocated");
            }),
            std::nullopt);
  EXPECT_EQ(RunApart([&] {
              mp_get_memory_functions(&allocate, &reallocate, &release);
              release(reallocate(allocate(16), 16, kImpossible), kImpossible);
              return std::string("allocated");
            }),
            std::nullopt);
}

TEST_F(RunApartWithoutMemory, InOperatorNew) {
  EXPECT_EQ(RunApart([] { return std::to_string(std::vector<char>(kImpossible / 2).size()); }),
            std::nullopt);
}

// The whole study, in a child whose address space may not grow at all:
// whichever of its allocations fails first, it ends there. Under qemu-user
// the limit is not passed on: a probe allocation tells.
TEST_F(RunApartWithoutMemory, InTheStudy) {
  const std::optional<std::string> answer = RunApart([] {
    const rlimit none = {testing::AddressSpace(), RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &none) != 0) return std::string("no limit");
    if (void* probe = std::malloc(64 << 20)) {
      std::free(probe);
      return std::string("no limit");
    }
    return StudyBytes(StudyInProcess(kHuge, -3, 3));
  });
  if (answer == "no limit") GTEST_SKIP() << "an address-space limit does not bite here";
  EXPECT_EQ(answer, std::nullopt);
  // This process goes on, with its memory.
  EXPECT_EQ(StudyInProcess(kHuge, -3, 3).kind, FunctionStudy::Kind::kVarying);
}

// Through the module's entry point, as the program calls it (the window's
// menu, the plot's marks, the command line): std::bad_alloc, which the
// window shows in its error box and the command line as one line, and the
// next study with memory succeeds. The whole process may not grow at all
// while the study runs; what it already holds is enough to learn that.
TEST_F(RunApartWithoutMemory, ThroughTheModuleIsAnErrorLikeAnyOther) {
  const FunctionStudy with_memory = StudyOnDemand(kHuge, -3, 3);  // the module loaded
  {
    const testing::AddressSpaceLimit none(0);
    ASSERT_TRUE(none.Set());
    if (void* probe = std::malloc(64 << 20)) {
      std::free(probe);
      GTEST_SKIP() << "an address-space limit does not bite here";
    }
    EXPECT_THROW(StudyOnDemand(kHuge, -3, 3), std::bad_alloc);
  }
  EXPECT_EQ(StudyOnDemand(kHuge, -3, 3), with_memory);
}

// Nothing the child prints reaches standard output (FLINT prints its faults
// there, where a picture may be on its way): it goes to standard error.
TEST(RunApart, SendsWhatTheChildPrintsToStandardError) {
  const testing::TemporaryFolder folder;
  const std::string out = (folder.path() / "out").string(), err = (folder.path() / "err").string();
  std::fflush(nullptr);
  // This process's standard output and error, into files for a while.
  const int saved[2] = {::dup(STDOUT_FILENO), ::dup(STDERR_FILENO)};
  for (const auto& [path, fd] : {std::pair{&out, STDOUT_FILENO}, std::pair{&err, STDERR_FILENO}}) {
    const int file = ::open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0);
    ::dup2(file, fd);
    ::close(file);
  }
  const std::optional<std::string> answer = RunApart([] {
    std::printf("Exception (fmpz_poly_div). Division by zero.\n");
    std::fflush(stdout);
    return std::string("answer");
  });
  ::dup2(saved[0], STDOUT_FILENO);
  ::dup2(saved[1], STDERR_FILENO);
  ::close(saved[0]);
  ::close(saved[1]);
  EXPECT_EQ(answer, "answer");
  const auto contents = [](const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  EXPECT_EQ(contents(out), "");
  EXPECT_EQ(contents(err), "Exception (fmpz_poly_div). Division by zero.\n");
}

// A fault in the study is no lack of memory: the program ends as the child
// did, as it would have with the study in its own process.
TEST(RunApartDeathTest, EndsAsTheChildEndedByAFault) {
  EXPECT_EXIT(RunApart([]() -> std::string {
                std::raise(SIGTERM);
                return "not ended";
              }),
              ::testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
}  // namespace grafici
