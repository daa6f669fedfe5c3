// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plot leaves the window: copied, saved as PNG or PDF, printed, always
// the picture the window shows.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "pdf_drawing.h"
#include "support/recording_canvas.h"
#include "support/save_dialog_answer.h"
#include "support/wait_until.h"
#include "ui/plot_files.h"
#include "ui/plot_menu.h"
#include "ui/print_dialog.h"
#include "widgets/system_colors.h"
#include "window_fixture.h"

namespace grafici::testing {
namespace {

// Two plots, the second over the first and smaller, so that pieces of the
// first stay on view: 1/x on [-1, 1], then (x^3 - x)/(x^2 - 4) on [-5, 5].
void DrawTwoPlots() {
  // With the marks, each plot's study (made on a thread of its own) arrives
  // before the next plot.
  const auto studied = [] { return !plot_window->StudyUnderWay(); };
  WindowTest::SetClientSize(763, 471);
  WindowTest::EnterReciprocal();
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(WaitUntil(studied));
  WindowTest::SetClientSize(700, 420);
  WindowTest::Enter("-5", "5", {"1", "0", "-1", "0", "0", "1", "0", "-4"});
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  ASSERT_TRUE(WaitUntil(studied));
}

// The pixels that differ between the window as shown and `picture`, leaving
// out the "Ritorna" button, which is not part of the picture.
int DifferentPixels(const QImage& picture) {
  const QImage shown = WindowTest::PlotPicture().convertToFormat(QImage::Format_RGB32);
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(image.size(), shown.size());
  if (image.size() != shown.size()) return -1;
  const QRect button = Button(plot_window, "back_button")->geometry();
  int different = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!button.contains(x, y) && image.pixel(x, y) != shown.pixel(x, y)) ++different;
    }
  }
  return different;
}

// With GRAFICI_TEST_PICTURES set to a folder, a copy of the file stays there
// to be looked at.
void KeepFileForViewing(const QString& path) {
  const QString folder = qEnvironmentVariable("GRAFICI_TEST_PICTURES");
  if (folder.isEmpty()) return;
  const QString copy = QDir(folder).filePath(QFileInfo(path).fileName());
  QFile::remove(copy);
  QFile::copy(path, copy);
}

QByteArray Contents(const QString& path) {
  KeepFileForViewing(path);
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a vector picture must stroke, in pixel coordinates: the background
// and each rectangle's outline through its edge pixels' centres, each line
// through its pixels' centres.
std::vector<PdfPath> ExpectedStrokes() {
  RecordingCanvas recording;
  plot_window->Drawing()->Replay(recording);
  std::vector<PdfPath> strokes;
  QColor pen;
  for (const CanvasOp& op : recording.Ops()) {
    switch (op.kind) {
      case CanvasOp::Kind::kPenColor:
        // Never drawn: paper, on paper.
        pen = WindowTest::ColorOf(op.color.value_or(kPaperColor));
        break;
      case CanvasOp::Kind::kBrushColor:
        break;
      case CanvasOp::Kind::kRectangle:
        strokes.push_back(
            {pen, {QPointF(op.x1 + 0.5, op.y1 + 0.5), QPointF(op.x2 - 0.5, op.y2 - 0.5)}, true});
        break;
      case CanvasOp::Kind::kMoveTo:
        strokes.push_back({pen, {QPointF(op.x1 + 0.5, op.y1 + 0.5)}, false});
        break;
      case CanvasOp::Kind::kLineTo:
        strokes.back().points.push_back(QPointF(op.x1 + 0.5, op.y1 + 0.5));
        break;
    }
  }
  return strokes;
}

// Where the picture lies on a PDF page: the rectangle of its paper, the
// last white fill that starts where the first one does (the page's, then
// the picture's), before the frame's white inside.
QRectF PictureOnPage(const PdfDrawing& pdf) {
  QRectF picture;
  for (const PdfPath& fill : pdf.fills) {
    if (fill.color != Qt::white) break;
    if (!picture.isEmpty() && (std::abs(fill.Bounds().left() - picture.left()) > 1e-3 ||
                               std::abs(fill.Bounds().top() - picture.top()) > 1e-3)) {
      break;
    }
    picture = fill.Bounds();
  }
  EXPECT_FALSE(picture.isEmpty());
  return picture;
}

// Strokes in the picture's pixels are the drawing's: the same lines at the
// same coordinates, in the same colours and order.
void ExpectTheDrawingsStrokes(const std::vector<PdfPath>& strokes, double tolerance) {
  const std::vector<PdfPath> expected = ExpectedStrokes();
  ASSERT_EQ(strokes.size(), expected.size());
  const auto near = [tolerance](double a, double b) { return std::abs(a - b) <= tolerance; };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("stroke " + std::to_string(i));
    const PdfPath& want = expected[i];
    const PdfPath& got = strokes[i];
    EXPECT_EQ(got.color, want.color);
    if (want.closed) {
      const QRectF bounds = got.Bounds();
      EXPECT_TRUE(
          near(bounds.left(), want.points[0].x()) && near(bounds.top(), want.points[0].y()) &&
          near(bounds.right(), want.points[1].x()) && near(bounds.bottom(), want.points[1].y()))
          << bounds.left() << "," << bounds.top() << " " << bounds.right() << ","
          << bounds.bottom();
      continue;
    }
    ASSERT_EQ(got.points.size(), want.points.size());
    for (std::size_t k = 0; k < want.points.size(); ++k) {
      EXPECT_TRUE(near(got.points[k].x(), want.points[k].x()) &&
                  near(got.points[k].y(), want.points[k].y()))
          << "point " << k << ": " << got.points[k].x() << "," << got.points[k].y() << " not "
          << want.points[k].x() << "," << want.points[k].y();
    }
  }
}

