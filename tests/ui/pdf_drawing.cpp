// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf_drawing.h"

#include <QRegularExpression>
#include <QTransform>
#include <QtEndian>
#include <algorithm>
#include <cctype>
#include <string>

namespace grafici::testing {
namespace {

// A Flate stream inflated, or the stream as it is when it is not one.
QByteArray Inflated(const QByteArray& data) {
  // qUncompress expects a four-byte big-endian size before the zlib data. The size given is eight
  // times the input plus 1024 bytes; for 100 bytes that is 1824.
  QByteArray sized(4, '\0');
  qToBigEndian<quint32>(static_cast<quint32>(data.size() * 8 + 1024), sized.data());
  const QByteArray out = qUncompress(sized + data);
  // An empty result means qUncompress could not inflate the bytes, so streams that are not Flate
  // pass through unchanged.
  return out.isEmpty() ? data : out;
}

// The graphics state that q saves and Q restores: the transform and the two colours.
struct State {
  QTransform ctm;
  QColor stroke = Qt::black, fill = Qt::black;
};

// Numbers build up in operands_ until an operator reads them, and each operator then clears them.
// Subpaths build up in path_ until a painting operator moves them into drawing_. One interpreter
// reads every stream, so the state carries from one stream to the next.
class Interpreter {
 public:
  Interpreter(PdfDrawing& drawing) : drawing_(drawing) {}

  void Run(const QByteArray& content) {
    const std::string text = content.toStdString();
    std::size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++i;
      } else if (c == '%') {
        while (i < text.size() && text[i] != '\n') ++i;
      } else if (c == '(') {
        // The opening bracket raises depth to 1, and the loop stops on the matching ')'. A
        // backslash steps over the escaped character.
        int depth = 0;  // strings: skipped, with nested brackets
        for (; i < text.size(); ++i) {
          if (text[i] == '\\')
            ++i;
          else if (text[i] == '(')
            ++depth;
          else if (text[i] == ')' && --depth == 0)
            break;
        }
        // This steps past the closing bracket. Numbers before a string are dropped, so they never
        // reach the next operator.
        ++i;
        operands_.clear();
      } else if (c == '/' || c == '[' || c == ']' || c == '<' || c == '>') {
        // A name runs to whitespace or a delimiter. Other delimiters are skipped one character at
        // a time, so the numbers in an array such as "[3 2] 0 d" are still pushed, and the d
        // operator clears them.
        ++i;  // names, arrays and dictionaries take no part in paths
        while (c == '/' && i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) &&
               !std::strchr("/[]()<>", text[i]))
          ++i;
      } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.') {
        // A sign, dot or digit, then digits and dots: "-12.5" becomes -12.5.
        std::size_t end = i + 1;
        while (end < text.size() &&
               (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
          ++end;
        operands_.push_back(std::stod(text.substr(i, end - i)));
        i = end;
      } else {
        // An operator is a run of letters, '*' and '\''. Any other character is taken alone, so
        // the loop always moves forward.
        std::size_t end = i;
        while (end < text.size() && (std::isalpha(static_cast<unsigned char>(text[end])) ||
                                     text[end] == '*' || text[end] == '\''))
          ++end;
        if (end == i) end = i + 1;
        Operator(text.substr(i, end - i));
        operands_.clear();
        i = end;
      }
    }
  }

 private:
  // The point is mapped through the CTM, then y is flipped against the page height so y grows
  // downwards. On a page 300 high, a mapped point (10, 50) becomes (10, 250).
  QPointF Point(double x, double y) const {
    const QPointF p = state_.ctm.map(QPointF(x, y));
    return {p.x(), drawing_.page.height() - p.y()};
  }

  // The colour comes from the last three operands, so "0 0 1 rg" gives blue. With fewer than three
  // operands, the colour is black.
  QColor Rgb() const {
    if (operands_.size() < 3) return Qt::black;
    const auto n = operands_.size();
    return QColor::fromRgbF(static_cast<float>(operands_[n - 3]),
                            static_cast<float>(operands_[n - 2]),
                            static_cast<float>(operands_[n - 1]));
  }

  // Each pending subpath becomes one fill, one stroke, or both, in the current colours. Fills are
  // always marked closed.
  void Paint(bool stroke, bool fill) {
    for (PdfPath& path : path_) {
      if (fill) drawing_.fills.push_back({state_.fill, path.points, true});
      if (stroke) drawing_.strokes.push_back({state_.stroke, path.points, path.closed});
    }
    path_.clear();
  }

