// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of variations of a run without windows (--tabella,
// --tabella-latex), without Qt: made from the run's study, as the picture
// or the LaTeX asked.
#include <gtest/gtest.h>

#include <string>

#include "batch/field_options.h"
#include "batch/run_batch.h"
#include "canvas/raster_canvas.h"
#include "support/study_double.h"
#include "table/table_drawing.h"
#include "table/table_latex.h"
#include "table/table_layout.h"
#include "table/variation_table.h"

namespace grafici {
namespace {

// The same background as the other batch tests.
constexpr Color kBackground = 0xC68C30;

// (x³ − x)/(x² − 4) on [-5, 5], or another F.
BatchRequest Request(TablePicture table, const char* d2 = "-4", const char* a1 = "1") {
  // Sets only the fields that F needs. With the defaults, a1=1, c1=-1, b2=1, d2=-4 gives (x³ −
  // x)/(x² − 4).
  BatchRequest request;
  request.typed.a = "-5";
  request.typed.b = "5";
  FieldText(request.typed, FieldOptionIndex("a1")) = a1;
  FieldText(request.typed, FieldOptionIndex("c1")) = "-1";
  // A d2 starting with '0' also zeroes b2. For example, Request(kPng, "0", "0") leaves the whole
  // denominator 0·x² + 0, while the numerator is −x.
  FieldText(request.typed, FieldOptionIndex("b2")) = d2[0] == '0' ? "0" : "1";
  FieldText(request.typed, FieldOptionIndex("d2")) = d2;
  request.table = table;
  return request;
}

TEST(BatchTable, IsTheStudysTableAsAskedWithTheSameLines) {
  // A run without a table gives the standard output the table runs must match.
  const BatchResult plain = RunBatch(Request(TablePicture::kNone), '.', kBackground);
  const testing::StudyDouble study;
  const BatchResult png = RunBatch(Request(TablePicture::kPng), '.', kBackground, study.Function());
  ASSERT_EQ(png.status, kExitOk) << png.err;
  EXPECT_EQ(png.out, plain.out) << "the table prints nothing";
  // The double records the single study's arguments. Replaying them through StudyOnDemand rebuilds
  // the exact table the run drew.
  ASSERT_EQ(study.Calls().size(), 1u);
  const testing::StudyDouble::Call call = study.Calls()[0];
  EXPECT_EQ(call.forms, StudyForms::kWith) << "the table writes the exact forms";
  const TableLayout layout = LayOutTable(MakeVariationTable(StudyOnDemand(
      call.subject.coefficients, call.subject.a, call.subject.b, call.positions, call.forms)));
  ASSERT_TRUE(png.table_raster.has_value());
  // The expected picture is drawn at the layout's size onto a canvas that starts as kNeverDrawn,
  // then compared pixel for pixel with the run's PNG.
  RasterCanvas expected(layout.width, layout.height, kNeverDrawn);
  DrawTable(expected, layout);
  ASSERT_EQ(png.table_raster->Width(), expected.Width());
  ASSERT_EQ(png.table_raster->Height(), expected.Height());
  for (int y = 0; y < expected.Height(); ++y) {
    for (int x = 0; x < expected.Width(); ++x) {
      ASSERT_EQ(png.table_raster->Pixel(x, y), expected.Pixel(x, y)) << x << ", " << y;
    }
  }
  // A PNG request leaves the SVG empty, and an SVG request gives no raster.
  EXPECT_TRUE(png.table_svg.empty());
  const BatchResult svg = RunBatch(Request(TablePicture::kSvg), '.', kBackground);
  EXPECT_FALSE(svg.table_raster.has_value());
  EXPECT_NE(svg.table_svg.find("<svg"), std::string::npos);
}

// The LaTeX is the study's table written by TableLatex, beside a picture
// of it or alone, and prints nothing.
TEST(BatchTable, InLatexIsTheStudysTable) {
  const BatchResult plain = RunBatch(Request(TablePicture::kNone), '.', kBackground);
  // Covers LaTeX alone and LaTeX beside a PNG. Both must use one study and print the same lines as
  // the plain run.
  for (const TablePicture picture : {TablePicture::kNone, TablePicture::kPng}) {
    const testing::StudyDouble study;
    BatchRequest request = Request(picture);
    request.table_latex = true;
    const BatchResult result = RunBatch(request, '.', kBackground, study.Function());
    ASSERT_EQ(result.status, kExitOk) << result.err;
    EXPECT_EQ(result.out, plain.out);
    ASSERT_EQ(study.Calls().size(), 1u) << "one study for the picture and the LaTeX";
    const testing::StudyDouble::Call call = study.Calls()[0];
    EXPECT_EQ(call.forms, StudyForms::kWith);
    EXPECT_EQ(
        result.table_latex,
        TableLatex(MakeVariationTable(StudyOnDemand(call.subject.coefficients, call.subject.a,
                                                    call.subject.b, call.positions, call.forms))));
    EXPECT_EQ(result.table_raster.has_value(), picture == TablePicture::kPng);
  }
}

TEST(BatchTable, OfAnUndefinedFunctionIsAnInputError) {
  // With a1=0 and d2=0 the denominator is zero everywhere, so the run stops with an input error,
  // prints nothing and draws no table.
  const BatchResult result = RunBatch(Request(TablePicture::kPng, "0", "0"), '.', kBackground);
  EXPECT_EQ(result.status, kExitInputError);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "grafici: F non è definita in alcun punto: il denominatore è nullo.\n");
  EXPECT_FALSE(result.table_raster.has_value());
  BatchRequest latex = Request(TablePicture::kNone, "0", "0");
  latex.table_latex = true;
  // LaTeX alone meets the same error and leaves table_latex empty.
  const BatchResult in_latex = RunBatch(latex, '.', kBackground);
  EXPECT_EQ(in_latex.status, kExitInputError);
  EXPECT_EQ(in_latex.err, result.err);
  EXPECT_EQ(in_latex.table_latex, "");
}

TEST(BatchTable, OfAConstantIsDrawnUnlessAPlotIsAsked) {
  // Here d2="1" and a1="0". Together with c1=0, d1=3 and b2=0, that gives F = 3/1, a constant.
  BatchRequest constant = Request(TablePicture::kSvg, "1", "0");
  FieldText(constant.typed, FieldOptionIndex("c1")) = "0";
  FieldText(constant.typed, FieldOptionIndex("d1")) = "3";
  FieldText(constant.typed, FieldOptionIndex("b2")) = "0";
  const BatchResult alone = RunBatch(constant, '.', kBackground);
  EXPECT_EQ(alone.status, kExitOk);
  EXPECT_NE(alone.table_svg.find("<svg"), std::string::npos);
  constant.raster = true;
  // Asking for the plot of a constant ends with kExitNoPicture, and then not even the table's SVG
  // is produced.
  const BatchResult with_plot = RunBatch(constant, '.', kBackground);
  EXPECT_EQ(with_plot.status, kExitNoPicture);
  EXPECT_TRUE(with_plot.table_svg.empty());
}

}  // namespace
}  // namespace grafici
