// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command/result_tips.h"

#include <algorithm>
#include <cstddef>

#include "analysis/plot_state.h"
#include "analysis/rational_value.h"

namespace grafici {
namespace {

bool IsLow(ResultBox box) { return box == ResultBox::kInf || box == ResultBox::kXOfInf; }

std::string SamplesSentence(ResultBox box) {
  // The clip level is cast to int, so it shows as "±20". The phrase starts in lower case so that
  // it can follow "Dove ".
  const std::string samples = std::string(IsLow(box) ? "il più piccolo" : "il più grande") +
                              " dei " + std::to_string(SampleCount) +
                              " campioni di F, troncata a ±" +
                              std::to_string(static_cast<int>(ClipLevel));
  if (box == ResultBox::kXOfInf || box == ResultBox::kXOfSup) {
    return "Dove " + samples + ", è raggiunto per primo.";
  }
  // This drops the leading "i" and writes "I", giving "Il più piccolo dei …".
  return "I" + samples.substr(1) + '.';
}

// A study's number as the sentence writes it.
std::string Shown(const StudyNumber& n, char separator) {
  // Study decimals use '.'; their infinities arrive spelled "-inf" and "+inf".
  if (n.decimal == "-inf") return "−∞";
  if (n.decimal == "+inf") return "+∞";
  std::string text = n.decimal;
  // Every '.' is replaced, so "-0.5" becomes "-0,5" with a comma.
  std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

std::string StudySentence(ResultBox box, const FunctionStudy& s, char separator) {
  const FunctionStudy::Bound& bound = IsLow(box) ? s.inf : s.sup;
  // With a comma separator the ends are split by "; ", as in "[-0,5; 2]", so the decimal commas
  // stay unambiguous.
  std::string out = std::string("Estremo ") + (IsLow(box) ? "inferiore" : "superiore") +
                    " esatto su [" + Shown(s.low_end, separator) +
                    (separator == ',' ? "; " : ", ") + Shown(s.high_end, separator) +
                    "]: " + Shown(bound.y, separator);
  const bool infinite = bound.y.decimal == "-inf" || bound.y.decimal == "+inf";
  // "non raggiunto" is added only for a finite bound with no abscissa. An infinite bound gets
  // nothing more.
  if (bound.x.empty() && !infinite) out += ", non raggiunto";
  for (std::size_t i = 0; i < bound.x.size(); ++i) {
    // Three points read ", in x = 1, x = 2 e x = 3", and a single one reads ", in x = 1".
    out += i == 0 ? ", in x = " : i + 1 == bound.x.size() ? " e x = " : ", x = ";
    out += Shown(bound.x[i], separator);
  }
  return out + '.';
}

}  // namespace

std::string ResultTip(ResultBox box, const FunctionStudy* study, char separator) {
  std::string tip = SamplesSentence(box);
  // A null study, or an undefined F, leaves only the samples sentence.
  if (study && study->kind != FunctionStudy::Kind::kUndefined) {
    tip += ' ' + StudySentence(box, *study, separator);
  }
  return tip;
}

}  // namespace grafici
