// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_files.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string>

#include "forms/system_colors.h"
#include "svg/svg_canvas.h"
#include "ui/plot_picture.h"
#include "ui/unit2.h"

namespace grafici {
namespace {

// Points per pixel: the picture is measured at 96 pixels per inch.
constexpr double kPointsPerPixel = 72.0 / 96.0;

// Why the file could not be opened for writing; `error_number` is errno
// after the failed open.
QString OpenFailure(const QString& path, const QSaveFile& file, int error_number) {
  const QFileInfo info(path);
  const QFileInfo folder(info.absolutePath());
  if (!folder.exists()) return QStringLiteral("la cartella non esiste");
  if (!folder.isDir()) return QStringLiteral("il percorso non porta a una cartella");
  switch (error_number) {
    case EROFS:
      return QStringLiteral("il disco è di sola lettura");
    case ENOSPC:
      return QStringLiteral("il disco è pieno");
    case EACCES:
    case EPERM:
      return QStringLiteral("permesso negato");
    default:
      break;
  }
  if (file.error() == QFileDevice::PermissionsError || !folder.isWritable()) {
    return QStringLiteral("permesso negato");
  }
  return QStringLiteral("il file non si può creare");
}

// Why writing failed after the file was opened, from the error the system
// gave for the write (`error_number`, errno then).
QString WriteFailure(int error_number) {
  switch (error_number) {
    case ENOSPC:
      return QStringLiteral("il disco è pieno");
    case EDQUOT:
      return QStringLiteral("lo spazio concesso sul disco è esaurito");
    case EFBIG:
      return QStringLiteral("il file supera la dimensione consentita");
    case EIO:
      return QStringLiteral("errore del dispositivo");
    default:
      return QStringLiteral("la scrittura non è riuscita");
  }
}

bool WriteSvg(const TForm2& window, QIODevice& device) {
  const QSize size = PlotPictureSize(window);
  SvgCanvas svg(size.width(), size.height(), window.SurfaceBackground());
  window.Drawing()->Replay(svg, ResolveColor);
  const std::string document = svg.Document();
  return device.write(document.data(), static_cast<qint64>(document.size())) ==
         static_cast<qint64>(document.size());
}

bool WritePng(const TForm2& window, QIODevice& device) {
  const QImage image = PlotPictureImage(window);
  return !image.isNull() && image.save(&device, "PNG");
}

bool WritePdf(const TForm2& window, QIODevice& device) {
  const QSize size = PlotPictureSize(window);
  QPdfWriter pdf(&device);
  pdf.setCreator(QStringLiteral("grafici"));
  pdf.setTitle(window.windowTitle());
  // One pixel of the picture is one pixel at 96 per inch. PDF pages are
  // whole points: the page takes the next whole point, on paper.
  pdf.setResolution(96);
  const QSize points(static_cast<int>(std::ceil(size.width() * kPointsPerPixel)),
                     static_cast<int>(std::ceil(size.height() * kPointsPerPixel)));
  pdf.setPageLayout(
      QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                  QPageLayout::Portrait, QMarginsF()));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  painter.fillRect(
      QRectF(0, 0, points.width() / kPointsPerPixel, points.height() / kPointsPerPixel),
      ToQColor(kPaperColor));
  PaintPlotPicture(window, painter);
  return painter.end();
}

}  // namespace

QString WritePlotFile(const TForm2& window, const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  bool (*write)(const TForm2&, QIODevice&) = nullptr;
  if (suffix == QLatin1String("png")) write = WritePng;
  if (suffix == QLatin1String("svg")) write = WriteSvg;
  if (suffix == QLatin1String("pdf")) write = WritePdf;
  if (!write) return QStringLiteral("il nome deve finire in .png, .svg o .pdf");
  if (PlotPictureSize(window).isEmpty()) return QStringLiteral("non c'è ancora un grafico");
  if (QFileInfo(path).isDir()) return QStringLiteral("è una cartella");

  QSaveFile file(path);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) return OpenFailure(path, file, errno);
  errno = 0;
  // The flush comes first: a write that fails while commit() flushes the
  // buffer is not noticed by QSaveFile (Qt 6.4) and would leave a cut file.
  if (!write(window, file) || !file.flush() || file.error() != QFileDevice::NoError) {
    const QString why = WriteFailure(errno);
    file.cancelWriting();  // the temporary file goes
    return why;
  }
  // The temporary file takes the name only once it is complete.
  errno = 0;
  if (!file.commit()) return WriteFailure(errno);
  return {};
}

bool PaintPlotOnPage(const TForm2& window, QPagedPaintDevice& device) {
  const QSize size = PlotPictureSize(window);
  QPainter painter;
  if (size.isEmpty() || !painter.begin(&device)) return false;
  // The painter starts at the page's printable area, which is the device's
  // width × height, in device pixels.
  const double scale = std::min(static_cast<double>(device.width()) / size.width(),
                                static_cast<double>(device.height()) / size.height());
  painter.translate((device.width() - size.width() * scale) / 2, 0);
  painter.scale(scale, scale);
  PaintPlotPicture(window, painter);
  return painter.end();
}

}  // namespace grafici
