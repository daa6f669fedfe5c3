// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and prints the microseconds until the X server maps its
// first window, then the program's peak resident memory in KiB (what the
// program writes goes to standard error):
//   time_to_map PROGRAM
// It waits on the server's MapNotify event instead of asking again and again
// (a loop of xdotool takes one core of the machine from the program measured).
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

long PeakResidentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// True once a window that is not a menu or tooltip (override-redirect) is mapped.
bool WaitForMap(xcb_connection_t* x, std::chrono::steady_clock::time_point deadline) {
  pollfd server{xcb_get_file_descriptor(x), POLLIN, 0};
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                          !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
      std::free(event);
      if (mapped) return true;
    }
    if (xcb_connection_has_error(x)) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || poll(&server, 1, static_cast<int>(left.count())) < 0) return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: time_to_map PROGRAM\n");
    return 2;
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "time_to_map: no X display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(STDERR_FILENO, STDOUT_FILENO);  // standard output is the measurement's
    execl(argv[1], argv[1], static_cast<char*>(nullptr));
    _exit(127);
  }
  const bool mapped = WaitForMap(x, start + std::chrono::seconds(10));
  const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // first paint done
  const long peak = PeakResidentKib(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  xcb_disconnect(x);
  if (!mapped) {
    std::fprintf(stderr, "time_to_map: no window from %s\n", argv[1]);
    return 1;
  }
  std::printf("%lld %ld\n", static_cast<long long>(elapsed.count()), peak);
  return 0;
}
