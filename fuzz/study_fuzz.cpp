// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the study of F and its records: the ten texts a, b, a' …
// d'' of any bytes, separated by newlines (a missing or empty coefficient is
// the draw command's default). Texts the parser refuses end the run. What
// must hold: nothing thrown; the records come in the documented order, each
// with its number of fields (inf and sup: at least) and each number a
// "%.10g" text that reads back, the words where words go;
// the formulas in the command line's syntax; the sign intervals tile the
// line, and so do those of monotonicity and of concavity (cut at their
// ends); "indefinita" exactly when Den ≡ 0; with exact forms, the same
// decimals and each field a short form.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "study/function_study.h"
#include "study/study_records.h"
#include "text/parse_real.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// The study asked for exact forms: the same decimals, and each field of
// --forme-esatte's records short, in the command line's syntax.
void CheckExactForms(const std::string& records, const std::array<grafici::Real, 8>& coefficients,
                     grafici::Real a, grafici::Real b) {
  const grafici::FunctionStudy study = grafici::StudyInProcess(
      coefficients, a, b, grafici::StudyPositions::kWithout, grafici::StudyForms::kWith);
  if (grafici::AllStudyRecords(study) != records) Fail("forms must leave the decimals alone");
  const std::string exact =
      grafici::AllStudyRecords(study, grafici::StudyRecordNumbers::kExactWhereFound);
  std::size_t field = 0;
  bool formula = false;  // funzione, derivata, derivata_seconda: no numbers of the study
  for (std::size_t at = 0; at < exact.size(); ++at) {
    const char c = exact[at];
    if (field == 0 && (at == 0 || exact[at - 1] == '\n')) {
      const std::string_view line = std::string_view(exact).substr(at);
      formula = line.starts_with("funzione\t") || line.starts_with("derivata\t") ||
                line.starts_with("derivata_seconda\t");
    }
    if (c == '\t' || c == '\n') {
      field = 0;
      continue;
    }
    if (formula) continue;
    if (++field > 60) Fail("a field longer than a form may be");
    if (std::string_view("0123456789abcdefghijklmnopqrstuvwxyz_+-*/().").find(c) ==
        std::string_view::npos) {
      Fail("a character outside the forms' syntax");
    }
  }
}

// "%.10g" text: [-]digits[.digits][e±dd…], at most ten significant digits,
// no trailing zero after the point.
bool IsTenDigitNumber(const std::string& text) {
  std::string_view t(text);
  if (t.starts_with('-')) t.remove_prefix(1);
  const std::size_t e = t.find('e');
  const std::string_view mantissa = t.substr(0, e);
  if (e != std::string_view::npos) {
    const std::string_view exponent = t.substr(e + 1);
    if (exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-') ||
        exponent.find_first_not_of("0123456789", 1) != std::string_view::npos) {
      return false;
    }
  }
  const std::size_t point = mantissa.find('.');
  if (mantissa.empty() || mantissa.find_first_not_of("0123456789.") != std::string_view::npos ||
      (point != std::string_view::npos &&
       (point + 1 == mantissa.size() || mantissa.back() == '0'))) {
    return false;
  }
  std::size_t significant = 0;
  bool started = false;
  for (char c : mantissa) {
    if (c == '.') continue;
    started = started || c != '0';
    if (started) ++significant;
  }
  return significant <= 10 && (started || mantissa == "0");
}

// A formula in the command line's syntax: integers, x, + - * / ^ and
// balanced parentheses, a space only around a binary + or -.
bool IsFormula(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789x+-*/^() ") != std::string::npos) {
    return false;
  }
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth < 0) return false;
    if (text[i] == ' ' &&
        !(i + 2 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-') &&
          text[i + 2] == ' ') &&
        !(i >= 2 && (text[i - 1] == '+' || text[i - 1] == '-') && text[i - 2] == ' ')) {
      return false;
    }
  }
  return depth == 0 && text.find("1*x") != 0 && text.find("*1*") == std::string::npos;
}