// The PDF's strokes, brought back to the picture's pixels, are the drawing's.
void ExpectStrokesOfTheDrawing(const PdfDrawing& pdf) {
  const QRectF picture = PictureOnPage(pdf);
  const QSize size = plot_window->SurfaceSize();
  const double scale_x = picture.width() / size.width(), scale_y = picture.height() / size.height();
  EXPECT_NEAR(scale_x, scale_y, 1e-4 * scale_x) << "proportions kept";
  std::vector<PdfPath> strokes = pdf.strokes;
  for (PdfPath& stroke : strokes) {
    for (QPointF& p : stroke.points) {
      p = QPointF((p.x() - picture.left()) / scale_x, (p.y() - picture.top()) / scale_y);
    }
  }
  // PDF numbers carry a few decimals: a hundredth of a pixel is plenty.
  ExpectTheDrawingsStrokes(strokes, 0.01);
}

// An SVG as the SVG writer makes it: its size, its background and its
// stroked shapes (rectangles with a stroke, and paths of M and L).
struct SvgDrawing {
  QSize size;
  QColor background;
  std::vector<PdfPath> strokes;
};

SvgDrawing ReadSvg(const QByteArray& document) {
  SvgDrawing svg;
  QXmlStreamReader xml(document);
  bool first_rect = true;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto a = xml.attributes();
    const auto number = [&a](const char* name) { return a.value(name).toDouble(); };
    if (xml.name() == QLatin1String("svg")) {
      svg.size = QSize(a.value("width").toInt(), a.value("height").toInt());
    } else if (xml.name() == QLatin1String("rect")) {
      if (first_rect) svg.background = QColor(a.value("fill").toString());
      first_rect = false;
      if (a.hasAttribute("stroke")) {
        const QPointF from(number("x"), number("y"));
        svg.strokes.push_back({QColor(a.value("stroke").toString()),
                               {from, from + QPointF(number("width"), number("height"))},
                               true});
      }
    } else if (xml.name() == QLatin1String("path")) {
      PdfPath path{QColor(a.value("stroke").toString()), {}, false};
      static const QRegularExpression point(QStringLiteral(R"([ML]([-\d.]+) ([-\d.]+))"));
      for (const auto& m : point.globalMatch(a.value("d").toString())) {
        path.points.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
      }
      svg.strokes.push_back(path);
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return svg;
}

// Answers the next message box with OK, keeping its text.
void AnswerMessageBox(QString& text) {
  QTimer::singleShot(0, [&text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
}

// Answers the next message box, once it shows (it may come after other
// dialogs): its text into `text`, then `button`.
void AnswerNextMessageBox(QString& text, QMessageBox::StandardButton button) {
  auto* poll = new QTimer;
  auto deadline = std::make_shared<QDeadlineTimer>(10000);
  QObject::connect(poll, &QTimer::timeout, [poll, deadline, &text, button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box && !deadline->hasExpired()) return;
    poll->stop();
    poll->deleteLater();
    if (!box) return;
    text = box->text();
    box->button(button)->click();
  });
  poll->start(10);
}

// A file size limit for the test's lifetime: writes beyond it fail, as on a
// full disk (SIGXFSZ ignored, as the program ignores it from its start).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit small = before_;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
};

// How many descriptors of this process are open on `path`.
int DescriptorsOn(const std::filesystem::path& path) {
  int count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    if (std::filesystem::read_symlink(entry.path(), error) == path) ++count;
  }
  return count;
}

