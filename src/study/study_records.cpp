// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/study_records.h"

#include <initializer_list>

namespace grafici {
namespace {

// The records' writer: texts as they are, numbers as decimals or, where the
// study found one, as exact forms.
class Printer {
 public:
  // The printer only appends to `out`, which it holds by reference, so that string must outlive
  // it; exact forms are chosen only with kExactWhereFound.
  Printer(std::string& out, StudyRecordNumbers numbers)
      : out_(out), exact_(numbers == StudyRecordNumbers::kExactWhereFound) {}

  // Falls back to the decimal when no exact form was found, so kExactWhereFound can mix exact
  // forms and decimals in one record. The reference points into `n`.
  const std::string& Text(const StudyNumber& n) const {
    return exact_ && !n.exact.empty() ? n.exact : n.decimal;
  }

  // A tab goes between fields, never before the first: {"zero", "2", "1"} gives "zero\t2\t1\n".
  void Record(std::initializer_list<std::string> fields) const {
    const char* separator = "";
    for (const std::string& field : fields) {
      out_ += separator;
      out_ += field;
      separator = "\t";
    }
    out_ += '\n';
  }

  void Points(const char* kind, const std::vector<FunctionStudy::Point>& points) const {
    for (const auto& p : points) Record({kind, Text(p.x), Text(p.y)});
  }

  // inf Y X1 X2 …, or inf Y - when the value is not reached.
  void Bound(const char* kind, const FunctionStudy::Bound& b) const {
    // Written by hand rather than through Record, because the number of x fields varies.
    out_ += kind;
    out_ += '\t';
    out_ += Text(b.y);
    // An empty x list gives "inf\t-3\t-\n" for y "-3"; otherwise the loop below writes each x, and
    // no "-" appears.
    if (b.x.empty()) out_ += "\t-";
    for (const StudyNumber& x : b.x) {
      out_ += '\t';
      out_ += Text(x);
    }
    out_ += '\n';
  }

  void Bounds(const FunctionStudy& s) const {
    Bound("inf", s.inf);
    Bound("sup", s.sup);
  }

  void Intervals(const char* kind, const std::vector<FunctionStudy::Interval>& intervals) const {
    for (const auto& i : intervals) Record({kind, Text(i.from), Text(i.to)});
  }

  // The records up to inf and sup.
  void PointsAndBounds(const FunctionStudy& s) const;
  // The formulas of F, F′ and F″, after the points and bounds.
  void Formulas(const FunctionStudy& s) const;
  // The facts on the whole of F, after the formulas.
  void WholeFacts(const FunctionStudy& s) const;
  // Where F grows, falls, is convex and concave, after the whole facts.
  void Shape(const FunctionStudy& s) const;

 private:
  std::string& out_;
  bool exact_;
};

// kNone, and any value outside the three cases, falls through to "nessuna".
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

void Printer::PointsAndBounds(const FunctionStudy& s) const {
  using Kind = FunctionStudy::Kind;
  // Den ≡ 0 gives a single record; AllStudyRecords also stops after it.
  if (s.kind == Kind::kUndefined) {
    Record({"indefinita"});
    return;
  }
  // A constant has no zeros, poles, asymptote, sign, extrema or inflections, so only its value,
  // holes and bounds are written.
  if (s.kind == Kind::kConstant) {
    Record({"costante", Text(s.constant)});
    Points("buco", s.holes);
    Bounds(s);
    return;
  }
  for (const auto& z : s.zeros) Record({"zero", Text(z.x), std::to_string(z.multiplicity)});
  for (const auto& p : s.poles) Record({"polo", Text(p.x), std::to_string(p.multiplicity)});
  Points("buco", s.holes);
  if (s.asymptote == FunctionStudy::Asymptote::kHorizontal) {
    Record({"asintoto_orizzontale", Text(s.intercept)});
  } else if (s.asymptote == FunctionStudy::Asymptote::kOblique) {
    Record({"asintoto_obliquo", Text(s.slope), Text(s.intercept)});
  }
  // Two passes over s.signs write every positive interval before every negative one, each in the
  // order of s.signs.
  for (bool positive : {true, false}) {
    for (const auto& i : s.signs) {
      if (i.positive == positive) {
        Record({positive ? "positiva" : "negativa", Text(i.from), Text(i.to)});
      }
    }
  }
  // Likewise, all maxima come before all minima, each in the order of s.extrema.
  for (bool maximum : {true, false}) {
    for (const auto& e : s.extrema) {
      if (e.maximum == maximum) Record({maximum ? "massimo" : "minimo", Text(e.x), Text(e.y)});
    }
  }
  Points("flesso", s.inflections);
  Bounds(s);
}

void Printer::Formulas(const FunctionStudy& s) const {
  Record({"funzione", s.function});
  // A constant gets no derivative records, matching the short list in the header.
  if (s.kind == FunctionStudy::Kind::kConstant) return;
  Record({"derivata", s.derivative});
  Record({"derivata_seconda", s.second_derivative});
}

void Printer::WholeFacts(const FunctionStudy& s) const {
  Record({"parita", ParityName(s.parity)});
  // An empty decimal marks an intercept that was not found, so no record is written.
  if (!s.y_intercept.decimal.empty()) Record({"intercetta", Text(s.y_intercept)});
  Record({"limite", "-inf", Text(s.limit_low)});
  Record({"limite", "+inf", Text(s.limit_high)});
  // Two loops keep every left limit ahead of every right limit.
  for (const auto& p : s.pole_limits) Record({"limite_sinistro", Text(p.x), Text(p.left)});
  for (const auto& p : s.pole_limits) Record({"limite_destro", Text(p.x), Text(p.right)});
}

void Printer::Shape(const FunctionStudy& s) const {
  Intervals("crescente", s.increasing);
  Intervals("decrescente", s.decreasing);
  Intervals("convessa", s.convex);
  Intervals("concava", s.concave);
}

}  // namespace

std::string StudyRecords(const FunctionStudy& s) {
  std::string out;
  // Always uses decimals, and writes nothing past inf and sup.
  Printer(out, StudyRecordNumbers::kDecimal).PointsAndBounds(s);
  return out;
}

std::string AllStudyRecords(const FunctionStudy& s, StudyRecordNumbers numbers) {
  std::string out;
  const Printer printer(out, numbers);
  printer.PointsAndBounds(s);
  // After "indefinita", no formula or fact follows.
  if (s.kind == FunctionStudy::Kind::kUndefined) return out;
  printer.Formulas(s);
  printer.WholeFacts(s);
  printer.Shape(s);  // none for a constant
  return out;
}

}  // namespace grafici
