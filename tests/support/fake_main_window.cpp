// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_main_window.h"

namespace grafici::testing {

FakeMainWindow::FakeMainWindow(Canvas& plot_canvas, int client_width, int client_height)
    : plot(plot_canvas), client_width_(client_width), client_height_(client_height) {
  for (int n : kEditResults) Field(n).visible = false;
  Field(kEditMessage).visible = false;
}

void FakeMainWindow::Type(const std::string& a, const std::string& b,
                          const std::array<const char*, 8>& coeffs) {
  Field(kEditA).text = a;
  Field(kEditB).text = b;
  int field = kEditFirstCoefficient;
  for (const char* text : coeffs) Field(field++).text = text;
}

std::vector<std::string> FakeMainWindow::Texts() const {
  std::vector<std::string> texts;
  for (const FakeEditField& field : fields_) texts.push_back(field.text);
  return texts;
}

std::vector<bool> FakeMainWindow::Visibility() const {
  std::vector<bool> visibility;
  for (const FakeEditField& field : fields_) visibility.push_back(field.visible);
  return visibility;
}

}  // namespace grafici::testing