// A FIFO at `path` whose reader stops after 10 bytes and goes. The pipe is
// full before the window opens the FIFO, so that the window's first write
// waits: the reader leaves while the picture is on its way, whatever its
// size.
class ReaderThatStopsEarly {
 public:
  explicit ReaderThatStopsEarly(const QString& path) : path_(path.toStdString()) {
    EXPECT_EQ(mkfifo(path_.c_str(), 0600), 0);
    reader_ = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_GE(reader_, 0);
    const int filler = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_GE(filler, 0);
    const std::string block(4096, 'x');
    while (write(filler, block.data(), block.size()) > 0) {
    }
    close(filler);
    thread_ = std::thread([this] {
      // Until the window holds the FIFO open beside the reader.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (DescriptorsOn(path_) < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      char bytes[10];
      read_ = read(reader_, bytes, sizeof bytes);
      close(reader_);
    });
  }
  ~ReaderThatStopsEarly() {
    if (thread_.joinable()) thread_.join();
  }
  ReaderThatStopsEarly(const ReaderThatStopsEarly&) = delete;
  ReaderThatStopsEarly& operator=(const ReaderThatStopsEarly&) = delete;

  // What the reader took before it went (once the thread is done).
  ssize_t Finish() {
    thread_.join();
    return read_;
  }

 private:
  std::string path_;
  int reader_ = -1;
  ssize_t read_ = -1;
  std::thread thread_;
};

// Ctrl+S on the plot window, answered as a user answers (SaveAnswered).
QString SaveWithCtrlS(const QString& path) {
  return SaveAnswered(path, [] {
    QTest::keyClick(Button(plot_window, "back_button"), Qt::Key_S, Qt::ControlModifier);
  });
}

using PlotPictureTest = WindowTest;

TEST_F(PlotPictureTest, CopiedImageIsThePictureShown) {
  DrawTwoPlots();
  QGuiApplication::clipboard()->clear();
  plot_window->activateWindow();
  QTest::keyClick(plot_window, Qt::Key_C, Qt::ControlModifier);
  const QImage copied = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(DifferentPixels(copied), 0);
  // Pieces of the first plot outside the second's frame are part of it.
  EXPECT_EQ(copied.pixelColor(700, 38).name(), QColor(0, 0, 255).name()) << copied.format();
}

TEST_F(PlotPictureTest, SavedPngIsThePictureShown) {
  DrawTwoPlots();
  QTemporaryDir dir;
  const QString path = dir.filePath("grafico.png");
  ASSERT_TRUE(plot_window->Menu().SaveImageTo(path));
  KeepFileForViewing(path);
  const QImage saved(path, "PNG");
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(DifferentPixels(saved), 0);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"grafico.png"});
}

