// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the writer of the study's formulas and forms: any bytes as
// the expression. What must hold: nothing thrown; the three writings are
// refused together or written together; the text has no ASCII minus or
// asterisk and balanced parentheses; the LaTeX is ASCII with balanced braces
// and as many \left( as \right); the spoken words have no symbol a screen
// reader would spell.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "study/written_form.h"

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& written) {
  std::fprintf(stderr, "%s: [%s]\n", what.c_str(), written.c_str());
  std::abort();
}

bool Balanced(std::string_view text, char open, char close) {
  long depth = 0;
  for (char c : text) {
    depth += c == open ? 1 : c == close ? -1 : 0;
    if (depth < 0) return false;
  }
  return depth == 0;
}

std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using grafici::WrittenAs;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto text = grafici::WrittenForm(input, WrittenAs::kText);
  const auto latex = grafici::WrittenForm(input, WrittenAs::kLatex);
  const auto spoken = grafici::WrittenForm(input, WrittenAs::kSpoken);
  if (text.has_value() != latex.has_value() || text.has_value() != spoken.has_value()) {
    Fail("refused for one reader only", std::string(input));
  }
  if (!text) return 0;
  if (text->find_first_of("-*^") != std::string::npos) Fail("ASCII operators in the text", *text);
  if (!Balanced(*text, '(', ')')) Fail("unbalanced parentheses", *text);
  for (char c : *latex) {
    if (static_cast<unsigned char>(c) >= 0x80) Fail("not ASCII LaTeX", *latex);
  }
  if (!Balanced(*latex, '{', '}')) Fail("unbalanced braces", *latex);
  if (Count(*latex, "\\left(") != Count(*latex, "\\right)")) Fail("unpaired \\left(", *latex);
  if (spoken->find_first_of("()*/^-+") != std::string::npos) Fail("symbols spoken", *spoken);
  for (const char* symbol : {"−", "√", "∛", "·", "²"}) {
    if (spoken->find(symbol) != std::string::npos) Fail("symbols spoken", *spoken);
  }
  return 0;
}
