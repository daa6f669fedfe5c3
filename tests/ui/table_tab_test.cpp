// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "Tabella" of "Studio di F": the table of variations as the
// command line's --tabella draws it, pixel for pixel and byte for byte,
// following each draw, read by a screen reader cell by cell, copied and
// saved as the plot's picture is.
#include <sys/stat.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "command/draw_study.h"
#include "pdf_drawing.h"
#include "support/message_boxes.h"
#include "support/save_dialog_answer.h"
#include "support/study_double.h"
#include "support/wait_until.h"
#include "table/table_layout.h"
#include "table/variation_table.h"
#include "ui/plot_menu.h"
#include "ui/study_window.h"
#include "ui/table_view.h"
#include "window_fixture.h"

namespace grafici::testing {
namespace {

// (x³ − x)/(x² − 4) on [−5, 5], in the main window and on the command line.
const QStringList kOddCubicArguments = {"-a",   "-5", "-b",   "5", "--a1", "1",
                                        "--c1", "-1", "--b2", "1", "--d2", "-4"};
// 1/x on [−1, 1].
const QStringList kReciprocalArguments = {"-a", "-1",   "-b", "1",    "--d1",
                                          "1",  "--c2", "1",  "--d2", "0"};

// The bytes the command line writes for `arguments` and --tabella into a
// file of `name` (its extension its format) in `dir`.
QByteArray CommandLineTable(const QTemporaryDir& dir, const QStringList& arguments,
                            const QString& name, const QString& option = "--tabella") {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(variable));
  }
  program.setProcessEnvironment(environment);
  const QString path = dir.filePath(name);
  program.start(QStringLiteral(GRAFICI_PROGRAM), QStringList(arguments) << option << path);
  EXPECT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage Pixels(const QByteArray& png) {
  return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

// With GRAFICI_TEST_PICTURES set to a folder, a copy of the file read stays
// there to be looked at.
QByteArray Contents(const QString& path) {
  const QString folder = qEnvironmentVariable("GRAFICI_TEST_PICTURES");
  if (!folder.isEmpty()) {
    const QString copy = QDir(folder).filePath(QFileInfo(path).fileName());
    QFile::remove(copy);
    QFile::copy(path, copy);
  }
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An SVG document as what it draws, in order: each line of a path apart
// ("x1 y1 x2 y2" and the path's attributes), every other element as it is
// written. A polyline is the lines it joins: the window's SVG is drawn
// again from the calls kept, which join lines that meet.
QStringList SvgShapes(const QByteArray& svg) {
  static const QRegularExpression element(QStringLiteral("<[^>]*>"));
  static const QRegularExpression path(QStringLiteral("^<path d=\"([^\"]*)\"(.*)/>$"));
  static const QRegularExpression point(QStringLiteral("[ML]([-0-9.]+) ([-0-9.]+)"));
  QStringList shapes;
  for (const QRegularExpressionMatch& e : element.globalMatch(QString::fromUtf8(svg))) {
    const QRegularExpressionMatch p = path.match(e.captured());
    if (!p.hasMatch()) {
      shapes << e.captured();
      continue;
    }
    QString last;
    for (const QRegularExpressionMatch& at : point.globalMatch(p.captured(1))) {
      const QString here = at.captured(1) + ' ' + at.captured(2);
      if (!last.isEmpty()) shapes << last + ' ' + here + p.captured(2);
      last = here;
    }
  }
  return shapes;
}

// The windows with the real study, let through at once or when the test says.
template <StudyDouble::Gate kGate>
class StudiedTest : public WindowTest {
 protected:
  StudyMaker StudyToUse() const override { return study.Function(); }

  void SetUp() override {
    WindowTest::SetUp();
    Enter("-5", "5", {"1", "0", "-1", "0", "0", "1", "0", "-4"});
    Button(main_window, "draw_button")->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  }

  // "Studio di F" opened from the menu on its tab "Tabella".
  static StudyWindow& Shown() {
    plot_window->Menu().Study();
    StudyWindow& window = *OwnedWindow<StudyWindow>(plot_window);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Tabs().setCurrentIndex(1);
    return window;
  }
  // So, its study arrived.
  static StudyWindow& Opened() {
    StudyWindow& window = Shown();
    EXPECT_TRUE(Arrived(window));
    return window;
  }

  static bool Arrived(const StudyWindow& window) {
    const bool arrived = WaitUntil([&window] { return !window.Computing(); });
    QApplication::processEvents();
    return arrived;
  }

  // The study the window was given last, made again here.
  FunctionStudy LastStudy() const {
    const StudyDouble::Call call = study.Calls().back();
    return Study(call.subject, call.positions, call.forms, StudyOnDemand);
  }

  StudyDouble study{kGate};
};

using TableTabTest = StudiedTest<StudyDouble::Gate::kOpen>;
using HeldTableTabTest = StudiedTest<StudyDouble::Gate::kHeld>;

TEST_F(TableTabTest, ShowsTheTableAsTheCommandLineDrawsIt) {
  StudyWindow& window = Opened();
  EXPECT_EQ(window.Tabs().tabText(0), QStringLiteral("Studio"));
  EXPECT_EQ(window.Tabs().tabText(1), QStringLiteral("Tabella"));
  QTemporaryDir dir;
  const QImage drawn = Pixels(CommandLineTable(dir, kOddCubicArguments, "tabella.png"));
  ASSERT_FALSE(drawn.isNull());
  const TableView& view = window.Table();
  EXPECT_EQ(view.Image().convertToFormat(QImage::Format_RGB32), drawn);
  // On screen, where the keyboard's focus is elsewhere (no frame on a cell).
  window.CopyTableButton().setFocus();
  EXPECT_EQ(const_cast<TableView&>(view).grab().toImage().convertToFormat(QImage::Format_RGB32),
            drawn);
  EXPECT_TRUE(view.isVisible());
  KeepForViewing(window.grab().toImage(), "study_table_tab.png");
}

// A window smaller than the table scrolls it.
TEST_F(TableTabTest, AWindowSmallerThanTheTableScrollsIt) {
  StudyWindow& window = Opened();
  window.resize(400, 300);
  QApplication::processEvents();
  auto* scroll = window.findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(window.Table().size(), window.Table().Image().size());
}

TEST_F(TableTabTest, CopyTabellaPutsTheDrawingsPixelsOnTheClipboard) {
  StudyWindow& window = Opened();
  QGuiApplication::clipboard()->clear();
  QTest::mouseClick(&window.CopyTableButton(), Qt::LeftButton);
  QTemporaryDir dir;
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            Pixels(CommandLineTable(dir, kOddCubicArguments, "tabella.png")));
}

// "Copia come LaTeX" of the tab: what --tabella-latex writes.
TEST_F(TableTabTest, CopiaComeLatexPutsTheCommandLinesTikzOnTheClipboard) {
  StudyWindow& window = Opened();
  QGuiApplication::clipboard()->clear();
  QTest::mouseClick(&window.CopyTableLatexButton(), Qt::LeftButton);
  QTemporaryDir dir;
  const QByteArray written =
      CommandLineTable(dir, kOddCubicArguments, "tabella.tex", "--tabella-latex");
  EXPECT_TRUE(written.contains("\\tkzTabInit"));
  EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), written);
}

