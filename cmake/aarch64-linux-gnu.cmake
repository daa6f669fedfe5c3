# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit ARM Linux with Debian's crossbuild-essential-arm64;
# the tests run under qemu-user (scripts/test-arm64).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /)
# Debian's multiarch libraries for arm64 (FLINT, Arb, GMP), in
# /usr/lib/aarch64-linux-gnu, and their headers: FLINT's and Arb's are shared
# in /usr/include, GMP's under /usr/include/aarch64-linux-gnu, searched after
# the cross compiler's own.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_FLAGS_INIT "-idirafter /usr/include/aarch64-linux-gnu")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CTest and test discovery run the arm64 binaries through the emulator, on
# one arm64 system: the multiarch loader with the multiarch libraries. (The
# cross prefix's loader with the multiarch C library, a slightly different
# release, hangs the first thread a test starts.)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)

# No arm64 GoogleTest package is installed: build it from Debian's sources.
set(GRAFICI_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
