// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/study_text.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "study/written_form.h"

namespace grafici {
namespace {

// Prose, with the characters LaTeX reads as commands escaped.
std::string LatexProse(std::string_view prose) {
  std::string out;
  for (char c : prose) {
    // Seven characters are escaped with a backslash. ^ and ~ are followed by an empty group, and a
    // backslash becomes \textbackslash{}. For example, "50%" gives "50\%".
    switch (c) {
      case '%':
      case '&':
      case '#':
      case '_':
      case '{':
      case '}':
      case '$':
        out += '\\';
        out += c;
        break;
      // \^ and \~ are accent commands. The empty group gives them nothing to accent, so the sign
      // itself is printed.
      case '^':
      case '~':
        out += '\\';
        out += c;
        out += "{}";
        break;
      // A doubled backslash would be a line break in LaTeX, hence the named command.
      case '\\':
        out += "\\textbackslash{}";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A line made of pieces, each written for the three readers; LaTeX puts
// each run of math pieces in one $…$.
class LineWriter {
 public:
  // Prose: the same words for the eye and the ear unless `spoken` differs.
  LineWriter& Words(std::string_view text) { return Words(text, text); }
  LineWriter& Words(std::string_view text, std::string_view spoken) {
    // Any open math run is closed first, so prose never lands inside a $…$.
    EndMath();
    line_.text += text;
    line_.latex += LatexProse(text);
    line_.spoken += spoken;
    return *this;
  }
  // Symbols, in math mode in LaTeX.
  LineWriter& Math(std::string_view text, std::string_view latex, std::string_view spoken) {
    // Only the first math piece of a run writes the opening $ and records where its content
    // starts. Later pieces join the same $…$ until Words or Line closes it.
    if (!in_math_) {
      line_.latex += '$';
      math_from_ = line_.latex.size();
    }
    in_math_ = true;
    line_.text += text;
    line_.latex += latex;
    line_.spoken += spoken;
    return *this;
  }
  // A formula in the command line's syntax; as printed if the writer
  // refuses it.
  LineWriter& Formula(const std::string& expression) {
    const auto text = WrittenForm(expression, WrittenAs::kText);
    if (!text) {
      // The refused expression is printed as it stands: in LaTeX it goes in an \mbox with its
      // characters escaped, so math mode does not read it.
      return Math(expression, "\\mbox{" + LatexProse(expression) + "}", expression);
    }
    return Math(*text, *WrittenForm(expression, WrittenAs::kLatex),
                *WrittenForm(expression, WrittenAs::kSpoken));
  }
  // F, F′ or F″: as Formula, unless its integers are so long (the exact
  // binary value of a decimal such as 0.3 has twenty digits, one near 1e4000
  // thousands) that the line would fill the window; then how long it is, and
  // where it is printed whole.
  LineWriter& WholeFormula(const std::string& expression) {
    constexpr std::size_t kLongest = 400;
    // For example, a 401-character F comes out as the prose "una formula di 401 caratteri (…)" and
    // not as math.
    if (expression.size() <= kLongest) return Formula(expression);
    const std::string words = "una formula di " + std::to_string(expression.size()) +
                              " caratteri (grafici --studio la scrive per intero)";
    return Words(words);
  }
  // A number of the study: form ≈ decimal, form = decimal, the form alone
  // or the decimal alone; ±∞ as symbols.
  LineWriter& Number(const StudyNumber& n) {
    if (n.decimal == "-inf") return Math("−∞", "-\\infty", "meno infinito");
    if (n.decimal == "+inf") return Math("+∞", "+\\infty", "più infinito");
    // The exact form is used only when it is non-empty and the writer accepts it. Otherwise the
    // decimal alone is written.
    const bool form = !n.exact.empty() && WrittenForm(n.exact, WrittenAs::kText);
    if (!form) return Formula(n.decimal);
    Formula(n.exact);
    if (n.rounded) return Math(" ≈ ", " \\approx ", " circa ").Formula(n.decimal);
    // Exact 1/2 with decimal 0.5, not rounded, gives the form, " = " and 0.5. Exact 2 with decimal
    // 2 gives the form alone.
    if (n.exact != n.decimal) Math(" = ", " = ", " uguale a ").Formula(n.decimal);
    return *this;
  }
  // (from, to), spoken "da … a …".
  LineWriter& Interval(const StudyNumber& from, const StudyNumber& to) {
    // Every piece here is math, since Number writes through Math or Formula. So the whole interval
    // is one $(…)$ in LaTeX.
    Math("(", "(", "da ").Number(from).Math(", ", ", ", " a ").Number(to);
    return Math(")", ")", "");
  }
  // A letter of the formulas in the prose: F, x, y.
  LineWriter& Symbol(std::string_view letter) { return Math(letter, letter, letter); }
  // x = X
  LineWriter& AtX(const StudyNumber& x) { return Math("x = ", "x = ", "x uguale a ").Number(x); }

  StudyLine Line() {
    EndMath();
    // The line is returned by value, while the writer keeps its own copy.
    return line_;
  }

 private:
  // Fractions in a line of text at their full size, as the book sets them.
  void EndMath() {
    if (!in_math_) return;
    // Only a run holding \frac gets \displaystyle, inserted right after its opening $. For
    // example, "$\frac{1}{2}$" becomes "$\displaystyle \frac{1}{2}$".
    if (line_.latex.find("\\frac", math_from_) != std::string::npos) {
      line_.latex.insert(math_from_, "\\displaystyle ");
    }
    line_.latex += '$';
    in_math_ = false;
  }

  StudyLine line_;
  bool in_math_ = false;
  std::size_t math_from_ = 0;  // where the $…$ under way starts
};

// A line of prose alone, used for group titles and fixed sentences.
StudyLine Plain(std::string_view words) { return LineWriter().Words(words).Line(); }

// Ascending order of the study's decimals ("-inf" and "+inf" included), in
// the range of Real's; from_chars, as the C locale reads them whatever the
// user's locale.
long double Value(const StudyNumber& n) {
  std::string_view text = n.decimal;
  // from_chars takes no leading '+' but reads "inf" and "-inf", hence the prefix is dropped. If
  // the text cannot be read, value stays 0.
  if (text.starts_with('+')) text.remove_prefix(1);
  long double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// "x = a", "x = a e x = b", "x = a, x = b e x = c" (or with ≠).
void JoinX(LineWriter& line, const std::vector<StudyNumber>& xs, bool different = false) {
  for (std::size_t i = 0; i < xs.size(); ++i) {
    // ", " goes before each later x and " e " before the last. A single x gets no separator.
    if (i > 0) line.Words(i + 1 == xs.size() ? " e " : ", ");
    if (different) {
      line.Math("x ≠ ", "x \\neq ", "x diverso da ").Number(xs[i]);
    } else {
      line.AtX(xs[i]);
    }
  }
}

template <typename Point>
std::vector<StudyNumber> Xs(const std::vector<Point>& points) {
  std::vector<StudyNumber> xs;
  // The x of each point in the study's order, used for poles and holes alike.
  for (const auto& p : points) xs.push_back(p.x);
  return xs;
}

// The group's lines, in the book's order of groups.
class GroupsWriter {
 public:
  explicit GroupsWriter(const FunctionStudy& s) : s_(s) {}

  std::vector<StudyGroup> Groups() {
    using Kind = FunctionStudy::Kind;
    // An F defined nowhere gets only the Dominio group.
    if (s_.kind == Kind::kUndefined) {
      Group("Dominio").lines.push_back(
          LineWriter()
              .Symbol("F")
              .Words(" non è definita in alcun punto: il denominatore è nullo.")
              .Line());
      // groups_ is moved out, so each GroupsWriter gives its groups once.
      return std::move(groups_);
    }
    Domain();
    Symmetry();
    Axes();
    // Sign and the two derivative groups are written only when F varies.
    if (s_.kind == Kind::kVarying) Sign();
    Limits();
    if (s_.kind == Kind::kVarying) {
      FirstDerivative();
      SecondDerivative();
    }
    Bounds();
    return std::move(groups_);
  }

 private:
  StudyGroup& Group(std::string_view title) {
    // The reference stays valid only until the next push_back. Add always writes to the last
    // group, so a group must be opened before its lines.
    groups_.push_back({Plain(title), {}});
    return groups_.back();
  }
  void Add(LineWriter& line) { groups_.back().lines.push_back(line.Line()); }
  void Add(std::string_view words) { groups_.back().lines.push_back(Plain(words)); }

  void Domain() {
    Group("Dominio");
    std::vector<StudyNumber> excluded = Xs(s_.poles);
    for (const auto& h : s_.holes) excluded.push_back(h.x);
    // Poles and holes are merged in ascending order of their decimals. The stable sort keeps a
    // pole ahead of a hole of equal value.
    std::stable_sort(excluded.begin(), excluded.end(),
                     [](const auto& a, const auto& b) { return Value(a) < Value(b); });
    LineWriter domain;
    if (excluded.empty()) {
      domain.Words("Tutti i numeri reali");
    } else {
      domain.Words("Tutti i numeri reali tranne ");
      JoinX(domain, excluded);
    }
    Add(domain);
    const bool constant = s_.kind == FunctionStudy::Kind::kConstant;
    // A varying F with no reduced formula gets the domain line alone.
    if (!constant && s_.function.empty()) return;
    LineWriter reduced;
    if (constant) reduced.Symbol("F").Words(" è costante: ");
    reduced.Math("F(x) = ", "F(x) = ", "F di x uguale a ");
    if (constant) {
      reduced.Number(s_.constant);
    } else {
      reduced.WholeFormula(s_.function);
    }
    if (!s_.holes.empty()) {
      reduced.Words(" per ");
      // Holes are excluded from the reduced form with ≠, e.g. "F(x) = … per x ≠ 1".
      JoinX(reduced, Xs(s_.holes), true);
    }
    Add(reduced);
  }

  void Symmetry() {
    Group("Simmetrie");
    LineWriter line;
    switch (s_.parity) {
      case FunctionStudy::Parity::kEven:
        line.Symbol("F")
            .Words(" è pari: ")
            .Math("F(−x) = F(x)", "F(-x) = F(x)", "F di meno x uguale a F di x")
            .Words(" e il grafico è simmetrico rispetto all'asse ")
            .Symbol("y");
        break;
      case FunctionStudy::Parity::kOdd:
        line.Symbol("F")
            .Words(" è dispari: ")
            .Math("F(−x) = −F(x)", "F(-x) = -F(x)", "F di meno x uguale a meno F di x")
            .Words(" e il grafico è simmetrico rispetto all'origine");
        break;
      case FunctionStudy::Parity::kNone:
        line.Symbol("F").Words(" non è né pari né dispari");
        break;
    }
    Add(line);
  }

  void Axes() {
    Group("Intersezioni con gli assi");
    // Zeros are listed only for a varying F. Every kind still gets the y-axis line below.
    if (s_.kind == FunctionStudy::Kind::kVarying) {
      for (const auto& z : s_.zeros) {
        LineWriter line;
        line.Math("F(x) = 0", "F(x) = 0", "F di x uguale a 0").Words(" in ").AtX(z.x);
        Add(line.Words(", molteplicità " + std::to_string(z.multiplicity)));
      }
      if (s_.zeros.empty()) {
        LineWriter none;
        none.Symbol("F").Words(" non si annulla: nessuna intersezione con l'asse ").Symbol("x");
        Add(none);
      }
    }
    // An empty decimal stands for F(0) outside the domain.
    if (s_.y_intercept.decimal.empty()) {
      LineWriter none;
      none.Words("0 non è nel dominio: nessuna intersezione con l'asse ").Symbol("y");
      Add(none);
      return;
    }
    LineWriter line;
    line.Math("F(0) = ", "F(0) = ", "F di 0 uguale a ").Number(s_.y_intercept);
    Add(line.Words(": intersezione con l'asse ").Symbol("y"));
  }

  void Sign() {
    Group("Segno");
    for (const auto& i : s_.signs) {
      LineWriter line;
      // The spoken form drops "su" because Interval's spoken part begins with "da".
      line.Words(i.positive ? "Positiva su " : "Negativa su ",
                 i.positive ? "Positiva " : "Negativa ");
      Add(line.Interval(i.from, i.to));
    }
  }

  // F(x) → L per x → ±∞
  void LimitAtInfinity(const StudyNumber& at, const StudyNumber& limit) {
    // An empty decimal means no limit line for that end.
    if (limit.decimal.empty()) return;
    LineWriter line;
    line.Math("F(x) → ", "F(x) \\to ", "F di x tende a ").Number(limit).Words(" per ");
    Add(line.Math("x → ", "x \\to ", "x che tende a ").Number(at));
  }

  void Limits() {
    Group("Limiti e asintoti");
    // The ends ±∞ are made StudyNumbers so that Number writes them as −∞ and +∞ with their spoken
    // words.
    LimitAtInfinity(StudyNumber{"-inf", "", false}, s_.limit_low);
    LimitAtInfinity(StudyNumber{"+inf", "", false}, s_.limit_high);
    for (std::size_t i = 0; i < s_.poles.size(); ++i) {
      const auto& pole = s_.poles[i];
      LineWriter line;
      line.Words("Asintoto verticale ").AtX(pole.x);
      line.Words(" (polo di ordine " + std::to_string(pole.multiplicity) + ")");
      // Side limits are matched to poles by index. A pole with no entry gets its order alone.
      if (i < s_.pole_limits.size()) {
        const auto& limits = s_.pole_limits[i];
        line.Words(": ").Math("F(x) → ", "F(x) \\to ", "F di x tende a ").Number(limits.left);
        line.Words(" da sinistra, ").Number(limits.right).Words(" da destra");
      }
      Add(line);
    }
    for (const auto& h : s_.holes) {
      LineWriter line;
      line.Words("Discontinuità eliminabile in ").AtX(h.x).Words(", dove ");
      Add(line.Math("F(x) → ", "F(x) \\to ", "F di x tende a ").Number(h.y));
    }
    // Only a varying F gets a horizontal or oblique asymptote line.
    if (s_.kind != FunctionStudy::Kind::kVarying) return;
    LineWriter line;
    switch (s_.asymptote) {
      case FunctionStudy::Asymptote::kHorizontal:
        line.Words("Asintoto orizzontale ")
            .Math("y = ", "y = ", "y uguale a ")
            .Number(s_.intercept);
        break;
      case FunctionStudy::Asymptote::kOblique:
        line.Words("Asintoto obliquo ").Math("y = ", "y = ", "y uguale a ");
        ObliqueLine(line);
        break;
      case FunctionStudy::Asymptote::kNone:
        line.Words("Nessun asintoto orizzontale né obliquo");
        break;
    }
    Add(line);
  }

  // m·x + q as a person writes it ("x", "2x − 1"), with the forms where
  // there are; then, when one is rounded, ≈ the line with the decimals.
  void ObliqueLine(LineWriter& line) const {
    const auto text = [](const StudyNumber& n, bool exact) {
      // The exact form is used only where there is one the writer accepts. Otherwise the decimal
      // is used.
      return exact && !n.exact.empty() && WrittenForm(n.exact, WrittenAs::kText) ? n.exact
                                                                                 : n.decimal;
    };
    const auto formula = [&](bool exact) {
      const std::string m = text(s_.slope, exact), q = text(s_.intercept, exact);
      // A slope of 1 gives "x" and one of −1 gives "-x"; an intercept of 0 is left out. Slope 2
      // and intercept −1 give "(2)*x + (-1)" for Formula to write.
      std::string f = m == "1" ? "x" : m == "-1" ? "-x" : "(" + m + ")*x";
      if (q != "0") f += " + (" + q + ")";
      return f;
    };
    const std::string exact = formula(true);
    line.Formula(exact);
    const std::string decimal = formula(false);
    // The decimal version is added only when a part is rounded and it reads differently from the
    // exact one.
    if ((s_.slope.rounded || s_.intercept.rounded) && decimal != exact) {
      line.Math(" ≈ ", " \\approx ", " circa ").Formula(decimal);
    }
  }

  // The intervals of two kinds, merged in ascending order.
  void Intervals(const char* one, const std::vector<FunctionStudy::Interval>& ones,
                 const char* other, const std::vector<FunctionStudy::Interval>& others) {
    std::vector<std::pair<const char*, const FunctionStudy::Interval*>> all;
    for (const auto& i : ones) all.emplace_back(one, &i);
    for (const auto& i : others) all.emplace_back(other, &i);
    // The two kinds are sorted by left end. On equal ends, the first kind stays ahead. The
    // pointers point into the study, which outlives this call.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
      return Value(a.second->from) < Value(b.second->from);
    });
    for (const auto& [kind, interval] : all) {
      LineWriter line;
      line.Words(std::string(kind) + " su ", std::string(kind) + " ");
      Add(line.Interval(interval->from, interval->to));
    }
  }

  void Derivative(const std::string& formula, std::string_view text, std::string_view latex,
                  std::string_view spoken) {
    // An empty formula means no derivative line, but the intervals and points of the group are
    // still written.
    if (formula.empty()) return;
    LineWriter line;
    Add(line.Math(text, latex, spoken).WholeFormula(formula));
  }

  void FirstDerivative() {
    Group("Derivata prima");
    Derivative(s_.derivative, "F′(x) = ", "F'(x) = ", "F primo di x uguale a ");
    Intervals("Crescente", s_.increasing, "Decrescente", s_.decreasing);
    for (const auto& e : s_.extrema) {
      LineWriter line;
      line.Words(e.maximum ? "Massimo relativo in " : "Minimo relativo in ").AtX(e.x);
      Add(line.Words(", ").Math("F(x) = ", "F(x) = ", "F di x uguale a ").Number(e.y));
    }
    if (s_.extrema.empty()) Add("Nessun massimo né minimo relativo");
  }

  void SecondDerivative() {
    Group("Derivata seconda");
    Derivative(s_.second_derivative, "F″(x) = ", "F''(x) = ", "F secondo di x uguale a ");
    Intervals("Convessa", s_.convex, "Concava", s_.concave);
    for (const auto& p : s_.inflections) {
      LineWriter line;
      line.Words("Flesso in ").AtX(p.x).Words(", ");
      Add(line.Math("F(x) = ", "F(x) = ", "F di x uguale a ").Number(p.y));
    }
    if (s_.inflections.empty()) Add("Nessun flesso");
  }

  void Bound(const char* text, const char* latex, const char* spoken,
             const FunctionStudy::Bound& b) {
    LineWriter line;
    line.Math(text, latex, spoken).Number(b.y);
    // A bound of ±∞ has no point. Otherwise an empty x list means the bound is approached but not
    // taken.
    if (b.y.decimal == "-inf") {
      line.Words(": F non è limitata inferiormente");
    } else if (b.y.decimal == "+inf") {
      line.Words(": F non è limitata superiormente");
    } else if (b.x.empty()) {
      line.Words(", non raggiunto");
    } else {
      line.Words(", raggiunto in ");
      JoinX(line, b.x);
    }
    Add(line);
  }

  void Bounds() {
    LineWriter title;
    title.Words("Su ", "Sull'intervallo ").Math("[", "[", "da ").Number(s_.low_end);
    title.Math(", ", ", ", " a ").Number(s_.high_end).Math("]", "]", "");
    // The title is mixed prose and math, so it is pushed directly rather than through Group's
    // plain title.
    groups_.push_back({title.Line(), {}});
    // [a, b] at a root of Den alone: no point, inf +∞ and sup −∞.
    if (s_.inf.y.decimal == "+inf" && s_.sup.y.decimal == "-inf") {
      Add("Nessun punto del dominio");
      return;
    }
    Bound("inf F = ", "\\inf F = ", "estremo inferiore di F uguale a ", s_.inf);
    Bound("sup F = ", "\\sup F = ", "estremo superiore di F uguale a ", s_.sup);
  }

  const FunctionStudy& s_;
  std::vector<StudyGroup> groups_;
};

}  // namespace

std::string NumberText(const StudyNumber& number) {
  // The plain text of a lone number, as it reads in the study's lines.
  return LineWriter().Number(number).Line().text;
}

std::vector<StudyGroup> StudyGroups(const FunctionStudy& study) {
  return GroupsWriter(study).Groups();
}

std::string StudyLatex(const std::vector<StudyGroup>& groups) {
  std::string out;
  for (const StudyGroup& group : groups) {
    // Each group becomes a bold unindented title and its lines become items of an itemize list.
    out += "\\noindent\\textbf{" + group.title.latex + "}\n";
    if (group.lines.empty()) {  // an empty itemize does not compile
      out += "\n";
      continue;
    }
    out += "\\begin{itemize}\n";
    for (const StudyLine& line : group.lines) out += "\\item " + line.latex + "\n";
    out += "\\end{itemize}\n";
  }
  return out;
}

}  // namespace grafici
