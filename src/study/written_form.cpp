// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/written_form.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace grafici {
namespace {

// The expression's tree: nodes in one vector, children by index.
struct Node {
  enum class Op { kNumber, kX, kAdd, kSub, kNeg, kMul, kDiv, kPow, kSqrt, kCbrt };
  Op op;
  std::size_t left = 0, right = 0;  // kNeg, kSqrt, kCbrt, kPow's base: left
  std::string digits;               // kNumber: the digits and point; kPow: the exponent
  std::string exponent;             // kNumber: the power of ten ("-7"), empty when none
};
using Op = Node::Op;

// Deeper than any formula or form of the study: refused, so that the
// recursion stays small whatever the text.
constexpr int kDeepest = 200;

// Recursive descent over the grammar
//   sum     := term { ('+' | '-') term }
//   term    := '-' term | product
//   product := factor { ('*' | '/') factor }
//   factor  := '-' factor | power
//   power   := atom [ '^' digits ]
//   atom    := number | 'x' | '(' sum ')' | ('sqrt' | 'cbrt') '(' sum ')'
// Each step returns false on a text outside it.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // The nodes and the root's index, or nothing.
  std::optional<std::pair<std::vector<Node>, std::size_t>> Tree() {
    std::size_t root = 0;
    if (!Sum(root)) return std::nullopt;
    Skip();
    if (at_ != text_.size()) return std::nullopt;
    return std::pair(std::move(nodes_), root);
  }

