// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/study_apart.h"

#include <fcntl.h>
#include <flint/flint.h>
#include <gmp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <new>

#include "study/study_bytes.h"

namespace grafici {
namespace {

// The child's status when an allocation failed (ENOMEM's number).
constexpr int kOutOfMemory = 12;

// In the child only: an allocation that fails ends it at once, silently,
// before FLINT or GMP could print and abort, and without unwinding.
[[noreturn]] void OutOfMemory() { ::_exit(kOutOfMemory); }

void* Checked(void* block) {
  if (block == nullptr) OutOfMemory();
  return block;
}
void* Allocate(std::size_t size) { return Checked(std::malloc(size)); }
void* AllocateZeroed(std::size_t count, std::size_t size) {
  return Checked(std::calloc(count, size));
}
void* Reallocate(void* block, std::size_t size) { return Checked(std::realloc(block, size)); }
void* GmpReallocate(void* block, std::size_t, std::size_t size) { return Reallocate(block, size); }
void GmpFree(void* block, std::size_t) { std::free(block); }

void RunChild(const std::function<std::string()>& work, int out, pid_t parent) {
  // Ends with the thread that forked it, should the program end first (or
  // have ended already).
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(EXIT_FAILURE);
  // FLINT prints its faults on standard output, which may carry a picture.
  ::dup2(STDERR_FILENO, STDOUT_FILENO);
  std::set_new_handler(OutOfMemory);
  __flint_set_memory_functions(Allocate, AllocateZeroed, Reallocate, std::free);
  mp_set_memory_functions(Allocate, GmpReallocate, GmpFree);
  const std::string bytes = work();
  for (std::size_t sent = 0; sent < bytes.size();) {
    const ssize_t n = ::write(out, bytes.data() + sent, bytes.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ::_exit(EXIT_FAILURE);  // the parent has gone
    sent += static_cast<std::size_t>(n);
  }
  ::_exit(EXIT_SUCCESS);  // no exit handlers, no flushing of the parent's buffers
}

// Everything the child sends, until it closes the pipe.
std::string Receive(int in) {
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

// The child's status; none when it cannot be had (SIGCHLD ignored).
std::optional<int> Reap(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  return status;
}

[[noreturn]] void EndAsTheChildDid(int status) {
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    ::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
  }
  std::abort();  // another status: what a sanitizer's report ends with
}

}  // namespace

std::optional<std::string> RunApart(const std::function<std::string()>& work) {
  // Closed on exec: a process another thread starts meanwhile does not keep
  // the pipe open.
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    RunChild(work, ends[1], parent);
  }
  ::close(ends[1]);
  if (child < 0) {
    ::close(ends[0]);
    return std::nullopt;
  }
  std::string bytes;
  try {
    bytes = Receive(ends[0]);
  } catch (const std::bad_alloc&) {
    ::close(ends[0]);
    ::kill(child, SIGKILL);
    Reap(child);
    throw;
  }
  ::close(ends[0]);
  const std::optional<int> status = Reap(child);
  if (!status) return bytes;  // the caller tells whether they are whole
  if (WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_SUCCESS) return bytes;
  if (WIFEXITED(*status) && WEXITSTATUS(*status) == kOutOfMemory) return std::nullopt;
  if (WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL) return std::nullopt;
  EndAsTheChildDid(*status);
}

bool StudyApart(const std::array<Real, 8>& coefficients, Real a, Real b, StudyPositions positions,
                StudyForms forms, FunctionStudy& study) {
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer's allocator (GCC 12's) is not safe to fork while other
  // threads allocate: a child may wait for ever on a lock one of them held
  // (seen in the window tests). Its builds study in this process, where a
  // failed allocation ends the process anyway.
  study = StudyInProcess(coefficients, a, b, positions, forms);
  return true;
#else
  const std::optional<std::string> bytes =
      RunApart([&] { return StudyBytes(StudyInProcess(coefficients, a, b, positions, forms)); });
  return bytes && StudyFromBytes(*bytes, study);
#endif
}

bool ExactViewApart(const std::array<Real, 8>& coefficients, const ExactFrame& frame,
                    const std::optional<std::array<Real, 2>>& range, ExactView& view) {
#if defined(__SANITIZE_ADDRESS__)
  view = ExactViewInProcess(coefficients, frame, range);
  return true;
#else
  const std::optional<std::string> bytes =
      RunApart([&] { return ExactViewBytes(ExactViewInProcess(coefficients, frame, range)); });
  return bytes && ExactViewFromBytes(*bytes, view);
#endif
}

}  // namespace grafici
