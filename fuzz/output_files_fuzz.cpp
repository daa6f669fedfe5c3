// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the rules of the files the program writes (WriteOutputs,
// IsStandardOutput), in a private temporary folder laid out by the input:
// regular files of any permission bits, folders, FIFOs, symbolic links
// (relative, absolute, through "..", to a folder, dangling, into a missing
// folder, in loops) and hard links; standard output a pipe or one of the
// FIFOs. What must hold, against a model of the layout written here:
//  - the first output that breaks a rule fails, for its reason: a folder, a
//    file its bits do not let the user write, a regular file of more names
//    than one, a loop, a missing folder, a path through a file, a target an
//    earlier output leads to (standard output twice, two names of one FIFO,
//    of one file or of one new file); else the first whose bytes cannot be
//    made, the files to be renamed before those written directly;
//  - on success every target holds exactly its bytes, a replaced file with
//    its old permission bits (set-user-ID and set-group-ID dropped), a new
//    one with 0666 less the umask, links left as links;
//  - on failure no file changes, none appears, and nothing reaches a FIFO
//    or standard output before every file is ready;
//  - nothing is left behind (".grafici-…"), whatever happens;
//  - IsStandardOutput holds for "-" and the names of standard output's FIFO
//    only.
// Input: one byte of flags (1 standard output on the first FIFO), then eight
// entries e0 … e7 beside the empty folder d, of two bytes each (a kind: none,
// file, folder, FIFO, link, hard link; and its detail: the bits, the link's
// target), then how many outputs (1 … 4) and for each two bytes (its name:
// e0 … e7, "-", d/new, d/../eK, ./eK or eK/new; its bytes: how many, whether
// their making fails, whether they come in two pieces).

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "files/output_files.h"
#include "support/fuzz_bytes.h"
#include "support/temporary_folder.h"

namespace {

using grafici::FileOutput;
using grafici::Refusal;
using grafici::testing::FuzzBytes;

constexpr int kEntries = 8;
constexpr int kMostOutputs = 4;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

enum class Kind { kNone, kFile, kFolder, kFifo, kLink, kHardLink };

// Where a link points: an entry (written "eK", "<root>/eK" or "d/../eK"),
// the missing file d/new, the folder d, or a file in a folder that is not
// there.
struct LinkTarget {
  enum { kEntry, kNewInD, kFolderD, kMissingFolder } to = kEntry;
  int entry = 0;
  std::string text;
};

// A file or FIFO, under one name or more.
struct Object {
  bool fifo = false;
  mode_t mode = 0;
  std::string content;
  int names = 1;
};

struct Entry {
  Kind kind = Kind::kNone;
  int object = -1;  // a file or a FIFO
  LinkTarget link;
};

// Where a name leads, by the model.
struct Resolved {
  enum {
    kMissing,
    kMissingFolder,
    kNotFolder,  // a path through a file
    kLoop,
    kFolder,
    kObject,
    kStandardOutput
  } what = kMissing;
  // A missing file or a regular one: "<folder>/<name>"; a folder: its name.
  std::string place{};
  int object = -1;
};

class Layout {
 public:
  Layout(const std::string& root, FuzzBytes& bytes) : root_(root) {
    if (::mkdir((root_ + "/d").c_str(), 0755) != 0) Fail("cannot make d");
    for (int i = 0; i < kEntries; ++i) {
      const auto kind = static_cast<std::uint8_t>(bytes.Next());
      const auto detail = static_cast<std::uint8_t>(bytes.Next());
      Make(i, static_cast<Kind>(kind % 6), detail);
    }
  }

  std::string Name(int i) const { return root_ + "/e" + std::to_string(i); }
  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<Object>& objects() { return objects_; }
  const std::string& root() const { return root_; }