// "Salva tabella…" through the plot's save dialog: the name typed, the file
// written, as a user does it.
QString SaveWithTheButton(StudyWindow& window, const QString& path) {
  return SaveAnswered(path,
                      [&window] { QTest::mouseClick(&window.SaveTableButton(), Qt::LeftButton); });
}

// The PNG: the command line's file, byte for byte.
TEST_F(TableTabTest, SavedPngIsTheCommandLinesFile) {
  StudyWindow& window = Opened();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("finestra_tabella.png"));
  EXPECT_EQ(SaveWithTheButton(window, path), QString());
  const QByteArray saved = Contents(path);
  EXPECT_FALSE(saved.isEmpty());
  EXPECT_TRUE(saved == CommandLineTable(dir, kOddCubicArguments, "tabella.png"));
}

// The SVG: the command line's lines and rectangles, in its order.
TEST_F(TableTabTest, SavedSvgDrawsTheCommandLinesShapes) {
  StudyWindow& window = Opened();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("finestra_tabella.svg"));
  EXPECT_EQ(SaveWithTheButton(window, path), QString());
  const QStringList saved = SvgShapes(Contents(path));
  EXPECT_GT(saved.size(), 1000);
  EXPECT_EQ(saved, SvgShapes(CommandLineTable(dir, kOddCubicArguments, "tabella.svg")));
}

