// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/output_files.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "files/temporary_files.h"

namespace grafici {
namespace {

// As the system counts them (MAXSYMLINKS).
constexpr int kMostLinks = 40;

// The folder part of `path` with its slash, empty for a bare name.
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One step along a chain of symbolic links.
enum class Step {
  kFollowed,    // `path` was a link: now its target
  kEnd,         // `path` is no link (or nothing)
  kUnreadable,  // errno set
};
Step FollowLink(std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return Step::kEnd;
  std::string target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 1, '\0');
  const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
  if (length < 0) return Step::kUnreadable;
  if (static_cast<std::size_t>(length) >= target.size()) {  // changed meanwhile
    errno = ELOOP;
    return Step::kUnreadable;
  }
  target.resize(static_cast<std::size_t>(length));
  path = target.starts_with('/') ? target : FolderOf(path) + target;
  return Step::kFollowed;
}

// `path` followed through symbolic links to the name of its final target,
// which need not exist. False (errno set) for a loop or an unreadable link.
bool FollowLinks(std::string& path) {
  for (int links = 0; links <= kMostLinks; ++links) {
    const Step step = FollowLink(path);
    if (step != Step::kFollowed) return step == Step::kEnd;
  }
  errno = ELOOP;
  return false;
}

// Whether `path` is the entry of descriptor 1 in the process's folder of
// open files (/proc/self/fd/1, /dev/fd/1): standard output itself, not a
// name of the file it is open on.
bool IsStandardOutputEntry(const std::string& path) {
  if (NameOf(path) != "1") return false;
  const std::string folder = FolderOf(path);
  struct stat entries {
  }, own{};
  return ::stat(folder.empty() ? "." : folder.c_str(), &entries) == 0 &&
         ::stat("/proc/self/fd", &own) == 0 && entries.st_dev == own.st_dev &&
         entries.st_ino == own.st_ino;
}

// Whether `path` leads through symbolic links to that entry, as /dev/stdout
// does.
bool LeadsToStandardOutput(std::string path) {
  for (int links = 0; links <= kMostLinks; ++links) {
    if (IsStandardOutputEntry(path)) return true;
    if (FollowLink(path) != Step::kFollowed) return false;
  }
  return false;
}

bool InGroup(gid_t group) {
  if (::getegid() == group) return true;
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = ::getgroups(count, groups.data());
  for (int i = 0; i < got; ++i) {
    if (groups[static_cast<std::size_t>(i)] == group) return true;
  }
  return false;
}

// From the permission bits alone: root passes every check of the system's,
// and a read-only file must stay read-only for root too.
bool MayWrite(const struct stat& status) {
  const uid_t user = ::geteuid();
  if (user == 0) return (status.st_mode & 0222) != 0;
  if (user == status.st_uid) return (status.st_mode & S_IWUSR) != 0;
  if (InGroup(status.st_gid)) return (status.st_mode & S_IWGRP) != 0;
  return (status.st_mode & S_IWOTH) != 0;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// ".grafici-" and six random letters.
std::string TemporaryName() {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[6] = {};
  if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
    const auto seed = static_cast<unsigned>(::getpid()) ^ static_cast<unsigned>(::time(nullptr));
    for (std::size_t i = 0; i < sizeof random; ++i) {
      random[i] = static_cast<unsigned char>(seed >> (4 * i));
    }
  }
  std::string name = ".grafici-";
  for (const unsigned char r : random) name += kLetters[r % (sizeof kLetters - 1)];
  return name;
}

// A file as the system knows it, whatever its names.
struct FileId {
  dev_t device;
  ino_t inode;
  bool operator==(const FileId&) const = default;
};

// One output on its way: a temporary file beside the target, or the target
// itself written directly.
class Target final : public ByteSink {
 public:
  Target() = default;
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  ~Target() override {
    if (fd_ >= 0 && fd_ != STDOUT_FILENO) ::close(fd_);
    if (!temporary_.empty()) ::unlinkat(folder_, temporary_.c_str(), 0);
    ForgetTemporaryFile(slot_);
    if (folder_ >= 0) ::close(folder_);
  }