  Resolved ResolveEntry(int i, std::set<int>& seen) const {
    if (!seen.insert(i).second) return {Resolved::kLoop};
    const Entry& e = entries_[static_cast<std::size_t>(i)];
    switch (e.kind) {
      case Kind::kNone:
        return {Resolved::kMissing, "root/e" + std::to_string(i)};
      case Kind::kFolder:
        return {Resolved::kFolder, "e" + std::to_string(i)};
      case Kind::kFile:
      case Kind::kHardLink:
      case Kind::kFifo:
        return {Resolved::kObject, "root/e" + std::to_string(i), e.object};
      case Kind::kLink:
        switch (e.link.to) {
          case LinkTarget::kNewInD:
            return {Resolved::kMissing, "d/new"};
          case LinkTarget::kFolderD:
            return {Resolved::kFolder, "d"};
          case LinkTarget::kMissingFolder:
            return {Resolved::kMissingFolder};
          case LinkTarget::kEntry:
            return ResolveEntry(e.link.entry, seen);
        }
    }
    return {};
  }

 private:
  void Make(int i, Kind kind, std::uint8_t detail) {
    Entry entry;
    const std::string name = Name(i);
    if (kind == Kind::kFile) {
      Object file;
      file.mode = 0444 | (detail & 1 ? 0200 : 0) | (detail & 2 ? 0020 : 0) |
                  (detail & 4 ? 0002 : 0) | (detail & 8 ? 0100 : 0) | (detail & 16 ? 04000 : 0) |
                  (detail & 32 ? 02000 : 0);
      if (detail & 64) file.mode &= ~mode_t{0222};
      file.content = "e" + std::to_string(i) + "\n";
      const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      struct stat status {};
      if (fd < 0 || ::write(fd, file.content.data(), file.content.size()) < 0 ||
          ::fchmod(fd, file.mode) != 0 || ::fstat(fd, &status) != 0 || ::close(fd) != 0) {
        Fail("cannot make " + name);
      }
      // The bits the system kept: for a user other than root it drops
      // set-group-ID on a file of a group not the user's.
      file.mode = status.st_mode & 07777;
      entry.object = Add(file);
    } else if (kind == Kind::kFolder) {
      if (::mkdir(name.c_str(), 0755) != 0) Fail("cannot make " + name);
    } else if (kind == Kind::kFifo) {
      Object fifo;
      fifo.fifo = true;
      fifo.mode = detail & 1 ? 0444 : 0644;
      if (::mkfifo(name.c_str(), 0600) != 0 || ::chmod(name.c_str(), fifo.mode) != 0) {
        Fail("cannot make " + name);
      }
      entry.object = Add(fifo);
    } else if (kind == Kind::kLink) {
      LinkTarget& link = entry.link;
      const int to = (detail & 0x3F) % 11;
      if (to < kEntries) {
        link.entry = to;
        const std::string target = "e" + std::to_string(to);
        link.text = detail & 0x80 ? Name(to) : detail & 0x40 ? "d/../" + target : target;
      } else if (to == kEntries) {
        link.to = LinkTarget::kNewInD;
        link.text = detail & 0x80 ? root_ + "/d/new" : "d/new";
      } else if (to == kEntries + 1) {
        link.to = LinkTarget::kFolderD;
        link.text = detail & 0x80 ? root_ + "/d" : "d";
      } else {
        link.to = LinkTarget::kMissingFolder;
        link.text = "missing/x";
      }
      if (::symlink(link.text.c_str(), name.c_str()) != 0) Fail("cannot make " + name);
    } else if (kind == Kind::kHardLink) {
      const int of = detail % kEntries;
      const Entry* other = of < i ? &entries_[static_cast<std::size_t>(of)] : nullptr;
      if (other && other->object >= 0) {
        if (::link(Name(of).c_str(), name.c_str()) != 0) Fail("cannot link " + name);
        entry.object = other->object;
        ++objects_[static_cast<std::size_t>(entry.object)].names;
      } else {
        kind = Kind::kNone;
      }
    }
    entry.kind = kind;
    entries_.push_back(entry);
  }

  int Add(const Object& object) {
    objects_.push_back(object);
    return static_cast<int>(objects_.size()) - 1;
  }

  std::string root_;
  std::vector<Entry> entries_;
  std::vector<Object> objects_;
};

// Reads what is waiting at `fd`, which does not block.
std::string Drain(int fd) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

std::string ReadFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) Fail("cannot read " + path);
  std::string bytes = Drain(fd);
  ::close(fd);
  return bytes;
}