// The PDF: one page the table's size at 96 pixels per inch, white paper,
// everything on it black.
TEST_F(TableTabTest, SavedPdfIsBlackOnWhitePaper) {
  StudyWindow& window = Opened();
  QTemporaryDir dir;
  const QString path = dir.filePath("tabella.pdf");
  ASSERT_TRUE(window.SaveTableTo(path));
  const PdfDrawing pdf = ReadPdfDrawing(Contents(path));
  const QSize size = window.Table().Image().size();
  EXPECT_EQ(pdf.page, QSizeF(std::ceil(size.width() * 0.75), std::ceil(size.height() * 0.75)));
  ASSERT_FALSE(pdf.fills.empty());
  EXPECT_EQ(pdf.fills.front().color, QColor(Qt::white));
  EXPECT_TRUE(pdf.fills.front()
                  .Bounds()
                  .adjusted(-0.01, -0.01, 0.01, 0.01)
                  .contains(QRectF(QPointF(0, 0), pdf.page)));
  std::set<QRgb> colors;
  for (const auto* paths : {&pdf.fills, &pdf.strokes}) {
    for (const PdfPath& p : *paths) colors.insert(p.color.rgb());
  }
  EXPECT_EQ(colors, (std::set<QRgb>{QColor(Qt::black).rgb(), QColor(Qt::white).rgb()}));
  EXPECT_GT(pdf.strokes.size(), 20U);  // the table's lines
}

// A FIFO no program reads: the save error box at once, as for the plot.
TEST_F(TableTabTest, SavingIntoAFifoNoOneReadsIsRefused) {
  StudyWindow& window = Opened();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("tubo.png"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
  EXPECT_EQ(SaveWithTheButton(window, path),
            "Impossibile salvare l'immagine in \"" + QDir::toNativeSeparators(path) +
                "\": è una FIFO che nessun programma sta leggendo.");
  struct stat status {};
  EXPECT_TRUE(lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode));
}

TEST_F(TableTabTest, FollowsEachNewDraw) {
  StudyWindow& window = Opened();
  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(Arrived(window));
  QTemporaryDir dir;
  EXPECT_EQ(window.Table().Image().convertToFormat(QImage::Format_RGB32),
            Pixels(CommandLineTable(dir, kReciprocalArguments, "tabella.png")));
}

// What a screen reader meets: a table, and in each of its cells the text
// drawn there; the marks drawn as lines in words.
// The table `window` shows as a screen reader meets it: a table, and in
// each of its cells the text drawn in that cell's place (`layout`); the
// marks drawn as lines in words.
void ExpectEachCellReadsItsTextDrawn(StudyWindow& window, const TableLayout& layout) {
  QAccessibleInterface* view =
      QAccessible::queryAccessibleInterface(const_cast<TableView*>(&window.Table()));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->role(), QAccessible::Table);
  EXPECT_FALSE(view->text(QAccessible::Name).isEmpty());
  QAccessibleTableInterface* table = view->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 6);  // x, F′, F, F″; x and the sign of F

  // What each cell reads, a pole's two limits apart (they share the F
  // row's cell, as they share its column).
  std::map<std::pair<int, int>, std::vector<std::string>> read;
  std::set<std::string> words;
  for (int r = 0; r < table->rowCount(); ++r) {
    for (int c = 0; c < table->columnCount(); ++c) {
      QAccessibleInterface* cell = table->cellAt(r, c);
      ASSERT_NE(cell, nullptr);
      const std::string text = cell->text(QAccessible::Name).toStdString();
      if (text == "crescente" || text == "decrescente" || text == "non definita") {
        words.insert(text);
        continue;
      }
      const std::string bar = " \u2016 ";
      if (const auto at = text.find(bar); at != std::string::npos) {
        read[{r, c}] = {text.substr(0, at), text.substr(at + bar.size())};
      } else if (!text.empty()) {
        read[{r, c}] = {text};
      }
    }
  }
  EXPECT_EQ(words, (std::set<std::string>{"crescente", "decrescente", "non definita"}));
  // Each text read is drawn in its cell's place, and each text drawn is read
  // in the cell whose place holds it.
  const auto in = [](const TableCellBox& box, const TableText& text) {
    return text.x >= box.x && text.y >= box.y && text.x + text.width <= box.x + box.width &&
           text.y + text.height <= box.y + box.height;
  };
  const auto reads = [&read](const TableCellBox& box, const std::string& text) {
    const auto cell = read.find({box.row, box.column});
    return cell != read.end() && std::ranges::count(cell->second, text) > 0;
  };
  for (const auto& [at, texts] : read) {
    for (const std::string& text : texts) {
      EXPECT_TRUE(std::ranges::any_of(layout.cells,
                                      [&](const TableCellBox& box) {
                                        return box.row == at.first && box.column == at.second &&
                                               std::ranges::any_of(
                                                   layout.texts, [&](const TableText& drawn) {
                                                     return drawn.text == text && in(box, drawn);
                                                   });
                                      }))
          << text << " at " << at.first << ", " << at.second;
    }
  }
  for (const TableText& drawn : layout.texts) {
    EXPECT_TRUE(std::ranges::any_of(layout.cells, [&](const TableCellBox& box) {
      return in(box, drawn) && reads(box, drawn.text);
    })) << drawn.text;
  }
}

