#include "ui/unit2.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "platform/forms/control_loader.h"
#include "platform/forms/system_colors.h"
#include "ui/unit1.h"
#include "ui/unit2_layout.h"

namespace grafici {

TForm2* Form2 = nullptr;

TForm2::TForm2() : TForm(unit2::kForm2Layout) {
  LoadControls(*this, unit2::kForm2Controls);
  Button1 = FindControl<QPushButton>(*this, "Button1");
  // Every pixel comes from the surface: nothing to erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TForm2::~TForm2() {
  if (Form2 == this) Form2 = nullptr;
}

void TForm2::Button1Click() {
  hide();
  Form1->Show();
}

Canvas& TForm2::StartDrawing() {
  if (!surface_) surface_.emplace(width(), height(), ResolveColor(unit2::kForm2Layout.color));
  // Qt paints after the click handler returns, so this one request shows all
  // that is drawn now, also when a fault ends the drawing half-way.
  update();
  return *surface_;
}

void TForm2::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (!surface_) {
    painter.fillRect(event->rect(), ToQColor(unit2::kForm2Layout.color));
    return;
  }
  // The surface's pixels are the bytes R, G, B, 0: Qt's RGBX8888. QPainter
  // only copies them to the screen.
  const QImage image(reinterpret_cast<const uchar*>(surface_->Pixels()), surface_->Width(),
                     surface_->Height(), surface_->Width() * 4, QImage::Format_RGBX8888);
  painter.drawImage(event->rect(), image, event->rect());
}

void TForm2::resizeEvent(QResizeEvent* event) {
  if (surface_) surface_->Grow(width(), height());
  TForm::resizeEvent(event);
}

}  // namespace grafici
