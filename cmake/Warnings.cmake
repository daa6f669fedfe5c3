# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Our own code builds warning-free; third-party headers come in as SYSTEM.
# Warnings stop the build only where we control the compiler: CI turns
# GRAFICI_WERROR on; a packager's flags or a newer compiler must never stop a
# build with a warning.
option(GRAFICI_WERROR "Treat warnings in our code as errors (CI)" OFF)
add_library(grafici_warnings INTERFACE)
# -Wsign-conversion: a cast states the reason wherever a sign may change.
target_compile_options(grafici_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow)
# g++ 12 at -O3 reports overlapping copies inside std::string (operator+,
# assignment) that cannot happen (GCC bug 105329): Release would not build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(grafici_warnings INTERFACE -Wno-restrict)
endif()
if(GRAFICI_WERROR)
  target_compile_options(grafici_warnings INTERFACE -Werror)
endif()