// The window's PNG beside the command line's at the plot window's size on
// screen, with the layers asked for: the same file, byte for byte. 1/x, or
// with the marks (x³ − x)/(x² − 4) on [−5, 5], which has every kind of them.
void ExpectSavedPngIsTheCommandLinesFile(PlotLayers layers) {
  // The command line's picture is the plot window's surface for a main
  // window of that client size: here the plot window's size on screen.
  plot_window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  const QSize size = plot_window->size();
  WindowTest::SetClientSize(size.width(), size.height());
  QStringList arguments;
  if (layers.points) {
    WindowTest::Enter("-5", "5", {"1", "", "-1", "", "", "1", "", "-4"});
    arguments = {"-a", "-5", "-b", "5", "--a1", "1", "--c1", "-1", "--b2", "1", "--d2", "-4"};
  } else {
    WindowTest::EnterReciprocal();
    arguments = {"-a", "-1", "-b", "1", "--d1", "1", "--c2", "1", "--d2", "0"};
  }
  if (layers.scale) plot_window->SetScaleShown(true);
  if (layers.points) plot_window->SetPointsShown(true);
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  // The marks come with the study, made on a thread of its own.
  ASSERT_TRUE(WaitUntil([] { return !plot_window->StudyUnderWay(); }));
  ASSERT_EQ(plot_window->SurfaceSize(), size);
  QTemporaryDir dir;
  ASSERT_TRUE(plot_window->Menu().SaveImageTo(dir.filePath("finestra.png")));
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  program.setProcessEnvironment(environment);
  arguments << "--dimensioni" << QStringLiteral("%1x%2").arg(size.width()).arg(size.height())
            << "--png" << dir.filePath("riga_di_comando.png");
  if (layers.scale) arguments << "--scala";
  if (layers.points) arguments << "--punti";
  program.start(QStringLiteral(GRAFICI_PROGRAM), arguments);
  ASSERT_TRUE(program.waitForFinished(60000));
  ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  const QByteArray window = Contents(dir.filePath("finestra.png"));
  EXPECT_FALSE(window.isEmpty());
  EXPECT_TRUE(window == Contents(dir.filePath("riga_di_comando.png")));
}

// The window and the command line share one PNG encoder: the same drawing
// at the same size is the same file, byte for byte.
TEST_F(PlotPictureTest, SavedPngIsTheCommandLinesFile) { ExpectSavedPngIsTheCommandLinesFile({}); }

// Scala in the window and --scala draw through the same code.
TEST_F(PlotPictureTest, WithTheScaleTheSavedPngIsTheCommandLinesFileWithScala) {
  ExpectSavedPngIsTheCommandLinesFile({.scale = true});
}

// Punti notevoli in the window and --punti, alone and with the scale.
TEST_F(PlotPictureTest, WithThePointsTheSavedPngIsTheCommandLinesFileWithPunti) {
  ExpectSavedPngIsTheCommandLinesFile({.points = true});
}
TEST_F(PlotPictureTest, WithPointsAndScaleTheSavedPngIsTheCommandLinesFile) {
  ExpectSavedPngIsTheCommandLinesFile({.scale = true, .points = true});
}

TEST_F(PlotPictureTest, SavedPdfStrokesTheDrawingsLinesAtTheirCoordinates) {
  DrawTwoPlots();
  QTemporaryDir dir;
  const QString path = dir.filePath("grafico.pdf");
  ASSERT_TRUE(plot_window->Menu().SaveImageTo(path));
  const PdfDrawing pdf = ReadPdfDrawing(Contents(path));
  // The picture at 96 pixels per inch from the top-left corner, on a page
  // of the next whole points, all of it white paper.
  const QSizeF points = QSizeF(plot_window->SurfaceSize()) * 0.75;
  EXPECT_EQ(pdf.page, QSizeF(std::ceil(points.width()), std::ceil(points.height())));
  ASSERT_FALSE(pdf.fills.empty());
  EXPECT_TRUE(pdf.fills.front()
                  .Bounds()
                  .adjusted(-0.01, -0.01, 0.01, 0.01)
                  .contains(QRectF(QPointF(0, 0), pdf.page)));
  const QRectF picture = PictureOnPage(pdf);
  EXPECT_NEAR(picture.left(), 0, 1e-3);
  EXPECT_NEAR(picture.top(), 0, 1e-3);
  EXPECT_NEAR(picture.width(), points.width(), 1e-3);
  EXPECT_NEAR(picture.height(), points.height(), 1e-3);
  ExpectStrokesOfTheDrawing(pdf);
}

// With Punti notevoli the PDF strokes the marks' lines too, where the
// window's drawing has them, in their colours.
TEST_F(PlotPictureTest, WithThePointsTheSavedPdfStrokesTheMarks) {
  plot_window->SetPointsShown(true);
  DrawTwoPlots();
  QTemporaryDir dir;
  const QString path = dir.filePath("punti.pdf");
  ASSERT_TRUE(plot_window->Menu().SaveImageTo(path));
  const PdfDrawing pdf = ReadPdfDrawing(Contents(path));
  ExpectStrokesOfTheDrawing(pdf);
  for (const Color c : {kBlack, kMaroon, kNavy}) {
    EXPECT_TRUE(std::any_of(pdf.strokes.begin(), pdf.strokes.end(), [c](const PdfPath& s) {
      return s.color == WindowTest::ColorOf(c);
    })) << WindowTest::ColorOf(c).name().toStdString();
  }
}

