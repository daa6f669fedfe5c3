// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "svg/svg_canvas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "canvas/raster_canvas.h"
#include "support/case_name.h"

namespace grafici {
namespace {

constexpr Color kBackground = 0xC68C30;

// The shapes of a document: the lines between its opening and closing tags.
std::string Shapes(const std::string& document) {
  const auto open = document.find(">\n", document.find("<svg"));
  return document.substr(open + 2, document.rfind("</svg>") - open - 2);
}

TEST(SvgCanvas, DocumentHasTheSizeTheBackgroundAndTheShapesInOrder) {
  SvgCanvas svg(20, 10, 0xC68C30);
  svg.SetBrushColor(kWhite);
  svg.SetPenColor(kBlue);
  svg.Rectangle(2, 1, 12, 8);
  svg.SetPenColor(kRed);
  svg.MoveTo(3, 3);
  svg.LineTo(5, 4);
  svg.LineTo(5, 4);  // to where the pen is: nothing
  svg.LineTo(-1, 9);
  EXPECT_EQ(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"20\" height=\"10\" "
      "viewBox=\"0 0 20 10\" shape-rendering=\"crispEdges\" stroke-width=\"1\">\n"
      "<rect width=\"20\" height=\"10\" fill=\"#308cc6\"/>\n"
      "<rect x=\"2.5\" y=\"1.5\" width=\"9\" height=\"6\" fill=\"#ffffff\" stroke=\"#0000ff\"/>\n"
      "<path d=\"M3.5 3.5L5.5 4.5L-0.5 9.5\" fill=\"none\" stroke=\"#ff0000\"/>\n"
      "</svg>\n",
      svg.Document());
}

TEST(SvgCanvas, LinesOfOneColourMakeOnePathUntilAMoveOrAnotherColour) {
  SvgCanvas svg(10, 10, kBlack);
  svg.SetPenColor(kNavy);
  svg.MoveTo(0, 0);
  svg.LineTo(4, 0);
  svg.SetPenColor(kNavy);  // the same colour: the path goes on
  svg.LineTo(4, 4);
  svg.MoveTo(4, 4);  // a move starts a new path, even to the same point
  svg.LineTo(0, 4);
  svg.SetPenColor(kRed);
  svg.LineTo(0, 0);
  EXPECT_EQ(
      "<rect width=\"10\" height=\"10\" fill=\"#000000\"/>\n"
      "<path d=\"M0.5 0.5L4.5 0.5L4.5 4.5\" fill=\"none\" stroke=\"#000080\"/>\n"
      "<path d=\"M4.5 4.5L0.5 4.5\" fill=\"none\" stroke=\"#000080\"/>\n"
      "<path d=\"M0.5 4.5L0.5 0.5\" fill=\"none\" stroke=\"#ff0000\"/>\n",
      Shapes(svg.Document()));
}

// What a drawing wipes back to never drawn (a scale taken away) shows the
// background, as the raster's pixels do.
TEST(SvgCanvas, NeverDrawnIsPaintedInTheBackground) {
  SvgCanvas svg(10, 10, kBackground);
  svg.SetBrushColor(kNeverDrawn);
  svg.SetPenColor(kNeverDrawn);
  svg.Rectangle(1, 1, 8, 8);
  svg.MoveTo(0, 9);
  svg.LineTo(9, 9);
  EXPECT_EQ(
      "<rect width=\"10\" height=\"10\" fill=\"#308cc6\"/>\n"
      "<rect x=\"1.5\" y=\"1.5\" width=\"6\" height=\"6\" fill=\"#308cc6\" stroke=\"#308cc6\"/>\n"
      "<path d=\"M0.5 9.5L9.5 9.5\" fill=\"none\" stroke=\"#308cc6\"/>\n",
      Shapes(svg.Document()));
}

TEST(SvgCanvas, CoordinatesAtTheEndsOfTheIntRangeAreWrittenExactly) {
  SvgCanvas svg(-5, 3, kWhite);  // a negative size counts as 0
  svg.MoveTo(-2147483647 - 1, 2147483647);
  svg.LineTo(0, -1);
  EXPECT_NE(std::string::npos, svg.Document().find("width=\"0\" height=\"3\""));
  EXPECT_NE(std::string::npos, svg.Document().find("M-2147483647.5 2147483647.5L0.5 -0.5"));
}

// Rectangles cover exactly the pixels the raster fills: the outline runs
// through the centres of the edge pixels, one unit wide, so pixel (i, j) is
// covered when its centre lies inside the outer edge, and it is the brush's
// when its whole square lies inside the inner edge.
struct RectangleCase {
  const char* name;
  friend void PrintTo(const RectangleCase& c, std::ostream* os) { *os << c.name; }
  int x1, y1, x2, y2;
};

const RectangleCase kRectangles[] = {
    {"plot frame", 3, 2, 17, 12}, {"reversed corners", 17, 12, 3, 2},
    {"three wide", 4, 4, 7, 9},   {"two wide", 4, 4, 6, 9},
    {"one wide", 4, 4, 5, 9},     {"two high", 2, 5, 15, 7},
    {"empty", 4, 4, 4, 9},        {"beyond the edges", -3, -4, 30, 25},
};

class SvgRectangle : public ::testing::TestWithParam<RectangleCase> {};

TEST_P(SvgRectangle, CoversExactlyTheRastersPixels) {
  const RectangleCase& c = GetParam();
  constexpr int kW = 20, kH = 15;
  RasterCanvas raster(kW, kH, kNeverDrawn);
  SvgCanvas svg(kW, kH, kBackground);
  for (Canvas* canvas : {static_cast<Canvas*>(&raster), static_cast<Canvas*>(&svg)}) {
    canvas->SetPenColor(kBlue);
    canvas->SetBrushColor(kWhite);
    canvas->Rectangle(c.x1, c.y1, c.x2, c.y2);
  }
  // The one shape after the background, read back.
  const std::string shapes = Shapes(svg.Document());
  const std::string shape = shapes.substr(shapes.find('\n') + 1);
  RasterCanvas from_svg(kW, kH, kNeverDrawn);
  const auto paint = [&from_svg](double left, double top, double right, double bottom, Color ink) {
    for (int j = 0; j < kH; ++j) {
      for (int i = 0; i < kW; ++i) {
        if (i + 0.5 > left && i + 0.5 < right && j + 0.5 > top && j + 0.5 < bottom) {
          from_svg.SetPenColor(ink);
          from_svg.MoveTo(i, j);
          from_svg.LineTo(i + 1, j);
        }
      }
    }
  };
  double x = 0, y = 0, w = 0, h = 0;
  int end = 0;
  const auto whole = [&end, &shape] { return end == static_cast<int>(shape.size()); };
  if (std::sscanf(shape.c_str(),
                  "<rect x=\"%lf\" y=\"%lf\" width=\"%lf\" height=\"%lf\" fill=\"#ffffff\" "
                  "stroke=\"#0000ff\"/>\n%n",
                  &x, &y, &w, &h, &end) == 4 &&
      whole()) {
    paint(x - 0.5, y - 0.5, x + w + 0.5, y + h + 0.5, kBlue);  // outer edge of the outline
    // Only whole pixels inside the inner edge show the fill.
    for (int j = 0; j < kH; ++j) {
      for (int i = 0; i < kW; ++i) {
        if (i >= x + 0.5 && i + 1 <= x + w - 0.5 && j >= y + 0.5 && j + 1 <= y + h - 0.5) {
          from_svg.SetPenColor(kWhite);
          from_svg.MoveTo(i, j);
          from_svg.LineTo(i + 1, j);
        }
      }
    }
  } else if (std::sscanf(shape.c_str(),
                         "<rect x=\"%lf\" y=\"%lf\" width=\"%lf\" height=\"%lf\" "
                         "fill=\"#0000ff\"/>\n%n",
                         &x, &y, &w, &h, &end) == 4 &&
             whole()) {
    paint(x, y, x + w, y + h, kBlue);
  } else {
    EXPECT_EQ("", shape) << "an empty rectangle writes nothing";
  }
  for (int j = 0; j < kH; ++j) {
    for (int i = 0; i < kW; ++i) {
      EXPECT_EQ(raster.Pixel(i, j), from_svg.Pixel(i, j)) << "pixel " << i << ", " << j << "\n"
                                                          << shape;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rectangles, SvgRectangle, ::testing::ValuesIn(kRectangles),
                         testing::CaseName());

}  // namespace
}  // namespace grafici
