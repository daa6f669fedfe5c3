// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "svg/svg_canvas.h"

#include <cstdint>

#include "canvas/pixel_grid.h"

namespace grafici {
namespace {

// Clamps a negative size to 0, so the background rectangle and the viewBox never get a negative
// width or height.
int NonNegative(int n) { return n < 0 ? 0 : n; }

std::string Integer(long long n) { return std::to_string(n); }

// The centre of pixel n: n + 0.5, written without floating point.
std::string Centre(long long n) {
  // Negative pixels are written without floating point: for n = −3 the centre is −2.5, so the
  // digits come from −n − 1 = 2 and the text is "-2.5"; for n = 0 it is "0.5".
  return n >= 0 ? Integer(n) + ".5" : "-" + Integer(-n - 1) + ".5";
}

std::string Hex(Color color) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s = "#";
  // Each channel byte becomes two lowercase hex digits, high nibble first: 0xA3 gives "a3".
  for (const std::uint8_t byte : {RedOf(color), GreenOf(color), BlueOf(color)}) {
    s += kDigits[byte >> 4];
    s += kDigits[byte & 0xF];
  }
  return s;
}

}  // namespace

SvgCanvas::SvgCanvas(int width, int height, Color background)
    : width_(NonNegative(width)), height_(NonNegative(height)), background_(background) {
  // The background is the first shape written, so everything drawn later lies above it.
  shapes_ = "<rect width=\"" + Integer(width_) + "\" height=\"" + Integer(height_) + "\" fill=\"" +
            Hex(background) + "\"/>\n";
}

void SvgCanvas::SetPenColor(Paint paint) {
  // A path has one stroke colour, so a change of colour ends the open path; the same colour keeps
  // it open, letting the following lines join it.
  const Color color = paint.value_or(background_);
  if (color != pen_) EndPath();
  pen_ = color;
}

void SvgCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  // The open path is written before the rectangle so that the document keeps the order of the
  // calls.
  EndPath();
  const GridRectangle shape = OnPixelGrid(x1, y1, x2, y2);
  const long long l = shape.left, r = shape.right, t = shape.top, b = shape.bottom;
  if (shape.kind == GridRectangle::Kind::kNothing) return;
  if (shape.kind == GridRectangle::Kind::kBlock) {
    shapes_ += "<rect x=\"" + Integer(l) + "\" y=\"" + Integer(t) + "\" width=\"" + Integer(r - l) +
               "\" height=\"" + Integer(b - t) + "\" fill=\"" + Hex(pen_) + "\"/>\n";
    return;
  }
  // The outline runs through pixel centres: l = 2 and r = 6 give x = 2.5 and width 3, and a stroke
  // one unit wide then covers pixels 2 to 5.
  shapes_ += "<rect x=\"" + Centre(l) + "\" y=\"" + Centre(t) + "\" width=\"" + Integer(r - l - 1) +
             "\" height=\"" + Integer(b - t - 1) + "\" fill=\"" + Hex(brush_) + "\" stroke=\"" +
             Hex(pen_) + "\"/>\n";
}

void SvgCanvas::MoveTo(int x, int y) {
  pen_x_ = x;
  pen_y_ = y;
  // The open path is left as it is: the next LineTo that draws something ends it and starts a new
  // path at this point.
  path_at_pen_ = false;
}

void SvgCanvas::LineTo(int x, int y) {
  if (x != pen_x_ || y != pen_y_) {  // a line to where the pen is draws nothing
    if (!path_at_pen_) {
      EndPath();
      path_ = "M" + Centre(pen_x_) + " " + Centre(pen_y_);
    }
    path_ += "L" + Centre(x) + " " + Centre(y);
    path_at_pen_ = true;
  }
  // The pen moves even when nothing was drawn, so the next line starts from here.
  pen_x_ = x;
  pen_y_ = y;
}

void SvgCanvas::EndPath() {
  if (!path_.empty()) {
    shapes_ += "<path d=\"" + path_ + "\" fill=\"none\" stroke=\"" + Hex(pen_) + "\"/>\n";
  }
  path_.clear();
  path_at_pen_ = false;
}

std::string SvgCanvas::Document() const {
  const std::string w = Integer(width_), h = Integer(height_);
  std::string open_path;
  if (!path_.empty()) {
    // Document is const, so the open path is written without being closed, and drawing can go on
    // after a call.
    open_path = "<path d=\"" + path_ + "\" fill=\"none\" stroke=\"" + Hex(pen_) + "\"/>\n";
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
         w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
         "\" shape-rendering=\"crispEdges\" stroke-width=\"1\">\n" + shapes_ + open_path +
         "</svg>\n";
}

}  // namespace grafici
