// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The process's address space, and a hard limit on its growth: allocations
// beyond it fail as they would on a full machine. (AddressSanitizer maps its
// memory up front, so such a limit cannot bite there.)

#include <sys/resource.h>

#include <fstream>
#include <string>

namespace grafici::testing {

// The process's address space in bytes, as the kernel counts it for RLIMIT_AS.
inline rlim_t AddressSpace() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
  }
  return 0;
}

// While it lives, the process may map only `headroom` bytes more.
class AddressSpaceLimit {
 public:
  explicit AddressSpaceLimit(rlim_t headroom) {
    getrlimit(RLIMIT_AS, &saved_);
    const rlimit tight = {AddressSpace() + headroom, saved_.rlim_max};
    set_ = setrlimit(RLIMIT_AS, &tight) == 0;
  }
  ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &saved_); }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;
  bool Set() const { return set_; }

 private:
  rlimit saved_{};
  bool set_ = false;
};

}  // namespace grafici::testing
