// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/load_module.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "study/function_study.h"
#include "study/study_on_demand.h"
#include "study/study_records.h"
#include "support/temporary_folder.h"

namespace grafici {
namespace {

// A module is code the program runs: it comes only from a folder no one but
// root or the user may change, named by an absolute path.
TEST(ModuleFolder, OnlyAnAbsoluteFolderOfRootOrTheUserThatNoOneElseMayWrite) {
  const testing::TemporaryFolder dir;
  const std::string base = dir.path().string();
  for (const char* name : {"own", "shared", "others"}) {
    std::filesystem::create_directory(dir.path() / name);
  }
  ASSERT_EQ(chmod((base + "/own").c_str(), 0755), 0);
  ASSERT_EQ(chmod((base + "/shared").c_str(), 0775), 0);
  ASSERT_EQ(chmod((base + "/others").c_str(), 0755), 0);
  // A folder of another user's (as root, a user's; as a user, root's own
  // folders would pass).
  const bool chowned = geteuid() == 0 && chown((base + "/others").c_str(), 65534, 65534) == 0;
  EXPECT_TRUE(TrustedModuleFolder(base + "/own"));
  EXPECT_FALSE(TrustedModuleFolder(base + "/shared"));
  if (chowned) {
    EXPECT_FALSE(TrustedModuleFolder(base + "/others"));
  }
  EXPECT_FALSE(TrustedModuleFolder(base + "/missing"));
  EXPECT_FALSE(TrustedModuleFolder(""));
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  EXPECT_FALSE(TrustedModuleFolder("own"));  // relative
  EXPECT_FALSE(TrustedModuleFolder("."));
  std::filesystem::current_path(before);
}

// $GRAFICI_MODULE_DIR first when trusted, ignored when not; the installed
// folder; last the program's own folder.
TEST(ModuleFolders, TheChosenFolderWhenTrustedThenInstalledThenBesideTheProgram) {
  const testing::TemporaryFolder dir;
  const std::string program_folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  ASSERT_EQ(setenv("GRAFICI_MODULE_DIR", dir.path().c_str(), 1), 0);
  const std::vector<std::string> trusted = ModuleFolders();
  ASSERT_EQ(trusted.size(), 3u);
  EXPECT_EQ(trusted[0], dir.path().string());
  EXPECT_TRUE(trusted[1].ends_with("/grafici/modules")) << trusted[1];
  EXPECT_EQ(trusted[2], program_folder);
  ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
  EXPECT_EQ(ModuleFolders(), std::vector<std::string>(trusted.begin() + 1, trusted.end()));
  ASSERT_EQ(unsetenv("GRAFICI_MODULE_DIR"), 0);
  EXPECT_EQ(ModuleFolders(), std::vector<std::string>(trusted.begin() + 1, trusted.end()));
}

// Without the module the study fails with the message the user reads; with
// it, the study is the one linked in, positions included.
TEST(StudyOnDemand, FailsClearlyWithoutTheModuleAndStudiesAsTheLinkedStudyWithIt) {
  const std::array<Real, 8> cubic = {0, 1, 0, -2, 0, 0, 3, -1};  // (x² − 2)/(3x − 1)
  ASSERT_EQ(unsetenv("GRAFICI_MODULE_DIR"), 0);
  const std::vector<std::string> folders = ModuleFolders();
  for (const std::string& folder : folders) {
    if (std::filesystem::exists(folder + "/grafici-study.so")) {
      GTEST_SKIP() << "a module is installed in " << folder;
    }
  }
  try {
    StudyOnDemand(cubic, -2, 2);
    ADD_FAILURE() << "studied without the module";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Lo studio non è disponibile: manca il modulo grafici-study");
  }

  ASSERT_EQ(setenv("GRAFICI_MODULE_DIR", GRAFICI_BUILT_MODULE_DIR, 1), 0);
  for (const StudyPositions positions : {StudyPositions::kWith, StudyPositions::kWithout}) {
    const FunctionStudy loaded = StudyOnDemand(cubic, -2, 2, positions);
    const FunctionStudy linked = StudyFunction(cubic, -2, 2, positions);
    EXPECT_EQ(StudyRecords(loaded), StudyRecords(linked));
    ASSERT_EQ(loaded.poles.size(), 1u);
    EXPECT_EQ(loaded.poles[0].x_real, linked.poles[0].x_real);
    EXPECT_EQ(loaded.slope_real, linked.slope_real);
    EXPECT_EQ(loaded.intercept_real, linked.intercept_real);
  }
  EXPECT_NE(StudyOnDemand(cubic, -2, 2, StudyPositions::kWith).slope_real, 0);
  EXPECT_EQ(StudyOnDemand(cubic, -2, 2, StudyPositions::kWithout).slope_real, 0);
}

}  // namespace
}  // namespace grafici
