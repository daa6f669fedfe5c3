#include "ui/unit2.h"

#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <cstdio>
#include <exception>

#include "platform/forms/control_loader.h"
#include "platform/forms/system_colors.h"
#include "ui/unit1.h"
#include "ui/unit2_layout.h"

namespace grafici {

TForm2* Form2 = nullptr;

namespace {

// The most of the window that can be on screen at once: the screens taken
// together, and never less than the designed size, so that a window on a
// small screen keeps its whole frame.
QSize SurfaceLimit() {
  QRect desktop;
  for (const QScreen* screen : QGuiApplication::screens()) desktop |= screen->geometry();
  return desktop.size().expandedTo(QSize(unit2::kForm2Layout.width, unit2::kForm2Layout.height));
}

}  // namespace

TForm2::TForm2() : TForm(unit2::kForm2Layout) {
  LoadControls(*this, unit2::kForm2Controls);
  Button1 = FindControl<QPushButton>(*this, "Button1");
  // Every pixel comes from the surface: nothing to erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TForm2::Button1Click() {
  hide();
  Form1->Show();
}

void TForm2::Show() { TForm::Show(); }

Canvas& TForm2::GetCanvas() {
  if (!surface_) {
    const QSize extent = size().boundedTo(SurfaceLimit());
    surface_.emplace(extent.width(), extent.height(), ResolveColor(unit2::kForm2Layout.color));
  }
  // Qt paints after the click handler returns, so this one request shows all
  // that is drawn now, also when a fault ends the drawing half-way.
  update();
  return *surface_;
}

QSize TForm2::SurfaceSize() const {
  return surface_ ? QSize(surface_->Width(), surface_->Height()) : QSize();
}

void TForm2::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (!surface_) {
    painter.fillRect(event->rect(), ToQColor(unit2::kForm2Layout.color));
    return;
  }
  // The surface's pixels are the bytes R, G, B, 0: Qt's RGBX8888. QPainter
  // only copies them to the screen.
  const QRect drawn = event->rect() & QRect(0, 0, surface_->Width(), surface_->Height());
  if (!drawn.isEmpty()) {
    const QImage image(reinterpret_cast<const uchar*>(surface_->Pixels()), surface_->Width(),
                       surface_->Height(), surface_->Width() * 4, QImage::Format_RGBX8888);
    painter.drawImage(drawn, image, drawn);
  }
  // Beyond the surface the window shows its background.
  const QColor background = ToQColor(surface_->Background());
  for (const QRect& rest : QRegion(event->rect()) - QRegion(drawn)) {
    painter.fillRect(rest, background);
  }
}

void TForm2::resizeEvent(QResizeEvent* event) {
  FitSurface();
  TForm::resizeEvent(event);
}

void TForm2::FitSurface() {
  if (!surface_) return;
  const QSize extent = size().boundedTo(SurfaceLimit());
  try {
    surface_->Resize(extent.width(), extent.height());
  } catch (const std::exception& error) {
    // Out of memory: the surface stays as it was, and the window shows its
    // background beyond it. No exception may reach Qt's event loop.
    std::fprintf(stderr, "grafici: plot surface not resized: %s\n", error.what());
  }
}

}  // namespace grafici
