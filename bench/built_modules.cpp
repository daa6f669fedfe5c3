// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks run from the build tree: the study's module (the marked
// points of a draw) comes from there too, unless GRAFICI_MODULE_DIR says
// otherwise. Set before main, before any study.
#include <stdlib.h>

namespace {

const int kModulesFromTheBuildTree = ::setenv("GRAFICI_MODULE_DIR", GRAFICI_BUILT_MODULE_DIR, 0);

}  // namespace
