// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_identity.h"

#include <png.h>

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <cstddef>
#include <system_error>

namespace grafici {
namespace {

// The sizes the window system asks for: the X window icon property carries
// every size, so it stops at 128.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128};

// libpng, not QImageReader: the reader needs Qt's plugin machinery, which
// is not to be used before the QApplication exists.
QImage DecodePng(const QByteArray& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, file.constData(),
                                        static_cast<std::size_t>(file.size())))
    return {};
  png.format = PNG_FORMAT_RGBA;
  QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_RGBA8888);
  if (image.isNull() ||
      !png_image_finish_read(&png, nullptr, image.bits(),
                             static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
    png_image_free(&png);
    return {};
  }
  return image;
}

std::vector<QImage> DecodeIcon() {
  std::vector<QImage> images;
  for (const int size : kIconSizes) {
    // QResource, not QFile: the first thread to make a QObject becomes Qt's
    // main thread, and this one must not.
    const QResource file(QStringLiteral(":/icons/hicolor/%1x%1/apps/grafici.png").arg(size));
    if (QImage image = DecodePng(file.uncompressedData()); !image.isNull()) images.push_back(image);
  }
  return images;
}

}  // namespace

ProgramIcon::ProgramIcon() {
  try {
    images_ = std::async(std::launch::async, DecodeIcon);
  } catch (const std::system_error&) {
    // No thread: Images decodes.
  }
}

std::vector<QImage> ProgramIcon::Images() { return images_.valid() ? images_.get() : DecodeIcon(); }

void SetDesktopFileName() {
  // Wayland compositors and docks find org.example.grafici.desktop, and its
  // icon, by this name: the application id, the same as the AppStream component's.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.grafici"));
}

void SetWindowIcon(ProgramIcon& program_icon) {
  QIcon icon;
  for (const QImage& image : program_icon.Images()) icon.addPixmap(QPixmap::fromImage(image));
  QApplication::setWindowIcon(icon);
}

}  // namespace grafici
