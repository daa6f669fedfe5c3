// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_main_window.h"

namespace grafici::testing {

// Only the texts change, never the visibility. Coefficient i goes to field kEditFirstCoefficient +
// i, so the eight coefficient fields must be numbered consecutively.
void FakeMainWindow::Type(const std::string& a, const std::string& b,
                          const std::array<const char*, 8>& coeffs) {
  Field(kEditA).text = a;
  Field(kEditB).text = b;
  for (int i = 0; i < 8; ++i) Field(kEditFirstCoefficient + i).text = coeffs[i];
}

// Fields are numbered from 1, so entry k of the result belongs to field k + 1.
std::vector<std::string> FakeMainWindow::Texts() const {
  std::vector<std::string> texts;
  for (int n = 1; n <= kEditCount; ++n) texts.push_back(Field(n).text);
  return texts;
}

std::vector<bool> FakeMainWindow::Visibility() const {
  std::vector<bool> visibility;
  for (int n = 1; n <= kEditCount; ++n) visibility.push_back(Field(n).visible);
  return visibility;
}

}  // namespace grafici::testing
