// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace grafici {
namespace {

// The folder part of `path`, with its slash; empty for a bare name.
std::string FolderOf(const std::string& path) {
  // For "out/plot.png" this gives "out/", so the temporary file sits in the target's folder and
  // the rename stays within one file system.
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);  // reading the mask means setting it
  ::umask(mask);
  // mkostemp creates the file with mode 0600. With umask 022 this gives 0644, the mode a newly
  // created file would get.
  return static_cast<mode_t>(0666 & ~mask);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // An interrupted write is retried. A write of zero bytes counts as failure rather than
    // looping.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes) {
  std::string name = FolderOf(path) + ".grafici-XXXXXX";
  std::vector<char> temporary(name.begin(), name.end());
  temporary.push_back('\0');
  // mkostemp fills in the XXXXXX of a writable, NUL-terminated buffer, hence the copy into a
  // vector.
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  const bool written = ::fchmod(fd, NewFileMode()) == 0 && WriteAll(fd, bytes);
  const int write_error = errno;
  const bool closed = ::close(fd) == 0;
  const int close_error = errno;
  // rename replaces the target in one step, so the target never holds half the bytes. On any
  // failure the temporary file is removed instead.
  if (written && closed && ::rename(temporary.data(), path.c_str()) == 0) return std::nullopt;
  const int error = !written ? write_error : !closed ? close_error : errno;
  ::unlink(temporary.data());
  return std::strerror(error);
}

}  // namespace grafici