std::set<std::string> Listing(const std::string& folder) {
  std::set<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) Fail("cannot list " + folder);
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.insert(name);
  }
  ::closedir(dir);
  return names;
}

bool MayWrite(mode_t mode) { return (mode & (::geteuid() == 0 ? 0222 : 0200)) != 0; }

// One output asked: its name as given, where the model says it leads, its
// bytes and whether their making fails.
struct Asked {
  std::string path;
  Resolved resolved;
  std::string bytes;
  bool fails = false;
  bool in_pieces = false;
};

struct Expected {
  std::optional<std::size_t> failing;  // index of the output
  grafici::FileFailure failure;
  bool before_writing = false;  // found before any byte was written
};

Expected Predict(const std::vector<Asked>& asked, const std::vector<Object>& objects,
                 int standard_output) {
  Expected expected;
  const auto refuse = [&expected](std::size_t i, Refusal refusal, int error) {
    expected.failing = i;
    expected.failure = {refusal, error};
    expected.before_writing = true;
    return expected;
  };
  std::vector<std::string> places;
  std::vector<bool> direct;
  for (std::size_t i = 0; i < asked.size(); ++i) {
    const Resolved& r = asked[i].resolved;
    std::string place;
    switch (r.what) {
      case Resolved::kLoop:
        return refuse(i, Refusal::kNone, ELOOP);
      case Resolved::kMissingFolder:
        return refuse(i, Refusal::kNone, ENOENT);
      case Resolved::kNotFolder:
        return refuse(i, Refusal::kNone, ENOTDIR);
      case Resolved::kFolder:
        return refuse(i, Refusal::kFolder, 0);
      case Resolved::kStandardOutput:
        place = "object " + std::to_string(standard_output);
        direct.push_back(true);
        break;
      case Resolved::kMissing:
        place = r.place;
        direct.push_back(false);
        break;
      case Resolved::kObject: {
        const Object& o = objects[static_cast<std::size_t>(r.object)];
        if (!MayWrite(o.mode)) return refuse(i, Refusal::kNotWritable, 0);
        if (!o.fifo && o.names > 1) return refuse(i, Refusal::kHardLinked, 0);
        place = o.fifo ? "object " + std::to_string(r.object) : r.place;
        direct.push_back(o.fifo);
        break;
      }
    }
    for (const std::string& before : places) {
      if (before == place) return refuse(i, Refusal::kSameTarget, 0);
    }
    places.push_back(place);
  }
  for (const bool directly : {false, true}) {
    for (std::size_t i = 0; i < asked.size(); ++i) {
      if (direct[i] == directly && asked[i].fails) {
        expected.failing = i;
        expected.failure = {Refusal::kNone, ENOMEM};
        expected.before_writing = !directly;
        return expected;
      }
    }
  }
  return expected;
}

// Standard output, for the call: a pipe of its own, or a FIFO of the layout.
class StandardOutput {
 public:
  explicit StandardOutput(int fd) : saved_(::dup(STDOUT_FILENO)) {
    std::fflush(stdout);
    if (saved_ < 0 || ::dup2(fd, STDOUT_FILENO) < 0) Fail("cannot replace standard output");
  }
  ~StandardOutput() {
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
  }
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

 private:
  int saved_;
};

// A folder of the layout holds the file "new" when it was written there,
// with its bytes, and nothing else.
void CheckFolder(const std::string& root, const std::string& folder,
                 const std::map<std::string, const Asked*>& written) {
  const auto w = written.find(folder + "/new");
  const bool expected = w != written.end();
  if (Listing(root + "/" + folder) !=
      (expected ? std::set<std::string>{"new"} : std::set<std::string>{})) {
    Fail(folder + " holds what it should not");
  }
  if (expected && ReadFile(root + "/" + folder + "/new") != w->second->bytes) {
    Fail(folder + "/new is not as written");
  }
}

