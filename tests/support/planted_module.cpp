// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for a module someone else planted, or one of another build: it
// declares the version it is built with (GRAFICI_PLANTED_VERSION), and it
// appends "loaded" to the file $GRAFICI_TEST_MARKER as soon as it is loaded
// and "called" when its study entry is called, so that a test can tell
// whether the program ran any of it.
#include <array>
#include <cstdio>
#include <cstdlib>

#include "core/real.h"
#include "modules/module_version.h"
#include "study/function_study.h"
#include "study/study_on_demand.h"

namespace {

void Mark(const char* what) {
  const char* marker = std::getenv("GRAFICI_TEST_MARKER");
  if (!marker) return;
  if (std::FILE* file = std::fopen(marker, "a")) {
    std::fprintf(file, "%s\n", what);
    std::fclose(file);
  }
}

__attribute__((constructor)) void Loaded() { Mark("loaded"); }

}  // namespace

extern "C" __attribute__((visibility("default"))) const grafici::ModuleVersion GraficiModuleVersion{
    GRAFICI_PLANTED_VERSION, grafici::kStudyInterface};

extern "C" __attribute__((visibility("default"))) bool GraficiStudyFunction(
    const std::array<grafici::Real, 8>&, grafici::Real, grafici::Real, grafici::StudyPositions,
    grafici::StudyForms, grafici::FunctionStudy&) {
  Mark("called");
  return false;
}