// The intervals of two kinds are the line cut at their ends: one begins at
// -inf, one ends at +inf, and every other end is where one ends and the next
// begins (decimals may be beyond any floating type: compared as texts).
void CheckTiling(const std::vector<grafici::FunctionStudy::Interval>& intervals, const char* what) {
  if (intervals.empty()) return;
  std::vector<std::string> starts, ends;
  for (const auto& i : intervals) {
    starts.push_back(i.from.decimal);
    ends.push_back(i.to.decimal);
  }
  std::sort(starts.begin(), starts.end());
  std::sort(ends.begin(), ends.end());
  const auto low = std::find(starts.begin(), starts.end(), "-inf");
  const auto high = std::find(ends.begin(), ends.end(), "+inf");
  if (low == starts.end() || high == ends.end()) {
    Fail(std::string(what) + " do not reach both ends of the line");
  }
  starts.erase(low);
  ends.erase(high);
  if (starts != ends) Fail(std::string(what) + " leave a gap");
}

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> texts;
  std::size_t start = 0;
  while (texts.size() < 10 && start <= input.size()) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    texts.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  texts.resize(10);
  std::array<grafici::Real, 10> values{};
  for (std::size_t i = 0; i < 10; ++i) {
    std::string text = texts[i];
    if (i >= 2 && text.empty()) text = i == 9 ? "1" : "0";  // the draw command's defaults
    const auto value = grafici::TryParseReal(text, '.');
    if (!value) return 0;
    values[i] = *value;
  }
  std::array<grafici::Real, 8> coefficients;
  for (std::size_t i = 0; i < 8; ++i) coefficients[i] = values[i + 2];
  const grafici::FunctionStudy study = grafici::StudyInProcess(coefficients, values[0], values[1]);
  const std::string records = grafici::AllStudyRecords(study);
  if (records.empty() || records.back() != '\n') Fail("records must end with a newline");
  CheckExactForms(records, coefficients, values[0], values[1]);

  bool undefined = true;
  for (std::size_t i = 4; i < 8; ++i) undefined = undefined && coefficients[i] == 0;
  if ((records == "indefinita\n") != undefined) Fail("indefinita exactly when Den is zero");
  if (undefined) return 0;

  // The kind and its number of fields; inf and sup have one more for each
  // further x where the bound is reached.
  static const std::vector<std::pair<std::string, std::size_t>> kKinds = {
      {"costante", 2},
      {"zero", 3},
      {"polo", 3},
      {"buco", 3},
      {"asintoto_orizzontale", 2},
      {"asintoto_obliquo", 3},
      {"positiva", 3},
      {"negativa", 3},
      {"massimo", 3},
      {"minimo", 3},
      {"flesso", 3},
      {"inf", 3},
      {"sup", 3},
      {"funzione", 2},
      {"derivata", 2},
      {"derivata_seconda", 2},
      {"parita", 2},
      {"intercetta", 2},
      {"limite", 3},
      {"limite_sinistro", 3},
      {"limite_destro", 3},
      {"crescente", 3},
      {"decrescente", 3},
      {"convessa", 3},
      {"concava", 3},
  };
  std::size_t rank = 0;
  std::size_t line_start = 0;
  while (line_start < records.size()) {
    const std::size_t end = records.find('\n', line_start);
    const std::vector<std::string> fields = Split(records.substr(line_start, end - line_start));
    line_start = end + 1;
    while (rank < kKinds.size() && kKinds[rank].first != fields[0]) ++rank;
    if (rank == kKinds.size()) Fail("a record out of order: " + fields[0]);
    const bool bound = fields[0] == "inf" || fields[0] == "sup";
    if (bound ? fields.size() < kKinds[rank].second : fields.size() != kKinds[rank].second) {
      Fail("wrong number of fields: " + fields[0]);
    }
    if (fields[0] == "parita") {
      if (fields[1] != "pari" && fields[1] != "dispari" && fields[1] != "nessuna") {
        Fail("not a parity: " + fields[1]);
      }
      continue;
    }
    if (fields[0].starts_with("funzione") || fields[0].starts_with("derivata")) {
      if (!IsFormula(fields[1])) Fail("not a formula: " + fields[1]);
      continue;
    }
    if (fields[0].starts_with("limite_") && fields[2] != "-inf" && fields[2] != "+inf") {
      Fail("a finite limit at a pole: " + fields[2]);
    }
    for (std::size_t i = 1; i < fields.size(); ++i) {
      const std::string& f = fields[i];
      if (f == "-" || f == "-inf" || f == "+inf") continue;
      if (!IsTenDigitNumber(f)) Fail("not a %.10g number: " + f);
    }
  }
  if (study.kind == grafici::FunctionStudy::Kind::kVarying) {
    if (study.signs.empty() || study.signs.front().from.decimal != "-inf" ||
        study.signs.back().to.decimal != "+inf") {
      Fail("the sign intervals do not cover the line");
    }
    for (std::size_t i = 1; i < study.signs.size(); ++i) {
      if (study.signs[i].from != study.signs[i - 1].to) Fail("the sign intervals leave a gap");
    }
    auto monotonic = study.increasing;
    monotonic.insert(monotonic.end(), study.decreasing.begin(), study.decreasing.end());
    if (monotonic.empty()) Fail("F varies but neither grows nor falls");
    CheckTiling(monotonic, "the intervals of monotonicity");
    auto curved = study.convex;
    curved.insert(curved.end(), study.concave.begin(), study.concave.end());
    CheckTiling(curved, "the intervals of concavity");
  }
  return 0;
}