TEST_F(PlotPictureTest, SavedSvgHasTheDrawingsShapesAtTheirCoordinates) {
  DrawTwoPlots();
  QTemporaryDir dir;
  const QString path = dir.filePath("grafico.svg");
  ASSERT_TRUE(plot_window->Menu().SaveImageTo(path));
  const SvgDrawing svg = ReadSvg(Contents(path));
  EXPECT_EQ(svg.size, plot_window->SurfaceSize());
  EXPECT_EQ(svg.background, plot_window->palette().color(QPalette::Window));
  // The writer puts every coordinate on a pixel's centre, exactly.
  ExpectTheDrawingsStrokes(svg.strokes, 0);
}

TEST_F(PlotPictureTest, PrintingScalesThePictureToThePageWithItsProportions) {
  DrawTwoPlots();
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("stampa.pdf"));
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Landscape);
  PaintPlotOnPage(plot_window->Picture(), printer);

  const PdfDrawing pdf = ReadPdfDrawing(Contents(dir.filePath("stampa.pdf")));
  const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
  const QRectF picture = PictureOnPage(pdf);
  // As large as the printable area allows, proportions kept (checked with
  // the strokes), from its top, centred across.
  EXPECT_TRUE(std::abs(picture.width() - printable.width()) < 0.5 ||
              std::abs(picture.height() - printable.height()) < 0.5);
  EXPECT_LE(picture.width(), printable.width() + 0.5);
  EXPECT_LE(picture.height(), printable.height() + 0.5);
  EXPECT_NEAR(picture.top(), printable.top(), 0.5);
  EXPECT_NEAR(picture.center().x(), printable.center().x(), 0.5);
  ExpectStrokesOfTheDrawing(pdf);
}