  void Operator(const std::string& op) {
    const auto& v = operands_;
    if (op == "q") {
      stack_.push_back(state_);
    } else if (op == "Q") {
      if (!stack_.empty()) state_ = stack_.back(), stack_.pop_back();
    } else if (op == "cm" && v.size() >= 6) {
      // With QTransform's row vectors, v * ctm applies the new matrix first, as PDF's cm requires.
      state_.ctm = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]) * state_.ctm;
    } else if (op == "m" && v.size() >= 2) {
      path_.push_back({{}, {Point(v[0], v[1])}, false});
    } else if ((op == "l" && v.size() >= 2) || (op == "c" && v.size() >= 6)) {
      // Only the end point is kept, so a Bézier curve (c) becomes a straight segment.
      if (!path_.empty()) path_.back().points.push_back(Point(v[v.size() - 2], v.back()));
    } else if (op == "re" && v.size() >= 4) {
      path_.push_back({{},
                       {Point(v[0], v[1]), Point(v[0] + v[2], v[1]),
                        Point(v[0] + v[2], v[1] + v[3]), Point(v[0], v[1] + v[3])},
                       true});
    } else if (op == "h") {
      if (!path_.empty()) path_.back().closed = true;
    } else if (op == "S") {
      Paint(true, false);
    } else if (op == "s") {
      if (!path_.empty()) path_.back().closed = true;
      Paint(true, false);
    } else if (op == "f" || op == "F" || op == "f*") {
      Paint(false, true);
    } else if (op == "B" || op == "B*" || op == "b" || op == "b*") {
      Paint(true, true);
    } else if (op == "n") {
      // n drops the path without painting it.
      path_.clear();
    } else if (op == "RG" || op == "SC" || op == "SCN") {
      state_.stroke = Rgb();
    } else if (op == "rg" || op == "sc" || op == "scn") {
      state_.fill = Rgb();
    }
  }

  PdfDrawing& drawing_;
  State state_;
  std::vector<State> stack_;
  std::vector<double> operands_;
  std::vector<PdfPath> path_;
};

}  // namespace

// The result is the smallest rectangle holding every point; with no points it is a null rectangle.
QRectF PdfPath::Bounds() const {
  if (points.empty()) return {};
  double l = points[0].x(), r = l, t = points[0].y(), b = t;
  for (const QPointF& p : points) {
    l = std::min(l, p.x()), r = std::max(r, p.x());
    t = std::min(t, p.y()), b = std::max(b, p.y());
  }
  return QRectF(QPointF(l, t), QPointF(r, b));
}

// The page size comes from the first MediaBox found: 0 0 612 792 gives 612 by 792.
PdfDrawing ReadPdfDrawing(const QByteArray& pdf) {
  PdfDrawing drawing;
  static const QRegularExpression media(
      QStringLiteral(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])"));
  const auto box = media.match(QString::fromLatin1(pdf));
  if (box.hasMatch()) {
    drawing.page = QSizeF(box.captured(3).toDouble() - box.captured(1).toDouble(),
                          box.captured(4).toDouble() - box.captured(2).toDouble());
  }
  Interpreter interpreter(drawing);
  for (qsizetype at = pdf.indexOf("stream"); at >= 0; at = pdf.indexOf("stream", at)) {
    // This skips the "stream" inside "endstream".
    if (at >= 3 && pdf.mid(at - 3, 3) == "end") {
      at += 6;
      continue;
    }
    // The data starts after the keyword and one CRLF or LF.
    qsizetype start = at + 6;
    if (pdf.mid(start, 2) == "\r\n")
      start += 2;
    else if (pdf.at(start) == '\n')
      ++start;
    const qsizetype end = pdf.indexOf("endstream", start);
    if (end < 0) break;
    const QByteArray content = Inflated(pdf.mid(start, end - start));
    // Only page content: streams of drawing operators in text.
    if (std::all_of(content.begin(), content.end(), [](char c) {
          return c == '\n' || c == '\r' || c == '\t' || (c >= 32 && c < 127);
        })) {
      interpreter.Run(content);
    }
    // 9 is the length of "endstream".
    at = end + 9;
  }
  return drawing;
}

}  // namespace grafici::testing
