# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Our own code builds warning-free; third-party headers come in as SYSTEM.
add_library(grafici_warnings INTERFACE)
target_compile_options(grafici_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)