TEST_F(PlotPictureTest, AFileThatCannotBeWrittenLeavesNothingAndSaysWhy) {
  DrawTwoPlots();
  QTemporaryDir dir;
  QFile(dir.filePath("testo")).open(QIODevice::WriteOnly);
  QDir(dir.path()).mkdir("cartella.png");
  const struct {
    QString path, reason;
  } cases[] = {
      {dir.filePath("cartella.png"), "è una cartella"},
      {dir.filePath("manca/grafico.png"), "la cartella non esiste"},
      {dir.filePath("testo/grafico.pdf"), "il percorso non porta a una cartella"},
      {dir.filePath("grafico.gif"), "il nome deve finire in .png, .svg o .pdf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    QString message;
    AnswerMessageBox(message);
    EXPECT_FALSE(plot_window->Menu().SaveImageTo(c.path));
    EXPECT_EQ(message, "Impossibile salvare l'immagine in \"" + QDir::toNativeSeparators(c.path) +
                           "\": " + c.reason + ".");
  }
  // Nothing new: no partial file, no temporary one.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{"cartella.png", "testo"}));
  EXPECT_TRUE(QDir(dir.filePath("cartella.png")).isEmpty());
}

// A disk that fills up while the file is written: the process's file size
// limit stands in for it (writes beyond it fail, SIGXFSZ ignored).
TEST_F(PlotPictureTest, AWriteThatFailsHalfWayLeavesNoFile) {
  DrawTwoPlots();
  QTemporaryDir dir;
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 512;  // the picture takes several kilobytes in any format
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  for (const char* name : {"grafico.png", "grafico.svg", "grafico.pdf"}) {
    SCOPED_TRACE(name);
    QString message;
    AnswerMessageBox(message);
    EXPECT_FALSE(plot_window->Menu().SaveImageTo(dir.filePath(name)));
    EXPECT_EQ(message, "Impossibile salvare l'immagine in \"" +
                           QDir::toNativeSeparators(dir.filePath(name)) +
                           "\": il file supera la dimensione consentita.");
  }
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "no partial file, no temporary one";
}

// "Salva immagine…" into a FIFO whose reader goes after 10 bytes: the save
// error box, not the end of the program (SIGPIPE), and the FIFO left as it
// was, nothing beside it.
TEST_F(PlotPictureTest, SavingIntoAFifoWhoseReaderGoesShowsTheErrorBox) {
  DrawTwoPlots();
  QTemporaryDir dir;
  for (const char* name : {"tubo.png", "tubo.svg", "tubo.pdf"}) {
    SCOPED_TRACE(name);
    const QString path = dir.filePath(name);
    ReaderThatStopsEarly reader(path);
    const QString message = SaveWithCtrlS(path);
    EXPECT_EQ(reader.Finish(), 10);
    EXPECT_EQ(message, "Impossibile salvare l'immagine in \"" + QDir::toNativeSeparators(path) +
                           "\": la scrittura non è riuscita.");
    EXPECT_TRUE(plot_window->isVisible());
    struct stat status {};
    EXPECT_TRUE(lstat(QFile::encodeName(path).constData(), &status) == 0 &&
                S_ISFIFO(status.st_mode));
    QFile::remove(path);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
  }
}

// "Salva immagine…" into a FIFO no program reads: the save error box at once,
// not a window frozen until a reader comes.
TEST_F(PlotPictureTest, SavingIntoAFifoNoOneReadsShowsTheErrorBoxAtOnce) {
  DrawTwoPlots();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("tubo.png"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
  EXPECT_EQ(SaveWithCtrlS(path), "Impossibile salvare l'immagine in \"" +
                                     QDir::toNativeSeparators(path) +
                                     "\": è una FIFO che nessun programma sta leggendo.");
  EXPECT_TRUE(plot_window->isVisible());
}

// "Salva immagine…" under `ulimit -f 2`: the save error box, not the end of
// the program (SIGXFSZ), and no temporary file left beside the target.
TEST_F(PlotPictureTest, SavingBeyondTheFileSizeLimitShowsTheErrorBoxAndLeavesNothing) {
  DrawTwoPlots();
  QTemporaryDir dir;
  for (const char* name : {"grafico.png", "grafico.svg", "grafico.pdf"}) {
    SCOPED_TRACE(name);
    const QString path = dir.filePath(name);
    QString message;
    {
      const FileSizeLimit limit(2048);  // each picture takes more
      message = SaveWithCtrlS(path);
    }
    EXPECT_EQ(message, "Impossibile salvare l'immagine in \"" + QDir::toNativeSeparators(path) +
                           "\": il file supera la dimensione consentita.");
    EXPECT_TRUE(plot_window->isVisible());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList())
        << "no partial file, no temporary one";
  }
}

TEST_F(PlotPictureTest, MenuOffersItsCommandsWithTheirKeysOnlyOnceUsed) {
  EXPECT_EQ(plot_window->findChild<QMenu*>(), nullptr) << "no menu at start-up";
  QMenu& menu = plot_window->Menu().Items();
  std::vector<std::pair<QString, QKeySequence>> items;
  for (const QAction* action : menu.actions()) {
    items.emplace_back(action->text(), action->shortcut());
    EXPECT_FALSE(action->isEnabled()) << "nothing drawn yet";
  }
  const std::vector<std::pair<QString, QKeySequence>> expected = {
      {"Copia immagine", QKeySequence("Ctrl+C")},
      {"Salva immagine…", QKeySequence("Ctrl+S")},
      {"Stampa…", QKeySequence("Ctrl+P")},
      {"", QKeySequence()},  // a separator
      {"Studio della funzione…", QKeySequence("Ctrl+T")},
      {"", QKeySequence()},
      {"Indietro", QKeySequence("Alt+Left")},
      {"Avanti", QKeySequence("Alt+Right")},
      {"", QKeySequence()},
      {"Scala", QKeySequence("Ctrl+L")},
      {"Punti notevoli", QKeySequence("Ctrl+N")},
  };
  EXPECT_EQ(items, expected);
  // What the marks' symbols mean, where the user turns them on.
  EXPECT_EQ(menu.actions().back()->toolTip(),
            "Zeri: cerchio blu; massimi e minimi: triangolo bordeaux in su e in giù; flessi: "
            "rombo blu scuro; asintoti: linee nere tratteggiate");
  DrawTwoPlots();
  // Two intervals drawn, the second shown: back, not forward.
  for (const QAction* action : plot_window->Menu().Items().actions()) {
    EXPECT_EQ(action->isEnabled(), action->text() != "Avanti") << action->text().toStdString();
  }
  plot_window->Menu().Popup(plot_window->mapToGlobal(QPoint(300, 300)));
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu));
  KeepForViewing(menu.grab().toImage(), "menu.png");
  menu.hide();
}