  bool Open(const std::string& given, FifoWithoutReader without_reader) {
    if (given == "-") return UseStandardOutput();
    // What the name leads to, through every link, /proc's links to open
    // files included (/dev/stdout, /proc/self/fd/N): those name no file
    // that could be replaced, but a pipe, a terminal or a file to write.
    struct stat status {};
    const bool exists = ::stat(given.c_str(), &status) == 0;
    if (!exists && errno != ENOENT) return Fail(errno);
    if (exists) {
      if (S_ISDIR(status.st_mode)) return Refuse(Refusal::kFolder);
      if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode) && !S_ISCHR(status.st_mode)) {
        return Refuse(Refusal::kOtherKind);
      }
      if (!MayWrite(status)) return Refuse(Refusal::kNotWritable);
      // Standard output by another name: its descriptor, as for "-". A
      // regular file opened afresh would be written from its start, over
      // what a shell's ">>" keeps, or replaced.
      if (LeadsToStandardOutput(given)) return UseStandardOutput();
      if (!S_ISREG(status.st_mode)) return OpenDirectly(given, status, without_reader);
      if (status.st_nlink > 1) return Refuse(Refusal::kHardLinked);
      replaced_ = FileId{status.st_dev, status.st_ino};
    }
    // A regular file, or none yet: the name of the final target, in whose
    // folder the temporary file goes.
    std::string path = given;
    if (!FollowLinks(path)) return Fail(errno);
    name_ = NameOf(path);
    // A folder's name ("x/", "x/.", "x/.."): no such folder, or the stat
    // above would have found it.
    if (name_.empty() || name_ == "." || name_ == "..") return Fail(ENOENT);
    if (exists) {
      struct stat final_status {};
      if (::lstat(path.c_str(), &final_status) != 0) return Fail(errno);
      // A link to an open file that is no longer there (deleted, renamed).
      if (final_status.st_dev != status.st_dev || final_status.st_ino != status.st_ino) {
        return Fail(ENOENT);
      }
    }
    const std::string folder = FolderOf(path);
    folder_ = ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) return Fail(errno);
    return CreateTemporary(exists ? &status : nullptr);
  }

  bool Write(std::string_view bytes) override {
    if (failure_.error_number != 0) return false;
    return WriteAll(fd_, bytes) || Fail(errno);
  }

  // Where the bytes end: the open file written directly, or the name in
  // its folder and the file it replaces, if any.
  struct Place {
    std::optional<FileId> file;
    std::optional<FileId> folder;
    std::string name;

    // The same name in the same folder, or the same file however reached
    // (standard output, and the name of the file it is open on).
    bool Shares(const Place& other) const {
      return (folder && folder == other.folder && name == other.name) ||
             (file && file == other.file);
    }
  };
  std::optional<Place> place() const {
    struct stat status {};
    if (::fstat(direct_ ? fd_ : folder_, &status) != 0) return std::nullopt;
    const FileId id{status.st_dev, status.st_ino};
    if (direct_) return Place{id, std::nullopt, std::string()};
    return Place{replaced_, id, name_};
  }

  bool direct() const { return direct_; }
  const FileFailure& failure() const { return failure_; }
  bool RefuseAsTaken() { return Refuse(Refusal::kSameTarget); }
  void NoteFailure(int error_number) {
    if (failure_.error_number == 0 && failure_.refusal == Refusal::kNone) Fail(error_number);
  }

  // The bytes on the disk (or on their way to the reader), the file closed.
  bool Finish() {
    if (fd_ == STDOUT_FILENO) return true;  // closed with the standard output
    const bool synced = direct_ || ::fsync(fd_) == 0;
    const int error = errno;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!synced) return Fail(error);
    return closed || Fail(errno);
  }

  bool Commit() {
    if (direct_) return true;
    if (::renameat(folder_, temporary_.c_str(), folder_, name_.c_str()) != 0) return Fail(errno);
    temporary_.clear();
    return true;
  }

 private:
  bool Fail(int error_number) {
    failure_.error_number = error_number != 0 ? error_number : EIO;
    return false;
  }
  bool Refuse(Refusal refusal) {
    failure_.refusal = refusal;
    return false;
  }

  // Written at its offset, or at the end where it was opened to append;
  // closed with the program's standard output.
  bool UseStandardOutput() {
    direct_ = true;
    fd_ = STDOUT_FILENO;
    return true;
  }

  bool OpenDirectly(const std::string& path, const struct stat& before,
                    FifoWithoutReader without_reader) {
    direct_ = true;
    // Not waiting for a reader: the open fails at once without one
    // (ENXIO), and the writes then wait as usual.
    const bool at_once = S_ISFIFO(before.st_mode) && without_reader == FifoWithoutReader::kRefuse;
    fd_ = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (at_once ? O_NONBLOCK : 0));
    if (fd_ < 0) return at_once && errno == ENXIO ? Refuse(Refusal::kNoReader) : Fail(errno);
    if (at_once) {
      const int flags = ::fcntl(fd_, F_GETFL);
      if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) return Fail(errno);
    }
    struct stat now {};
    if (::fstat(fd_, &now) != 0) return Fail(errno);
    // Swapped for another file between the look and the open.
    if (now.st_dev != before.st_dev || now.st_ino != before.st_ino) return Fail(EAGAIN);
    return true;
  }

  bool CreateTemporary(const struct stat* old) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string name = TemporaryName();
      slot_ = RememberTemporaryFile(folder_, name.c_str());
      // A new file gets the usual 0666 less the umask from the system; an
      // old file's bits are set once its owner is.
      fd_ = ::openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                     old ? 0600 : 0666);
      if (fd_ >= 0) {
        temporary_ = name;
        break;
      }
      const int error = errno;
      ForgetTemporaryFile(slot_);
      slot_ = -1;
      if (error != EEXIST) return Fail(error);
    }
    if (fd_ < 0) return Fail(EEXIST);
    if (!old) return true;
    if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
      // Where the process may: root keeps the owner, a member the group.
      if (::fchown(fd_, old->st_uid, old->st_gid) != 0) {
        [[maybe_unused]] const int ignored = ::fchown(fd_, static_cast<uid_t>(-1), old->st_gid);
      }
    }
    return ::fchmod(fd_, old->st_mode & 0777) == 0 || Fail(errno);
  }

  bool direct_ = false;
  int fd_ = -1;
  std::optional<FileId> replaced_;  // the existing file a temporary one replaces
  int folder_ = -1;                 // where the temporary file is
  std::string name_;                // the target's name in that folder
  std::string temporary_;           // while it exists
  int slot_ = -1;
  FileFailure failure_;
};

}  // namespace

