// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/temporary_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

namespace grafici {
namespace {

// A handler may read a slot at any moment: the name is complete before
// `folder` is set, and `folder` is cleared before the slot is reused.
struct Slot {
  volatile std::sig_atomic_t folder = -1;
  char name[32] = {};
};
std::array<Slot, 8> slots;

extern "C" void RemoveAndEnd(int signal_number) {
  for (const Slot& slot : slots) {
    const int folder = slot.folder;
    if (folder >= 0) ::unlinkat(folder, slot.name, 0);
  }
  // SA_RESETHAND put the default action back, SA_NODEFER lets it act now.
  ::raise(signal_number);
}

}  // namespace

int RememberTemporaryFile(int folder, const char* name) {
  if (std::strlen(name) >= sizeof(Slot::name)) return -1;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].folder >= 0) continue;
    std::strcpy(slots[i].name, name);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    slots[i].folder = folder;
    return static_cast<int>(i);
  }
  return -1;
}

void ForgetTemporaryFile(int slot) {
  if (slot >= 0 && static_cast<std::size_t>(slot) < slots.size()) {
    slots[static_cast<std::size_t>(slot)].folder = -1;
  }
}

void RemoveTemporaryFilesOnSignals() {
  struct sigaction action = {};
  action.sa_handler = RemoveAndEnd;
  sigemptyset(&action.sa_mask);
  action.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    ::sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace grafici
