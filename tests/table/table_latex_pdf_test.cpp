// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of variations in LaTeX compiled as a teacher compiles it
// (pdflatex with tkz-tab, Debian's texlive-latex-base and texlive-pictures),
// its page rendered (pdftoppm) and read back (pdftotext, poppler-utils):
// ink where the table is, shaped as the drawing, its numbers in the
// drawing's order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/raster_canvas.h"
#include "support/case_name.h"
#include "support/complete_studies.h"
#include "support/temporary_folder.h"
#include "table/table_drawing.h"
#include "table/table_latex.h"
#include "table/table_layout.h"
#include "table/variation_table.h"

namespace grafici {
namespace {

namespace fs = std::filesystem;

bool OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (!folder.empty() && ::access((fs::path(folder) / name).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// What `command` prints on standard output, or nothing when it fails.
std::optional<std::string> Output(const std::string& command) {
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    out.append(buffer.data(), n);
  }
  return ::pclose(pipe) == 0 ? std::optional(out) : std::nullopt;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What the compiling needs, or why it is missing.
std::optional<std::string> Missing() {
  for (const char* tool : {"pdflatex", "pdftoppm", "pdftotext", "kpsewhich"}) {
    if (!OnPath(tool)) return std::string(tool) + " is missing";
  }
  const auto found = Output("kpsewhich tkz-tab.sty");
  if (!found || found->empty()) return "tkz-tab is missing";
  return std::nullopt;
}

// A picture as ink or paper, row by row.
struct Ink {
  int width = 0, height = 0;
  std::vector<bool> dark;
  bool At(int x, int y) const { return dark[static_cast<std::size_t>(y * width + x)]; }
};

// The box of the first table on the picture: from its first row of ink down
// to the first rows of paper that part it from the next.
struct Box {
  int left, top, right, bottom;
  double Aspect() const { return static_cast<double>(right - left + 1) / (bottom - top + 1); }
};

std::optional<Box> FirstTable(const Ink& ink, int least_gap) {
  const auto row_has_ink = [&](int y) {
    for (int x = 0; x < ink.width; ++x) {
      if (ink.At(x, y)) return true;
    }
    return false;
  };
  int top = 0;
  while (top < ink.height && !row_has_ink(top)) ++top;
  if (top == ink.height) return std::nullopt;
  int bottom = top, blank = 0;
  for (int y = top; y < ink.height && blank < least_gap; ++y) {
    if (row_has_ink(y)) {
      bottom = y;
      blank = 0;
    } else {
      ++blank;
    }
  }
  Box box{ink.width, top, -1, bottom};
  for (int y = top; y <= bottom; ++y) {
    for (int x = 0; x < ink.width; ++x) {
      if (ink.At(x, y)) box.left = std::min(box.left, x), box.right = std::max(box.right, x);
    }
  }
  return box;
}

// A binary PGM (P5, 8 bits) as pdftoppm -gray writes it.
Ink ReadPgm(const std::string& pgm) {
  std::istringstream in(pgm);
  std::string magic;
  int width = 0, height = 0, most = 0;
  in >> magic >> width >> height >> most;
  in.get();  // the one whitespace before the pixels
  Ink ink{width, height, {}};
  if (magic != "P5" || most != 255) return {};
  const std::string pixels((std::istreambuf_iterator<char>(in)), {});
  if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return {};
  for (const char c : pixels) ink.dark.push_back(static_cast<unsigned char>(c) < 128);
  return ink;
}

Ink DrawingInk(const TableLayout& layout) {
  RasterCanvas raster(layout.width, layout.height, kNeverDrawn);
  DrawTable(raster, layout);
  Ink ink{layout.width, layout.height, {}};
  for (int y = 0; y < layout.height; ++y) {
    for (int x = 0; x < layout.width; ++x) ink.dark.push_back(raster.Pixel(x, y) != kNeverDrawn);
  }
  return ink;
}

// The table's fragment in a document on a page wide enough for it; its PDF.
std::optional<fs::path> Compile(const fs::path& folder, const std::string& name,
                                const std::string& fragment) {
  std::ofstream(folder / (name + ".tex"))
      << "\\documentclass{article}\n"
         "\\usepackage[paperwidth=60cm, paperheight=30cm, margin=1cm]{geometry}\n"
         "\\usepackage{tkz-tab}\n\\pagestyle{empty}\n\\begin{document}\n\\noindent\n"
      << fragment << "\\end{document}\n";
  const std::string command = "cd '" + folder.string() +
                              "' && pdflatex -interaction=nonstopmode -halt-on-error '" + name +
                              ".tex' > '" + name + ".out' 2>&1";
  if (std::system(command.c_str()) != 0) {
    ADD_FAILURE() << Read(folder / (name + ".out"));
    return std::nullopt;
  }
  EXPECT_EQ(Read(folder / (name + ".log")).find("Missing character"), std::string::npos);
  return folder / (name + ".pdf");
}

// Where `texts` follow one another in `line`, each after the one before;
// whether all do.
bool InOrder(const std::string& line, const std::vector<std::string>& texts) {
  std::size_t at = 0;
  for (const std::string& text : texts) {
    at = line.find(text, at);
    if (at == std::string::npos) return false;
    at += text.size();
  }
  return true;
}

// The lines of pdftotext -layout that start with the header x.
std::vector<std::string> XRows(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos && line.compare(first, 2, "x ") == 0) rows.push_back(line);
  }
  return rows;
}

class TableLatexPdfTest : public ::testing::TestWithParam<testing::CompleteStudyCase> {
 protected:
  void SetUp() override {
    if (const auto missing = Missing()) {
      const std::string why = *missing +
                              ": scripts/setup test installs texlive-latex-base, "
                              "texlive-pictures and poppler-utils";
      if (std::getenv("CI")) FAIL() << why;
      GTEST_SKIP() << why;
    }
  }
  testing::TemporaryFolder folder_{"grafici-latex"};
};

// The page holds the table, shaped as the drawing of as many columns: the
// ratio of its width to its height against the drawing's between 0.5 and 1.
// Narrower, never wider: the pixel font is wide for its rows (a glyph's
// advance is 0.4 of a row's height, a digit at 10 pt 0.18 of tkz-tab's 1 cm
// row) and writes a fraction on one line where LaTeX stacks it; over the six
// functions the ratio is 0.6 to 0.8. A column lost or gained moves it by a
// sixth to a third (one interval of two to six), out of the band for the
// short tables, which is what the bounds are for. The page is saved for
// viewing in the folder GRAFICI_TEST_PICTURES names.
TEST_P(TableLatexPdfTest, CompilesToTheDrawingsShape) {
  const VariationTable table =
      MakeVariationTable(testing::CompleteStudy(GetParam(), StudyForms::kWith));
  const auto pdf = Compile(folder_.path(), "forms", TableLatex(table));
  ASSERT_TRUE(pdf);
  const fs::path page = folder_.path() / "page";
  ASSERT_EQ(std::system(("pdftoppm -r 50 -gray -singlefile -f 1 -l 1 '" + pdf->string() + "' '" +
                         page.string() + "'")
                            .c_str()),
            0);
  const Ink rendered = ReadPgm(Read(page.string() + ".pgm"));
  ASSERT_GT(rendered.width, 0);
  const auto ink =
      static_cast<std::size_t>(std::count(rendered.dark.begin(), rendered.dark.end(), true));
  EXPECT_GT(ink, 1000u) << "lines and numbers on the page";
  if (const char* keep = std::getenv("GRAFICI_TEST_PICTURES")) {
    std::system(("pdftoppm -r 100 -png -singlefile -f 1 -l 1 '" + pdf->string() + "' '" +
                 (fs::path(keep) / (std::string("latex_table_") + GetParam().name)).string() + "'")
                    .c_str());
  }
  const auto latex_box = FirstTable(rendered, 5);
  const auto drawn_box = FirstTable(DrawingInk(LayOutTable(table)), 5);
  ASSERT_TRUE(latex_box && drawn_box);
  const double ratio = latex_box->Aspect() / drawn_box->Aspect();
  EXPECT_GT(ratio, 0.5) << latex_box->Aspect() << " against " << drawn_box->Aspect();
  EXPECT_LT(ratio, 1.0) << latex_box->Aspect() << " against " << drawn_box->Aspect();
}

// The x rows of the table and of the sign of F, read back from the PDF,
// hold the numbers in the order of the drawing's columns.
TEST_P(TableLatexPdfTest, ReadsBackInTheDrawingsOrder) {
  const VariationTable table = MakeVariationTable(testing::CompleteStudy(GetParam()));
  const auto pdf = Compile(folder_.path(), "decimals", TableLatex(table));
  ASSERT_TRUE(pdf);
  const auto text = Output("pdftotext -layout '" + pdf->string() + "' -");
  ASSERT_TRUE(text);
  const std::vector<std::string> rows = XRows(*text);
  ASSERT_EQ(rows.size(), 2u) << *text;
  std::vector<std::string> columns;
  for (const TableColumn& c : table.columns) columns.push_back(c.x);
  EXPECT_TRUE(InOrder(rows[0], columns)) << rows[0];
  EXPECT_TRUE(InOrder(rows[1], table.signs.x)) << rows[1];
}

INSTANTIATE_TEST_SUITE_P(Textbook, TableLatexPdfTest,
                         ::testing::ValuesIn(testing::CompleteStudyCases()), testing::CaseName());

}  // namespace
}  // namespace grafici
