// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/load_module.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>

#include "modules/module_trust.h"
#include "modules/module_version.h"
#include "study/function_study.h"
#include "study/study_on_demand.h"
#include "study/study_records.h"
#include "support/temporary_folder.h"

namespace grafici {
namespace {

namespace fs = std::filesystem;
using Verdict = ModuleFile::Verdict;

// Someone else: as root, the user nobody; as a user, the cases that need
// one are skipped.
constexpr uid_t kOtherUser = 65534;

// Only an effective uid of 0 can chown files to kOtherUser, so cases that need another owner are
// skipped otherwise.
bool CanActAsAnotherUser() { return ::geteuid() == 0; }

// Reads the whole file as text. A file that does not exist yields an empty string, because the
// stream fails and the iterators meet at once.
std::string Text(const fs::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A tree of folders under a private temporary folder, each made with the
// mode, owner and content a case asks for.
class ModuleTree {
 public:
  const fs::path& root() const { return folder_.path(); }
  // create_directories makes any missing parents with default modes, but only the last folder gets
  // the mode and owner asked for. Cases that need a parent with a special mode create it first.
  fs::path Folder(const std::string& name, mode_t mode, uid_t owner = ::geteuid()) const {
    const fs::path path = root() / name;
    fs::create_directories(path);
    Own(path, mode, owner);
    return path;
  }
  // Without copy_of, the file holds just the four bytes "\x7f" "ELF", enough to look like a module
  // but not to load. copy_file throws if the name already exists.
  fs::path File(const std::string& name, mode_t mode, uid_t owner = ::geteuid(),
                const fs::path& copy_of = {}) const {
    const fs::path path = root() / name;
    if (copy_of.empty()) {
      std::ofstream(path) << "\x7f"
                             "ELF";
    } else {
      fs::copy_file(copy_of, path);
    }
    Own(path, mode, owner);
    return path;
  }
  // The target is stored as given, so a relative target resolves from the link's own folder.
  // lchown changes the link itself, not the file it points to.
  fs::path Link(const std::string& name, const fs::path& target, uid_t owner = ::geteuid()) const {
    const fs::path path = root() / name;
    fs::create_symlink(target, path);
    if (::lchown(path.c_str(), owner, owner) != 0) throw std::runtime_error("lchown " + name);
    return path;
  }

 private:
  // Sets both user and group to `owner`, then applies the mode. Any failure throws, so a case
  // never runs on a tree that was only partly set up.
  static void Own(const fs::path& path, mode_t mode, uid_t owner) {
    if (::chown(path.c_str(), owner, owner) != 0 || ::chmod(path.c_str(), mode) != 0) {
      throw std::runtime_error("chown or chmod " + path.string());
    }
  }
  testing::TemporaryFolder folder_;
};

struct TrustCase {
  const char* name;
  // Makes the case in the tree; returns the module path to check.
  fs::path (*make)(const ModuleTree& tree);
  // The verdict expected from CheckModuleFile for the path returned by `make`.
  Verdict verdict;
  // Matched with find, so an empty string matches any refusal. For trusted cases, the emptiness
  // check in the test does the real work.
  const char* refusal;  // a part of the reason, for a refused one
  // True for cases that chown to kOtherUser and so need root.
  bool needs_another_user = false;
};

// Each case names the last component the reason blames: a file, a folder on the way, or a link.
const TrustCase kTrustCases[] = {
    {"OwnFileInOwnFolder", [](const ModuleTree& t) { return t.File("m.so", 0644); },
     Verdict::kTrusted, ""},
    {"ReadOnlyFileInStickySharedFolder",
     [](const ModuleTree& t) {
       // A sticky folder writable by all is accepted, because other users cannot replace a file
       // they do not own inside it.
       t.Folder("tmp", 01777);
       return t.File("tmp/m.so", 0644);
     },
     Verdict::kTrusted, ""},
    {"FileOfAnotherUser", [](const ModuleTree& t) { return t.File("m.so", 0644, kOtherUser); },
     Verdict::kRefused, "m.so appartiene a un altro utente", true},
    {"FileOfAnotherUserInStickySharedFolder",
     [](const ModuleTree& t) {
       // The sticky folder does not help when the module itself belongs to someone else.
       t.Folder("tmp", 01777);
       return t.File("tmp/m.so", 0755, kOtherUser);
     },
     Verdict::kRefused, "m.so appartiene a un altro utente", true},
    {"FileWritableByAll", [](const ModuleTree& t) { return t.File("m.so", 0666); },
     Verdict::kRefused, "m.so è scrivibile da altri"},
    {"FileWritableByItsGroup", [](const ModuleTree& t) { return t.File("m.so", 0664); },
     Verdict::kRefused, "m.so è scrivibile da altri"},
    {"FolderWritableByItsGroup",
     [](const ModuleTree& t) {
       // Group write on a folder on the way is refused just as group write on the file is.
       t.Folder("shared", 0775);
       return t.File("shared/m.so", 0644);
     },
     Verdict::kRefused, "shared è scrivibile da altri"},
    {"FolderOfAnotherUser",
     [](const ModuleTree& t) {
       t.Folder("theirs", 0755, kOtherUser);
       return t.File("theirs/m.so", 0644);
     },
     Verdict::kRefused, "theirs appartiene a un altro utente", true},
    {"FolderInsideAWorldWritableParent",
     [](const ModuleTree& t) {
       // The world-writable parent is blamed even though the folder holding the module is 0755,
       // because every folder on the path is checked.
       t.Folder("open", 0777);
       t.Folder("open/modules", 0755);
       return t.File("open/modules/m.so", 0644);
     },
     Verdict::kRefused, "open è scrivibile da altri"},
    {"LinkToATrustedFile",
     [](const ModuleTree& t) {
       // The link and its target folder are both the user's, so the resolved file is trusted.
       t.Folder("real", 0755);
       t.File("real/m.so", 0644);
       return t.Link("m.so", "real/m.so");
     },
     Verdict::kTrusted, ""},
    {"LinkIntoAWorldWritableFolder",
     [](const ModuleTree& t) {
       // The link sits in the user's own root, but its target lies in a world-writable folder, and
       // the check follows the link there.
       const fs::path open = t.Folder("open", 0777);
       t.File("open/m.so", 0644);
       return t.Link("m.so", open / "m.so");
     },
     Verdict::kRefused, "open è scrivibile da altri"},
    {"LinkOfAnotherUser",
     [](const ModuleTree& t) {
       // The target "../m.so" is the user's own file. The link itself belongs to another user, and
       // that alone refuses it, named by the link's path.
       t.Folder("tmp", 01777);
       t.File("m.so", 0644);
       return t.Link("tmp/m.so", "../m.so", kOtherUser);
     },
     Verdict::kRefused, "tmp/m.so appartiene a un altro utente", true},
    {"LinkThroughTheParentFolder",
     [](const ModuleTree& t) {
       // "a/b/../m.so" passes through the real folder b, so it resolves to a/m.so.
       t.Folder("a/b", 0755);
       t.File("a/m.so", 0644);
       return t.root() / "a/b/../m.so";
     },
     Verdict::kTrusted, ""},
    {"LinksInALoop",
     [](const ModuleTree& t) {
       // one.so and two.so point at each other, so resolution can never end.
       t.Link("one.so", "two.so");
       return t.Link("two.so", "one.so");
     },
     Verdict::kRefused, "troppi collegamenti simbolici"},
    {"NoFile", [](const ModuleTree& t) { return t.root() / "m.so"; }, Verdict::kMissing, ""},
    {"NoFolder", [](const ModuleTree& t) { return t.root() / "none/m.so"; }, Verdict::kMissing, ""},
    {"DanglingLink", [](const ModuleTree& t) { return t.Link("m.so", "gone.so"); },
     Verdict::kMissing, ""},
    {"AFolderByTheModulesName", [](const ModuleTree& t) { return t.Folder("m.so", 0755); },
     Verdict::kRefused, "m.so è una cartella"},
    {"AFifo",
     [](const ModuleTree& t) {
       // A FIFO is refused as not being a regular file.
       const fs::path fifo = t.root() / "m.so";
       if (::mkfifo(fifo.c_str(), 0644) != 0) throw std::runtime_error("mkfifo");
       return fifo;
     },
     Verdict::kRefused, "m.so non è un file regolare"},
    {"RelativePath", [](const ModuleTree&) { return fs::path("m.so"); }, Verdict::kRefused,
     "m.so non è un percorso assoluto"},
};

// Lets gtest print a case by its name.
void PrintTo(const TrustCase& c, std::ostream* out) { *out << c.name; }

class ModuleTrust : public ::testing::TestWithParam<TrustCase> {};

// A module is code the program runs: only a file no one but root or the user
// can change, reached through folders and links no one else can change.
TEST_P(ModuleTrust, TheFileAndEveryStepToIt) {
  const TrustCase& c = GetParam();
  if (c.needs_another_user && !CanActAsAnotherUser()) GTEST_SKIP() << "needs root to chown";
  // A fresh tree for each case, removed together with its temporary folder.
  const ModuleTree tree;
  const fs::path path = c.make(tree);
  // Only the path as text is passed in, so links are resolved by CheckModuleFile itself.
  const ModuleFile file = CheckModuleFile(path.string());
  EXPECT_EQ(file.verdict, c.verdict) << file.refusal;
  EXPECT_NE(file.refusal.find(c.refusal), std::string::npos) << file.refusal;
  if (c.verdict == Verdict::kTrusted) {
    // What is loaded is the file itself, every link resolved.
    EXPECT_EQ(fs::path(file.resolved), fs::canonical(path));
    EXPECT_EQ(file.refusal, "");
  } else {
    EXPECT_EQ(file.resolved, "");
  }
}

// Case names become test names, so they must stay valid identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, ModuleTrust, ::testing::ValuesIn(kTrustCases),
                         [](const auto& test) { return std::string(test.param.name); });

// $GRAFICI_MODULE_DIR first; a build tree's own folder before the installed
// one, any other program's own folder after it.
TEST(ModuleFolders, TheChosenFolderThenTheBuildTreeThenInstalledThenBesideTheProgram) {
  const testing::TemporaryFolder build_tree;
  const testing::TemporaryFolder elsewhere;
  // The marker file is what makes a folder count as a build tree.
  std::ofstream(build_tree.path() / "grafici-build-tree") << "marker\n";
  const std::string built = build_tree.path().string();
  const std::string other = elsewhere.path().string();
  // Cleared first so that a value set by the caller's environment does not add a folder.
  ASSERT_EQ(unsetenv("GRAFICI_MODULE_DIR"), 0);
  const std::vector<std::string> from_build = ModuleFolders(built);
  ASSERT_EQ(from_build.size(), 2u);
  EXPECT_EQ(from_build[0], built);
  // The installed folder's prefix depends on the installation, so only its ending is checked.
  EXPECT_TRUE(from_build[1].ends_with("/grafici/modules")) << from_build[1];
  // A folder without the marker comes after the installed one instead of before it.
  EXPECT_EQ(ModuleFolders(other), (std::vector<std::string>{from_build[1], other}));
  ASSERT_EQ(setenv("GRAFICI_MODULE_DIR", "/chosen", 1), 0);
  EXPECT_EQ(ModuleFolders(built), (std::vector<std::string>{"/chosen", built, from_build[1]}));
  ASSERT_EQ(unsetenv("GRAFICI_MODULE_DIR"), 0);
  // An empty program folder adds nothing, leaving only the installed folder.
  EXPECT_EQ(ModuleFolders(""), std::vector<std::string>{from_build[1]});
  // The program folder is the parent of the running executable.
  EXPECT_EQ(ProgramFolder(), fs::read_symlink("/proc/self/exe").parent_path().string());
}

// The planted module in $GRAFICI_MODULE_DIR: whatever way it was planted,
// the loader refuses it and says why, and none of its code runs.
struct PlantedCase {
  const char* name;
  // Makes the folder to name in $GRAFICI_MODULE_DIR, with the planted
  // module (the file `planted`) in it.
  fs::path (*plant)(const ModuleTree& tree, const fs::path& planted);
  // The empty string marks the control case, which must load.
  const char* refusal;  // "" for the control: a module planted where only we can
  bool needs_another_user = false;
};

const PlantedCase kPlantedCases[] = {
    {"TrustedControl",
     [](const ModuleTree& t, const fs::path& m) {
       // A copy of the planted module, under the name the loader looks for in the chosen folder.
       t.File("grafici-study.so", 0644, ::geteuid(), m);
       return t.root();
     },
     ""},
    {"WritableByAll",
     [](const ModuleTree& t, const fs::path& m) {
       t.File("grafici-study.so", 0666, ::geteuid(), m);
       return t.root();
     },
     "grafici-study.so è scrivibile da altri"},
    {"OwnedByAnotherUser",
     [](const ModuleTree& t, const fs::path& m) {
       t.File("grafici-study.so", 0644, kOtherUser, m);
       return t.root();
     },
     "grafici-study.so appartiene a un altro utente", true},
    {"LinkIntoAWorldWritableFolder",
     [](const ModuleTree& t, const fs::path& m) {
       const fs::path open = t.Folder("open", 0777);
       t.File("open/grafici-study.so", 0644, ::geteuid(), m);
       // The chosen folder itself is sound; only the link's target lies in the world-writable
       // folder.
       const fs::path chosen = t.Folder("chosen", 0755);
       t.Link("chosen/grafici-study.so", open / "grafici-study.so");
       return chosen;
     },
     "open è scrivibile da altri"},
    {"InsideAWorldWritableParent",
     [](const ModuleTree& t, const fs::path& m) {
       t.Folder("open", 0777);
       // The chosen folder is 0755, but its parent is world-writable.
       const fs::path chosen = t.Folder("open/chosen", 0755);
       t.File("open/chosen/grafici-study.so", 0644, ::geteuid(), m);
       return chosen;
     },
     "open è scrivibile da altri"},
};

void PrintTo(const PlantedCase& c, std::ostream* out) { *out << c.name; }

// Clears both variables even after a failed or skipped case, so later tests do not inherit them.
class PlantedModule : public ::testing::TestWithParam<PlantedCase> {
 protected:
  void TearDown() override {
    unsetenv("GRAFICI_MODULE_DIR");
    unsetenv("GRAFICI_TEST_MARKER");
  }
};

TEST_P(PlantedModule, IsRefusedBeforeAnyOfItsCodeRuns) {
  const PlantedCase& c = GetParam();
  if (c.needs_another_user && !CanActAsAnotherUser()) GTEST_SKIP() << "needs root to chown";
  const ModuleTree tree;
  // A copy of its own per case: a module loaded stays for the process.
  const fs::path module = tree.File(std::string("planted-") + c.name + ".so", 0644, ::geteuid(),
                                    GRAFICI_PLANTED_MODULE);
  // A module that loads writes "loaded\n" to the file named by GRAFICI_TEST_MARKER, so the file's
  // existence shows whether its code ran.
  const fs::path marker = tree.root() / "marker";
  ASSERT_EQ(setenv("GRAFICI_TEST_MARKER", marker.c_str(), 1), 0);
  // The variable names the folder that the case's plant function returns.
  ASSERT_EQ(setenv("GRAFICI_MODULE_DIR", c.plant(tree, module).c_str(), 1), 0);
  std::string message;
  try {
    // A refusal arrives as a ModuleError; when nothing is thrown, message stays empty.
    LoadModuleSymbol("grafici-study", kStudyInterface, kStudyEntrySymbol);
  } catch (const ModuleError& error) {
    message = error.what();
  }
  // The control proves that the marker is written on loading, which gives the absence checks in
  // the other cases their meaning.
  if (*c.refusal == '\0') {
    // The marker works: a module that may be loaded writes it.
    EXPECT_EQ(message, "");
    EXPECT_EQ(Text(marker), "loaded\n");
    return;
  }
  // No marker means the refused module was never loaded at all.
  EXPECT_FALSE(fs::exists(marker)) << Text(marker);
  EXPECT_TRUE(message.starts_with("il modulo grafici-study è stato rifiutato: ")) << message;
  EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Cases, PlantedModule, ::testing::ValuesIn(kPlantedCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A module of another version is loaded to read its version, and refused
// before anything in it is called, with both versions in the message.
TEST(ModuleVersion, AnotherVersionIsRefusedBeforeItIsCalled) {
  const ModuleTree tree;
  // The stale module is a copy of a build whose version differs while its interface number is the
  // same, so the version alone is enough to refuse it.
  tree.File("grafici-study.so", 0644, ::geteuid(), GRAFICI_STALE_MODULE);
  const fs::path marker = tree.root() / "marker";
  ASSERT_EQ(setenv("GRAFICI_TEST_MARKER", marker.c_str(), 1), 0);
  ASSERT_EQ(setenv("GRAFICI_MODULE_DIR", tree.root().c_str(), 1), 0);
  try {
    StudyOnDemand({0, 0, 0, 1, 0, 0, 1, 0}, -1, 1);
    ADD_FAILURE() << "studied with a module of another version";
  } catch (const ModuleError& error) {
    // The message names the module by its canonical path.
    const std::string path = fs::canonical(tree.root() / "grafici-study.so").string();
    EXPECT_EQ(std::string(error.what()),
              "Lo studio non è disponibile: il modulo grafici-study (" + path +
                  ") è della versione 0.9.0 (interfaccia " + std::to_string(kStudyInterface) +
                  "), il programma della versione " + kProgramVersion + " (interfaccia " +
                  std::to_string(kStudyInterface) + ")");
  }
  // The marker shows that the module was loaded to read its version, even though it was refused
  // before its entry was called.
  EXPECT_EQ(Text(marker), "loaded\n");  // read, never called
  unsetenv("GRAFICI_MODULE_DIR");
  unsetenv("GRAFICI_TEST_MARKER");
}

// A module that is there but does not load says why, in the loader's words.
TEST(ModuleLoading, AFileThatDoesNotLoadSaysWhy) {
  const ModuleTree tree;
  // Four bytes cannot load, so the dynamic loader's own error is what gets reported.
  tree.File("grafici-study.so", 0644);  // four bytes of an ELF header
  ASSERT_EQ(setenv("GRAFICI_MODULE_DIR", tree.root().c_str(), 1), 0);
  try {
    LoadModuleSymbol("grafici-study", kStudyInterface, kStudyEntrySymbol);
    ADD_FAILURE() << "loaded a broken module";
  } catch (const ModuleError& error) {
    const std::string message = error.what();
    const std::string path = fs::canonical(tree.root() / "grafici-study.so").string();
    // The loader's words follow the module's path, and they begin with the path too.
    EXPECT_TRUE(
        message.starts_with("il modulo grafici-study (" + path + ") non si carica: " + path + ": "))
        << message;
  }
  unsetenv("GRAFICI_MODULE_DIR");
}

// Without the module the study fails with the message the user reads; with
// it, the study is the one linked in, positions included.
TEST(StudyOnDemand, FailsClearlyWithoutTheModuleAndStudiesAsTheLinkedStudyWithIt) {
  const std::array<Real, 8> cubic = {0, 1, 0, -2, 0, 0, 3, -1};  // (x² − 2)/(3x − 1)
  ASSERT_EQ(unsetenv("GRAFICI_MODULE_DIR"), 0);
  // An installed module would make the missing-module message unreachable, so the test is skipped
  // rather than failed.
  for (const std::string& folder : ModuleFolders(ProgramFolder())) {
    if (fs::exists(folder + "/grafici-study.so")) {
      GTEST_SKIP() << "a module is installed in " << folder;
    }
  }
  try {
    StudyOnDemand(cubic, -2, 2);
    ADD_FAILURE() << "studied without the module";
  } catch (const ModuleError& error) {
    EXPECT_STREQ(error.what(), "Lo studio non è disponibile: manca il modulo grafici-study");
  }

  // From here on, the module is the one built alongside the tests.
  ASSERT_EQ(setenv("GRAFICI_MODULE_DIR", GRAFICI_BUILT_MODULE_DIR, 1), 0);
  // Both modes must agree with the study linked into the process.
  for (const StudyPositions positions : {StudyPositions::kWith, StudyPositions::kWithout}) {
    const FunctionStudy loaded = StudyOnDemand(cubic, -2, 2, positions);
    const FunctionStudy linked = StudyInProcess(cubic, -2, 2, positions);
    EXPECT_EQ(StudyRecords(loaded), StudyRecords(linked));
    // 3x − 1 vanishes only at x = 1/3, which lies inside [−2, 2], so there is exactly one pole.
    ASSERT_EQ(loaded.poles.size(), 1u);
    EXPECT_EQ(loaded.poles[0].x_real, linked.poles[0].x_real);
    EXPECT_EQ(loaded.slope_real, linked.slope_real);
    EXPECT_EQ(loaded.intercept_real, linked.intercept_real);
  }
  // Only the study with positions computes slope_real; without them it stays 0.
  EXPECT_NE(StudyOnDemand(cubic, -2, 2, StudyPositions::kWith).slope_real, 0);
  EXPECT_EQ(StudyOnDemand(cubic, -2, 2, StudyPositions::kWithout).slope_real, 0);
}

}  // namespace
}  // namespace grafici
