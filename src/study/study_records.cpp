// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/study_records.h"

#include <initializer_list>

namespace grafici {
namespace {

void Record(std::string& out, std::initializer_list<std::string> fields) {
  const char* separator = "";
  for (const std::string& field : fields) {
    out += separator;
    out += field;
    separator = "\t";
  }
  out += '\n';
}

void Points(std::string& out, const char* kind, const std::vector<FunctionStudy::Point>& points) {
  for (const auto& p : points) Record(out, {kind, p.x, p.y});
}

// inf Y X1 X2 …, or inf Y - when the value is not reached.
void Bound(std::string& out, const char* kind, const FunctionStudy::Bound& b) {
  out += kind;
  out += '\t';
  out += b.y;
  if (b.x.empty()) out += "\t-";
  for (const std::string& x : b.x) {
    out += '\t';
    out += x;
  }
  out += '\n';
}

void Bounds(std::string& out, const FunctionStudy& s) {
  Bound(out, "inf", s.inf);
  Bound(out, "sup", s.sup);
}

const char* ParityName(FunctionStudy::Parity parity) {
  switch (parity) {
    case FunctionStudy::Parity::kEven:
      return "pari";
    case FunctionStudy::Parity::kOdd:
      return "dispari";
    case FunctionStudy::Parity::kNone:
      break;
  }
  return "nessuna";
}

// The facts on the whole of F, after the points and bounds.
void WholeFacts(std::string& out, const FunctionStudy& s) {
  Record(out, {"parita", ParityName(s.parity)});
  if (!s.y_intercept.empty()) Record(out, {"intercetta", s.y_intercept});
  Record(out, {"limite", "-inf", s.limit_low});
  Record(out, {"limite", "+inf", s.limit_high});
  for (const auto& p : s.pole_limits) Record(out, {"limite_sinistro", p.x, p.left});
  for (const auto& p : s.pole_limits) Record(out, {"limite_destro", p.x, p.right});
}

}  // namespace

std::string StudyRecords(const FunctionStudy& s) {
  std::string out;
  using Kind = FunctionStudy::Kind;
  if (s.kind == Kind::kUndefined) {
    Record(out, {"indefinita"});
    return out;
  }
  if (s.kind == Kind::kConstant) {
    Record(out, {"costante", s.constant});
    Points(out, "buco", s.holes);
    Bounds(out, s);
    return out;
  }
  for (const auto& z : s.zeros) Record(out, {"zero", z.x, std::to_string(z.multiplicity)});
  for (const auto& p : s.poles) Record(out, {"polo", p.x, std::to_string(p.multiplicity)});
  Points(out, "buco", s.holes);
  if (s.asymptote == FunctionStudy::Asymptote::kHorizontal) {
    Record(out, {"asintoto_orizzontale", s.intercept});
  } else if (s.asymptote == FunctionStudy::Asymptote::kOblique) {
    Record(out, {"asintoto_obliquo", s.slope, s.intercept});
  }
  for (bool positive : {true, false}) {
    for (const auto& i : s.signs) {
      if (i.positive == positive) Record(out, {positive ? "positiva" : "negativa", i.from, i.to});
    }
  }
  for (bool maximum : {true, false}) {
    for (const auto& e : s.extrema) {
      if (e.maximum == maximum) Record(out, {maximum ? "massimo" : "minimo", e.x, e.y});
    }
  }
  Points(out, "flesso", s.inflections);
  Bounds(out, s);
  return out;
}

std::string AllStudyRecords(const FunctionStudy& s) {
  std::string out = StudyRecords(s);
  if (s.kind != FunctionStudy::Kind::kUndefined) WholeFacts(out, s);
  return out;
}

}  // namespace grafici
