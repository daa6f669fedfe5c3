// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_files.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <new>
#include <string>

#include "files/output_files.h"
#include "files/png_encoder.h"
#include "svg/svg_canvas.h"
#include "ui/plot_picture.h"
#include "widgets/system_colors.h"

namespace grafici {
namespace {

// The picture is measured at 96 pixels per inch; a point is 1/72 inch.
constexpr int kPixelsPerInch = 96;
constexpr double kPointsPerPixel = 72.0 / kPixelsPerInch;

// Why the file was not written, to follow "Impossibile salvare l'immagine in …: ".
QString Reason(const FileFailure& failure) {
  if (failure.refusal != Refusal::kNone) return QString::fromStdString(Describe(failure));
  switch (failure.error_number) {
    case ENOENT:
      return QStringLiteral("la cartella non esiste");
    case ENOTDIR:
      return QStringLiteral("il percorso non porta a una cartella");
    case EROFS:
      return QStringLiteral("il disco è di sola lettura");
    case ENOSPC:
      return QStringLiteral("il disco è pieno");
    case EDQUOT:
      return QStringLiteral("lo spazio concesso sul disco è esaurito");
    case EFBIG:
      return QStringLiteral("il file supera la dimensione consentita");
    case EIO:
      return QStringLiteral("errore del dispositivo");
    case EACCES:
    case EPERM:
      return QStringLiteral("permesso negato");
    case ENOMEM:
      return QStringLiteral("memoria insufficiente");
    default:
      return QStringLiteral("la scrittura non è riuscita");
  }
}

bool WriteBytes(ByteSink& sink, const QByteArray& bytes) {
  return sink.Write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool WriteSvg(const PlotPicture& picture, ByteSink& sink) {
  const QSize size = PlotPictureSize(picture);
  SvgCanvas svg(size.width(), size.height(), picture.background);
  picture.drawing->Replay(svg);
  return sink.Write(svg.Document());
}

// The pixels as shown, through the command line's encoder: the same
// drawing at the same size gives the same file.
bool WritePng(const PlotPicture& picture, ByteSink& sink) {
  const RasterCanvas* surface = picture.surface;
  return surface && EncodePng(*surface, picture.background, sink);
}

// A PDF of the window's title on `page`, painted by `paint` into memory and
// then given to the writer whole.
template <typename Paint>
bool WritePdfDocument(const PlotPicture& picture, ByteSink& sink, int resolution,
                      const QPageLayout& page, Paint paint) {
  QByteArray bytes;
  QBuffer device(&bytes);
  if (!device.open(QIODevice::WriteOnly)) return false;
  QPdfWriter pdf(&device);
  pdf.setCreator(QStringLiteral("grafici"));
  pdf.setTitle(picture.title);
  pdf.setResolution(resolution);
  pdf.setPageLayout(page);
  return paint(pdf) && WriteBytes(sink, bytes);
}

bool WritePdf(const PlotPicture& picture, ByteSink& sink) {
  const QSize size = PlotPictureSize(picture);
  // One pixel of the picture is one pixel at 96 per inch. PDF pages are
  // whole points: the page takes the next whole point, on paper.
  const QSize points(static_cast<int>(std::ceil(size.width() * kPointsPerPixel)),
                     static_cast<int>(std::ceil(size.height() * kPointsPerPixel)));
  const QPageLayout page(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                         QPageLayout::Portrait, QMarginsF());
  return WritePdfDocument(picture, sink, kPixelsPerInch, page, [&](QPdfWriter& pdf) {
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    painter.fillRect(
        QRectF(0, 0, points.width() / kPointsPerPixel, points.height() / kPointsPerPixel),
        ToQColor(kPaperColor));
    PaintPlotPicture(picture, painter);
    return painter.end();
  });
}

QString Written(const std::optional<OutputFailure>& failed) {
  return failed ? Reason(failed->failure) : QString();
}

}  // namespace

QString WritePlotFile(const PlotPicture& picture, const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  bool (*write)(const PlotPicture&, ByteSink&) = nullptr;
  if (suffix == QLatin1String("png")) write = WritePng;
  if (suffix == QLatin1String("svg")) write = WriteSvg;
  if (suffix == QLatin1String("pdf")) write = WritePdf;
  if (!write) return QStringLiteral("il nome deve finire in .png, .svg o .pdf");
  if (PlotPictureSize(picture).isEmpty()) return QStringLiteral("non c'è ancora un grafico");
  try {
    return Written(
        WriteOutputs({{QFile::encodeName(path).toStdString(),
                       [&picture, write](ByteSink& sink) { return write(picture, sink); }}},
                     FifoWithoutReader::kRefuse));
  } catch (const std::bad_alloc&) {
    return Reason({Refusal::kNone, ENOMEM});
  }
}

QString PrintPlotToFile(const PlotPicture& picture, const QString& path, const QPageLayout& page,
                        int resolution) {
  try {
    return Written(WriteOutputs({{QFile::encodeName(path).toStdString(),
                                  [&](ByteSink& sink) {
                                    return WritePdfDocument(picture, sink, resolution, page,
                                                            [&](QPdfWriter& pdf) {
                                                              return PaintPlotOnPage(picture, pdf);
                                                            });
                                  }}},
                                FifoWithoutReader::kRefuse));
  } catch (const std::bad_alloc&) {
    return Reason({Refusal::kNone, ENOMEM});
  }
}

bool PaintPlotOnPage(const PlotPicture& picture, QPagedPaintDevice& device) {
  const QSize size = PlotPictureSize(picture);
  QPainter painter;
  if (size.isEmpty() || !painter.begin(&device)) return false;
  // The painter starts at the page's printable area, which is the device's
  // width × height, in device pixels.
  const double scale = std::min(static_cast<double>(device.width()) / size.width(),
                                static_cast<double>(device.height()) / size.height());
  painter.translate((device.width() - size.width() * scale) / 2, 0);
  painter.scale(scale, scale);
  PaintPlotPicture(picture, painter);
  return painter.end();
}

}  // namespace grafici