std::string Describe(const FileFailure& failure) {
  switch (failure.refusal) {
    case Refusal::kFolder:
      return "è una cartella";
    case Refusal::kOtherKind:
      return "non è un file, una FIFO né un dispositivo a caratteri";
    case Refusal::kNotWritable:
      return "i permessi del file non ne consentono la scrittura";
    case Refusal::kHardLinked:
      return "il file ha altri collegamenti fisici";
    case Refusal::kSameTarget:
      return "vi si scrive già un'altra immagine";
    case Refusal::kNoReader:
      return "è una FIFO che nessun programma sta leggendo";
    case Refusal::kNone:
      break;
  }
  return std::strerror(failure.error_number);
}

bool IsStandardOutput(const std::string& path) {
  if (path == "-" || LeadsToStandardOutput(path)) return true;
  struct stat target {
  }, output{};
  return ::stat(path.c_str(), &target) == 0 && ::fstat(STDOUT_FILENO, &output) == 0 &&
         (S_ISFIFO(target.st_mode) || S_ISCHR(target.st_mode)) && target.st_dev == output.st_dev &&
         target.st_ino == output.st_ino;
}

std::optional<OutputFailure> WriteOutputs(const std::vector<FileOutput>& outputs,
                                          FifoWithoutReader without_reader) {
  std::vector<std::unique_ptr<Target>> targets;
  const auto failed = [&outputs](std::size_t i, const Target& target) {
    return OutputFailure{outputs[i].path, target.failure()};
  };
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    targets.push_back(std::make_unique<Target>());
    if (!targets[i]->Open(outputs[i].path, without_reader)) return failed(i, *targets[i]);
    const auto place = targets[i]->place();
    if (!place) {
      targets[i]->NoteFailure(errno);
      return failed(i, *targets[i]);
    }
    for (std::size_t j = 0; j < i; ++j) {
      const auto earlier = targets[j]->place();
      if (earlier && earlier->Shares(*place)) {
        targets[i]->RefuseAsTaken();
        return failed(i, *targets[i]);
      }
    }
  }
  // The files to be renamed first, then those written directly: a failure
  // up to the last of these leaves every regular file as it was.
  for (const bool direct : {false, true}) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
      Target& target = *targets[i];
      if (target.direct() != direct) continue;
      if (!outputs[i].write(target)) target.NoteFailure(ENOMEM);
      if (target.failure().error_number != 0 || !target.Finish()) return failed(i, target);
    }
  }
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (!targets[i]->Commit()) return failed(i, *targets[i]);
  }
  return std::nullopt;
}

}  // namespace grafici
