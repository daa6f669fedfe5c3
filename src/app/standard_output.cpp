// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace grafici {
namespace {
bool closed_at_start = false;
int first_error = 0;  // of a write that failed before the close
}  // namespace

void WriteStandardOutput(std::string_view bytes) {
  // A write longer than the buffer may fail inside fwrite and still count
  // every byte as taken: the stream's error flag tells.
  errno = 0;
  const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  if ((!whole || std::ferror(stdout) != 0) && first_error == 0) first_error = errno;
}

void GuardStandardOutput() {
  if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) return;
  closed_at_start = true;
  open("/dev/null", O_WRONLY | O_CLOEXEC);  // the lowest free descriptor: 1
}

bool CloseStandardOutput() {
  const bool failed_earlier = std::ferror(stdout) != 0;  // a write that failed before
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  int error = closed_at_start ? EBADF : first_error != 0 ? first_error : errno;
  const bool closed = std::fclose(stdout) == 0;
  if (flushed && !closed_at_start && first_error == 0) error = errno;
  if (!closed_at_start && !failed_earlier && flushed && closed) return true;
  // errno tells nothing about a write that failed before this call.
  std::fprintf(stderr, "grafici: impossibile scrivere lo standard output: %s\n",
               error != 0 ? std::strerror(error) : "errore di scrittura");
  return false;
}

}  // namespace grafici