TEST_F(TableTabTest, ScreenReadersReadEachCellsTextDrawn) {
  StudyWindow& window = Opened();
  ExpectEachCellReadsItsTextDrawn(window, LayOutTable(MakeVariationTable(LastStudy())));
  // The first row, in order.
  QAccessibleTableInterface* table =
      QAccessible::queryAccessibleInterface(const_cast<TableView*>(&window.Table()))
          ->tableInterface();
  ASSERT_NE(table, nullptr);
  QStringList first;
  for (int c = 0; c < table->columnCount(); ++c) {
    first << table->cellAt(0, c)->text(QAccessible::Name);
  }
  EXPECT_EQ(first.join(QLatin1Char('|')),
            QStringLiteral("x|−∞||−(√15 + √7)/2||−2||(√7 − √15)/2||0||(√15 − √7)/2||2||"
                           "(√15 + √7)/2||+∞"));
}

// A table wider than a page, wrapped in two: each cell read is drawn in
// its place in either part.
TEST_F(TableTabTest, ScreenReadersReadAWrappedTableCellByCell) {
  StudyWindow& window = Opened();
  Enter("-5", "5",
        {"1.2345678901", "-3.3333333333", "-1.7777777777", "0.123456789", "0", "1", "0",
         "-4.1234567"});
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(Arrived(window));
  const TableLayout layout = LayOutTable(MakeVariationTable(LastStudy()));
  EXPECT_GT(layout.height, 400);  // the main block and the sign of F, each in two parts
  EXPECT_EQ(window.Table().Image().size(), QSize(layout.width, layout.height));
  ExpectEachCellReadsItsTextDrawn(window, layout);
  KeepForViewing(window.grab().toImage(), "study_table_wrapped.png");
}

// The keyboard walks the cells, framed on screen, and a screen reader
// follows the cell it is at.
TEST_F(TableTabTest, TheArrowKeysWalkTheCells) {
  StudyWindow& window = Opened();
  auto& view = const_cast<TableView&>(window.Table());
  view.setFocus();
  ASSERT_TRUE(WaitUntil([&view] { return view.hasFocus(); }));
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) {
    QTest::keyClick(&view, key);
  }
  EXPECT_EQ(view.currentRow(), 1);
  EXPECT_EQ(view.currentColumn(), 3);
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
  ASSERT_NE(table, nullptr);
  QAccessibleInterface* focused = table->focusChild();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("0"));  // F′ at the first maximum
  const QImage shown = view.grab().toImage();
  EXPECT_NE(shown.convertToFormat(QImage::Format_RGB32),
            view.Image().convertToFormat(QImage::Format_RGB32));  // the frame
  KeepForViewing(shown, "study_table_focus.png");
}

// While the study of a draw is computed the tab says so, with nothing to
// copy or save; then the table of that F.
TEST_F(HeldTableTabTest, SaysStudioInCorsoUntilTheStudyArrives) {
  StudyWindow& window = Shown();
  const auto* note = window.findChild<QLabel*>();
  ASSERT_NE(note, nullptr);
  QTemporaryDir dir;
  for (const QStringList* arguments : {&kOddCubicArguments, &kReciprocalArguments}) {
    if (arguments == &kReciprocalArguments) {
      EnterReciprocal();
      Button(main_window, "draw_button")->click();
    }
    ASSERT_TRUE(window.Computing());
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Studio in corso…"));
    EXPECT_TRUE(window.Table().Image().isNull());
    EXPECT_FALSE(window.CopyTableButton().isEnabled());
    EXPECT_FALSE(window.SaveTableButton().isEnabled());
    study.Pass();
    ASSERT_TRUE(Arrived(window));
    EXPECT_FALSE(note->isVisible());
    EXPECT_TRUE(window.CopyTableButton().isEnabled());
    EXPECT_TRUE(window.SaveTableButton().isEnabled());
    EXPECT_EQ(window.Table().Image().convertToFormat(QImage::Format_RGB32),
              Pixels(CommandLineTable(dir, *arguments, "tabella.png")));
  }
}

}  // namespace
}  // namespace grafici::testing