// The items that copy the picture say which keep the window's background
// and which put it on white paper.
TEST_F(PlotPictureTest, MenuSaysWhichCopiesAreOnWhitePaper) {
  QMenu& menu = plot_window->Menu().Items();
  EXPECT_TRUE(menu.toolTipsVisible());
  std::vector<std::pair<QString, QString>> tips;
  for (const QAction* action : menu.actions().mid(0, 3)) {
    tips.emplace_back(action->text(), action->toolTip());
  }
  const std::vector<std::pair<QString, QString>> expected = {
      {"Copia immagine", "L'immagine come nella finestra, con il suo sfondo"},
      {"Salva immagine…", "PNG e SVG come nella finestra; PDF su carta bianca"},
      {"Stampa…", "Su carta bianca: lo sfondo della finestra non si stampa"},
  };
  EXPECT_EQ(tips, expected);
}

// Ctrl+S asks for a name through the file dialog: a name without an
// extension gets the one of the type chosen.
TEST_F(PlotPictureTest, CtrlSSavesUnderTheNameGivenInTheTypeChosen) {
  DrawTwoPlots();
  QTemporaryDir dir;
  QString title, filters;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    title = dialog->windowTitle();
    filters = dialog->nameFilters().join(";;");
    dialog->selectNameFilter("Disegno SVG (*.svg)");
    dialog->selectFile(dir.filePath("grafico"));
    static_cast<QDialog*>(dialog)->accept();
  });
  QTest::keyClick(Button(plot_window, "back_button"), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(title, "Salva immagine");
  EXPECT_EQ(filters, "Immagine PNG (*.png);;Disegno SVG (*.svg);;Documento PDF (*.pdf)");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"grafico.svg"});
  EXPECT_TRUE(Contents(dir.filePath("grafico.svg")).startsWith("<?xml"));
}

// The question whether to replace a file is about the file written: a name
// typed without the type's extension gets it before the question.
TEST_F(PlotPictureTest, CtrlSAsksBeforeReplacingTheFileItWrites) {
  DrawTwoPlots();
  QTemporaryDir dir;
  const struct {
    QString typed, written;
    QMessageBox::StandardButton answer;
  } cases[] = {
      {"senza", "senza.png", QMessageBox::No},
      {"senza", "senza.png", QMessageBox::Yes},
      {"dati.v2", "dati.v2.png", QMessageBox::No},  // an extension that is no type's
      {"dati.v2", "dati.v2.png", QMessageBox::Yes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.typed + " " + QString::number(c.answer)).toStdString());
    const QString written = dir.filePath(c.written);
    QFile old(written);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QString question;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialog->selectNameFilter("Immagine PNG (*.png)");
      dialog->selectFile(dir.filePath(c.typed));
      AnswerNextMessageBox(question, c.answer);
      static_cast<QDialog*>(dialog)->accept();
      if (dialog->isVisible()) static_cast<QDialog*>(dialog)->reject();  // answered No
    });
    QTest::keyClick(Button(plot_window, "back_button"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(question.startsWith(c.written + " ")) << question.toStdString();
    EXPECT_EQ(Contents(written).startsWith("\x89PNG"), c.answer == QMessageBox::Yes);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(c.typed)));
  }
}

// Printing to a file writes it as every file is written: a disk that fills
// up shows the save error box and leaves the old file as it was.
TEST_F(PlotPictureTest, PrintToAFullDiskKeepsTheOldFileAndSaysWhy) {
  DrawTwoPlots();
  QTemporaryDir dir;
  const QString path = dir.filePath("stampa.pdf");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  QString message;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    dialog->printer()->setOutputFileName(path);
    AnswerNextMessageBox(message, QMessageBox::Ok);
    dialog->done(QDialog::Accepted);  // as accepted, with the file chosen above
  });
  {
    const FileSizeLimit full(512);  // the PDF takes several kilobytes
    QTest::keyClick(Button(plot_window, "back_button"), Qt::Key_P, Qt::ControlModifier);
  }
  EXPECT_EQ(message, "Impossibile salvare l'immagine in \"" + QDir::toNativeSeparators(path) +
                         "\": il file supera la dimensione consentita.");
  EXPECT_EQ(Contents(path), "old");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"stampa.pdf"});
  // With room, the file is the print.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    dialog->printer()->setOutputFileName(path);
    dialog->done(QDialog::Accepted);
  });
  QTest::keyClick(Button(plot_window, "back_button"), Qt::Key_P, Qt::ControlModifier);
  const PdfDrawing pdf = ReadPdfDrawing(Contents(path));
  ExpectStrokesOfTheDrawing(pdf);
}