void Run(const std::string& root, FuzzBytes& bytes) {
  const auto flags = static_cast<std::uint8_t>(bytes.Next());
  Layout layout(root, bytes);
  std::vector<Object>& objects = layout.objects();

  // A reader on every FIFO, so that opening one to write does not wait.
  std::map<int, int> readers;  // object → descriptor
  std::map<int, std::string> fifo_names;
  for (int i = 0; i < kEntries; ++i) {
    const int object = layout.entries()[static_cast<std::size_t>(i)].object;
    if (object < 0 || !objects[static_cast<std::size_t>(object)].fifo) continue;
    if (readers.contains(object)) continue;
    fifo_names[object] = layout.Name(i);
    readers[object] = ::open(layout.Name(i).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (readers[object] < 0) Fail("cannot open a FIFO to read");
  }
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_NONBLOCK | O_CLOEXEC) != 0) Fail("cannot make a pipe");
  int standard_output = -1;  // the pipe
  int writer = pipe_fds[1];
  if ((flags & 1) && !readers.empty()) {
    // Unless its bits keep a user other than root from writing it.
    const int fd = ::open(fifo_names.begin()->second.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) {
      standard_output = fifo_names.begin()->first;
      writer = fd;
    }
  }

  std::vector<Asked> asked;
  const int count = 1 + static_cast<int>(bytes.Next() % kMostOutputs);
  for (int i = 0; i < count; ++i) {
    const auto name = static_cast<std::uint8_t>(bytes.Next());
    const auto making = static_cast<std::uint8_t>(bytes.Next());
    Asked a;
    const int which = name % 13, entry = (name >> 4) % kEntries;
    std::set<int> seen;
    if (which < kEntries) {
      a.path = layout.Name(which);
      a.resolved = layout.ResolveEntry(which, seen);
    } else if (which == kEntries) {
      a.path = "-";
      a.resolved = {Resolved::kStandardOutput};
    } else if (which == kEntries + 1) {
      a.path = root + "/d/new";
      a.resolved = {Resolved::kMissing, "d/new"};
    } else if (which < kEntries + 4) {
      a.path = root + (which == kEntries + 2 ? "/d/../e" : "/./e") + std::to_string(entry);
      a.resolved = layout.ResolveEntry(entry, seen);
    } else {  // a new file in the folder eK leads to, when it is one
      a.path = layout.Name(entry) + "/new";
      const Resolved folder = layout.ResolveEntry(entry, seen);
      switch (folder.what) {
        case Resolved::kFolder:
          a.resolved = {Resolved::kMissing, folder.place + "/new"};
          break;
        case Resolved::kObject:
          a.resolved = {Resolved::kNotFolder};
          break;
        case Resolved::kLoop:
          a.resolved = folder;
          break;
        default:
          a.resolved = {Resolved::kMissingFolder};
      }
    }
    a.bytes = std::string(making & 0x3F, static_cast<char>('A' + i));
    a.fails = making & 0x40;
    a.in_pieces = making & 0x80;
    asked.push_back(a);
  }

  std::vector<FileOutput> outputs;
  for (const Asked& a : asked) {
    outputs.push_back({a.path, [&a](grafici::ByteSink& sink) {
                         const std::size_t half = a.in_pieces ? a.bytes.size() / 2 : 0;
                         const bool written =
                             sink.Write(std::string_view(a.bytes).substr(0, half)) &&
                             sink.Write(std::string_view(a.bytes).substr(half));
                         return written && !a.fails;
                       }});
  }
  const Expected expected = Predict(asked, objects, standard_output);
  std::optional<grafici::OutputFailure> failure;
  {
    const StandardOutput replaced(writer);
    for (const Asked& a : asked) {
      const Resolved& r = a.resolved;
      const bool is_standard_output =
          r.what == Resolved::kStandardOutput ||
          (r.what == Resolved::kObject && r.object >= 0 && r.object == standard_output);
      if (grafici::IsStandardOutput(a.path) != is_standard_output) {
        Fail("IsStandardOutput is wrong for " + a.path);
      }
    }
    failure = grafici::WriteOutputs(outputs);
  }
  if (writer != pipe_fds[1]) ::close(writer);
  ::close(pipe_fds[1]);

  // The reason, and for which output.
  if (failure.has_value() != expected.failing.has_value()) {
    Fail(failure ? "failed: " + failure->path + ": " + grafici::Describe(failure->failure)
                 : "succeeded where the model fails output " + std::to_string(*expected.failing));
  }
  if (failure && (failure->path != asked[*expected.failing].path ||
                  failure->failure.refusal != expected.failure.refusal ||
                  failure->failure.error_number != expected.failure.error_number)) {
    Fail("failed for " + failure->path + ": " + grafici::Describe(failure->failure) +
         "; the model: " + asked[*expected.failing].path + ": " +
         grafici::Describe(expected.failure));
  }

  // What each place holds now: written whole on success, else as it was.
  std::map<std::string, const Asked*> written;  // place → output
  std::map<int, std::string> streamed;          // object → bytes
  for (const Asked& a : asked) {
    const Resolved& r = a.resolved;
    if (failure) break;
    if (r.what == Resolved::kStandardOutput) {
      streamed[standard_output] += a.bytes;
    } else if (r.what == Resolved::kMissing) {
      written[r.place] = &a;
    } else if (objects[static_cast<std::size_t>(r.object)].fifo) {
      streamed[r.object] += a.bytes;
    } else {
      written[r.place] = &a;
    }
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  for (std::size_t i = 0; i < layout.entries().size(); ++i) {
    const Entry& e = layout.entries()[i];
    const std::string name = layout.Name(static_cast<int>(i));
    const std::string place = "root/e" + std::to_string(i);
    struct stat status {};
    const bool exists = ::lstat(name.c_str(), &status) == 0;
    const auto w = written.find(place);
    if (e.kind == Kind::kLink) {
      if (!exists || !S_ISLNK(status.st_mode)) Fail("a link is no longer a link: " + name);
      continue;
    }
    if (e.kind == Kind::kFolder) {
      CheckFolder(root, "e" + std::to_string(i), written);
      continue;
    }
    if (e.kind == Kind::kNone) {
      if (exists != (w != written.end())) Fail("a file appeared, or was not written: " + name);
      if (exists && (!S_ISREG(status.st_mode) || (status.st_mode & 07777) != (0666 & ~mask) ||
                     ReadFile(name) != w->second->bytes)) {
        Fail("a new file is not as written: " + name);
      }
      continue;
    }
    const Object& o = objects[static_cast<std::size_t>(e.object)];
    if (!exists) Fail("a file went: " + name);
    if (o.fifo) {
      if (!S_ISFIFO(status.st_mode)) Fail("a FIFO was replaced: " + name);
      continue;
    }
    const bool replaced = w != written.end();
    const mode_t mode = replaced ? o.mode & 0777 : o.mode;
    if ((status.st_mode & 07777) != mode) Fail("wrong permission bits: " + name);
    if (ReadFile(name) != (replaced ? w->second->bytes : o.content)) {
      Fail("a file holds other bytes: " + name);
    }
  }
  CheckFolder(root, "d", written);
  for (const std::string& name : Listing(root)) {
    if (name.starts_with(".grafici-")) Fail("a temporary file left behind: " + name);
  }

  // The streams: everything on success; nothing when the failure came before
  // any byte was written.
  const std::string on_pipe = Drain(pipe_fds[0]);
  ::close(pipe_fds[0]);
  if (standard_output < 0) {
    if (!failure ? on_pipe != streamed[-1] : expected.before_writing && !on_pipe.empty()) {
      Fail("standard output got other bytes");
    }
  } else if (!on_pipe.empty()) {
    Fail("the pipe got bytes while standard output was a FIFO");
  }
  for (const auto& [object, fd] : readers) {
    const std::string got = Drain(fd);
    ::close(fd);
    if (!failure ? got != streamed[object] : expected.before_writing && !got.empty()) {
      Fail("a FIFO got other bytes");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const grafici::testing::TemporaryFolder folder("grafici-fuzz");
  FuzzBytes bytes(data, size);
  Run(folder.path().string(), bytes);
  return 0;
}