 private:
  void Skip() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  bool Take(char c) {
    Skip();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool TakeWord(std::string_view word) {
    Skip();
    if (text_.substr(at_).starts_with(word)) {
      at_ += word.size();
      return true;
    }
    return false;
  }
  std::string Digits() {
    const std::size_t from = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return std::string(text_.substr(from, at_ - from));
  }
  std::size_t Add(Node node) {
    nodes_.push_back(std::move(node));
    return nodes_.size() - 1;
  }

  // A step one level deeper, refused beyond kDeepest.
  template <typename Step>
  bool Deeper(Step step, std::size_t& out) {
    if (++depth_ > kDeepest) return false;
    const bool ok = (this->*step)(out);
    --depth_;
    return ok;
  }

  bool Sum(std::size_t& out) {
    if (!Deeper(&Parser::Term, out)) return false;
    for (;;) {
      Op op;
      if (Take('+')) {
        op = Op::kAdd;
      } else if (Take('-')) {
        op = Op::kSub;
      } else {
        return true;
      }
      std::size_t right = 0;
      if (!Deeper(&Parser::Term, right)) return false;
      out = Add({op, out, right, {}, {}});
    }
  }
  bool Term(std::size_t& out) {
    if (!Take('-')) return Product(out);
    std::size_t operand = 0;
    if (!Deeper(&Parser::Term, operand)) return false;
    out = Add({Op::kNeg, operand, 0, {}, {}});
    return true;
  }
  bool Product(std::size_t& out) {
    if (!Deeper(&Parser::Factor, out)) return false;
    for (;;) {
      Op op;
      if (Take('*')) {
        op = Op::kMul;
      } else if (Take('/')) {
        op = Op::kDiv;
      } else {
        return true;
      }
      std::size_t right = 0;
      if (!Deeper(&Parser::Factor, right)) return false;
      out = Add({op, out, right, {}, {}});
    }
  }
  bool Factor(std::size_t& out) {
    if (!Take('-')) return Power(out);
    std::size_t operand = 0;
    if (!Deeper(&Parser::Factor, operand)) return false;
    out = Add({Op::kNeg, operand, 0, {}, {}});
    return true;
  }
  bool Power(std::size_t& out) {
    if (!Atom(out)) return false;
    if (!Take('^')) return true;
    Skip();
    std::string exponent = Digits();
    if (exponent.empty()) return false;
    out = Add({Op::kPow, out, 0, std::move(exponent), {}});
    return true;
  }
  bool Atom(std::size_t& out) {
    Skip();
    if (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') return Number(out);
    if (Take('x')) {
      out = Add({Op::kX, 0, 0, {}, {}});
      return true;
    }
    Op op = Op::kSqrt;
    if (TakeWord("sqrt")) {
      op = Op::kSqrt;
    } else if (TakeWord("cbrt")) {
      op = Op::kCbrt;
    } else {
      return Take('(') && Deeper(&Parser::Sum, out) && Take(')');
    }
    std::size_t argument = 0;
    if (!Take('(') || !Deeper(&Parser::Sum, argument) || !Take(')')) return false;
    out = Add({op, argument, 0, {}, {}});
    return true;
  }
  // digits [. digits] [e (+|-) digits], as %.10g writes a decimal.
  bool Number(std::size_t& out) {
    std::string digits = Digits();
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      const std::string decimals = Digits();
      if (decimals.empty()) return false;
      digits += '.' + decimals;
    }
    std::string exponent;
    if (at_ < text_.size() && text_[at_] == 'e') {
      ++at_;
      if (at_ == text_.size() || (text_[at_] != '+' && text_[at_] != '-')) return false;
      const bool negative = text_[at_++] == '-';
      std::string power = Digits();
      if (power.empty()) return false;
      power.erase(0, power.find_first_not_of('0', 0));  // "07" is 7
      if (power.empty()) power = "0";
      exponent = (negative ? "-" : "") + power;
    }
    out = Add({Op::kNumber, 0, 0, std::move(digits), std::move(exponent)});
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int depth_ = 0;
  std::vector<Node> nodes_;
};

std::string Superscript(std::string_view digits) {
  static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string out;
  for (char c : digits) out += c == '-' ? "⁻" : kDigits[c - '0'];
  return out;
}

// The tree written one way. Parentheses come from the tree, not from the
// text read: only where the reader needs them.
class Writer {
 public:
  Writer(const std::vector<Node>& nodes, WrittenAs as) : nodes_(nodes), as_(as) {}

  std::string Write(std::size_t i) const {
    const Node& n = nodes_[i];
    switch (n.op) {
      case Op::kNumber:
        return Number(n);
      case Op::kX:
        return "x";
      case Op::kAdd:
        // a + (−b) is a − b.
        if (At(n.right).op == Op::kNeg) return Difference(n.left, At(n.right).left);
        return Write(n.left) + Pick(" + ", " + ", " più ") + Write(n.right);
      case Op::kSub:
        return Difference(n.left, n.right);
      case Op::kNeg:
        return Pick("−", "-", "meno ") + Grouped(n.left, IsSum(n.left) || IsNeg(n.left));
      case Op::kMul:
        return Product(n);
      case Op::kDiv:
        return Quotient(n);
      case Op::kPow:
        return Power(n);
      case Op::kSqrt:
        return Root(n.left, "√", "\\sqrt", "radice di ");
      case Op::kCbrt:
        return Root(n.left, "∛", "\\sqrt[3]", "radice cubica di ");
    }
    return {};
  }

 private:
  const Node& At(std::size_t i) const { return nodes_[i]; }
  bool IsSum(std::size_t i) const { return At(i).op == Op::kAdd || At(i).op == Op::kSub; }
  bool IsNeg(std::size_t i) const { return At(i).op == Op::kNeg; }
  // A number or x: an argument of √ without parentheses, a base without them.
  bool IsSimple(std::size_t i) const {
    return At(i).op == Op::kX || (At(i).op == Op::kNumber && At(i).exponent.empty());
  }
  const char* Pick(const char* text, const char* latex, const char* spoken) const {
    return as_ == WrittenAs::kText ? text : as_ == WrittenAs::kLatex ? latex : spoken;
  }

  std::string Grouped(std::size_t i, bool parenthesised) const {
    if (!parenthesised) return Write(i);
    return Pick("(", "\\left(", "aperta parentesi ") + Write(i) +
           Pick(")", "\\right)", " chiusa parentesi");
  }

  std::string Number(const Node& n) const {
    if (n.exponent.empty()) return n.digits;
    const std::string mantissa = n.digits == "1" ? "" : n.digits;
    switch (as_) {
      case WrittenAs::kText:
        return (mantissa.empty() ? "" : mantissa + "·") + "10" + Superscript(n.exponent);
      case WrittenAs::kLatex:
        return (mantissa.empty() ? "" : mantissa + " \\cdot ") + "10^{" + n.exponent + "}";
      case WrittenAs::kSpoken:
        break;
    }
    const bool negative = n.exponent.starts_with('-');
    return (mantissa.empty() ? "" : mantissa + " per ") + "10 alla " +
           (negative ? "meno " + n.exponent.substr(1) : n.exponent);
  }

  std::string Difference(std::size_t left, std::size_t right) const {
    return Write(left) + Pick(" − ", " - ", " meno ") +
           Grouped(right, IsSum(right) || IsNeg(right));
  }

  // The last factor written on the left of a product.
  std::size_t LastFactor(std::size_t i) const {
    while (At(i).op == Op::kMul) i = At(i).right;
    return i;
  }

  // 2x(x² + 12), √3·x, 2·3: juxtaposed unless a digit follows, or a root or
  // a power of ten precedes (√2x would read √(2x)). Spoken, always "per".
  std::string Product(const Node& n) const {
    // A sum always in parentheses, a negative one on the right, a quotient
    // unless LaTeX sets it as a fraction.
    const auto grouped = [this](std::size_t i, bool on_right) {
      return IsSum(i) || (IsNeg(i) && (on_right || IsSum(At(i).left))) ||
             (At(i).op == Op::kDiv && as_ != WrittenAs::kLatex);
    };
    const std::string left = Grouped(n.left, grouped(n.left, false));
    const std::string right = Grouped(n.right, grouped(n.right, true));
    if (as_ == WrittenAs::kSpoken) return left + " per " + right;
    const Node& last = At(LastFactor(n.left));
    const bool dot = (right[0] >= '0' && right[0] <= '9') || last.op == Op::kSqrt ||
                     last.op == Op::kCbrt || !last.exponent.empty() ||
                     (as_ == WrittenAs::kLatex && At(n.right).op == Op::kDiv);
    return left + (dot ? Pick("·", " \\cdot ", "") : "") + right;
  }

  std::string Quotient(const Node& n) const {
    if (as_ == WrittenAs::kLatex) return "\\frac{" + Write(n.left) + "}{" + Write(n.right) + "}";
    const bool top = IsSum(n.left) || IsNeg(n.left);
    const Op below = At(n.right).op;
    const bool bottom = IsSum(n.right) || below == Op::kNeg || below == Op::kMul ||
                        below == Op::kDiv || !At(n.right).exponent.empty();
    return Grouped(n.left, top) + Pick("/", "", " fratto ") + Grouped(n.right, bottom);
  }

  std::string Power(const Node& n) const {
    const std::string base = Grouped(n.left, !IsSimple(n.left));
    switch (as_) {
      case WrittenAs::kText:
        return base + Superscript(n.digits);
      case WrittenAs::kLatex:
        return base + "^{" + n.digits + "}";
      case WrittenAs::kSpoken:
        break;
    }
    if (n.digits == "2") return base + " al quadrato";
    if (n.digits == "3") return base + " al cubo";
    return base + " alla " + n.digits;
  }

  std::string Root(std::size_t argument, const char* text, const char* latex,
                   const char* spoken) const {
    if (as_ == WrittenAs::kLatex) return std::string(latex) + "{" + Write(argument) + "}";
    return std::string(as_ == WrittenAs::kText ? text : spoken) +
           Grouped(argument, !IsSimple(argument));
  }

  const std::vector<Node>& nodes_;
  WrittenAs as_;
};

}  // namespace

std::optional<std::string> WrittenForm(std::string_view expression, WrittenAs as) {
  const auto tree = Parser(expression).Tree();
  if (!tree) return std::nullopt;
  return Writer(tree->first, as).Write(tree->second);
}

}  // namespace grafici