// Ctrl+P opens the print dialog, the page turned to the picture's shape;
// cancelled, nothing happens.
TEST_F(PlotPictureTest, CtrlPOpensThePrintDialog) {
  DrawTwoPlots();
  QString title;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    title = dialog->windowTitle();
    orientation = dialog->printer()->pageLayout().orientation();
    dialog->reject();
  });
  QTest::keyClick(Button(plot_window, "back_button"), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(title, "Stampa");
  EXPECT_EQ(orientation, QPageLayout::Landscape) << "the picture is wider than tall";
}

// A PDF page as a reader shows it: rendered to pixels at 96 per inch by
// pdftoppm (poppler-utils), one PDF pixel per picture pixel. Null when the
// renderer is missing outside CI (the test then skips).
QImage RenderedPage(const QString& pdf) {
  const QString renderer = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (renderer.isEmpty()) {
    if (qEnvironmentVariableIsSet("CI")) ADD_FAILURE() << "pdftoppm is missing";
    return {};
  }
  const QString stem = pdf.chopped(4) + QStringLiteral("-page");
  QProcess process;
  process.start(renderer, {"-r", "96", "-png", "-singlefile", pdf, stem});
  EXPECT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  KeepFileForViewing(stem + ".png");
  return QImage(stem + ".png", "PNG").convertToFormat(QImage::Format_RGB32);
}

// Saved as PDF and printed, the page is white where the window shows its
// colour; frame, axes and curve keep theirs. Copies and PNG keep the
// window's look (the tests above).
TEST_F(PlotPictureTest, PdfAndPrintedPagesAreWhiteWhereTheWindowShowsItsColour) {
  DrawTwoPlots();
  QTemporaryDir dir;
  ASSERT_TRUE(plot_window->Menu().SaveImageTo(dir.filePath("grafico.pdf")));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("stampa.pdf"));
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Landscape);
  ASSERT_TRUE(PaintPlotOnPage(plot_window->Picture(), printer));

  const QColor window = plot_window->palette().color(QPalette::Window);
  const QImage shown = WindowTest::PlotPicture();
  ASSERT_NE(shown.pixelColor(30, 300), QColor(Qt::white)) << "the window shows its colour there";
  for (const char* name : {"grafico.pdf", "stampa.pdf"}) {
    SCOPED_TRACE(name);
    const QImage page = RenderedPage(dir.filePath(name));
    if (page.isNull() && !qEnvironmentVariableIsSet("CI")) GTEST_SKIP() << "no pdftoppm";
    ASSERT_FALSE(page.isNull());
    // Counted by colour, with a margin for the renderer's smoothing.
    const auto near = [](QColor a, QColor b) {
      return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                 std::abs(a.blue() - b.blue()) <
             24;
    };
    int white = 0, background = 0, blue = 0, navy = 0, red = 0;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        const QColor c = page.pixelColor(x, y);
        white += near(c, Qt::white);
        background += near(c, window);
        blue += near(c, QColor(0, 0, 255));
        navy += near(c, QColor(0, 0, 128));
        red += near(c, QColor(255, 0, 0));
      }
    }
    EXPECT_EQ(background, 0) << "no pixel in the window's colour";
    EXPECT_GT(white, page.width() * page.height() / 2);
    EXPECT_GT(blue, 500) << "the frames";
    EXPECT_GT(navy, 200) << "the axes";
    EXPECT_GT(red, 200) << "the curves";
    // The margin left of the frame, where the window shows its colour.
    EXPECT_TRUE(near(page.pixelColor(page.width() / 100, page.height() / 4), Qt::white));
  }
}

// The menu key, and Shift+F10, open the menu from the keyboard.
TEST_F(PlotPictureTest, TheMenuOpensFromTheKeyboard) {
  DrawTwoPlots();
  for (const auto& [key, modifiers] :
       {std::pair(Qt::Key_Menu, Qt::NoModifier), std::pair(Qt::Key_F10, Qt::ShiftModifier)}) {
    QTest::keyClick(Button(plot_window, "back_button"), key, modifiers);
    QMenu* menu = plot_window->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
  }
}

}  // namespace
}  // namespace grafici::testing
