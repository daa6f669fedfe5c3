#include "ui/unit2.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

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

void TForm2::Button1Click() {
  hide();
  Form1->Show();
}

void TForm2::Show() { TForm::Show(); }

Canvas& TForm2::GetCanvas() {
  // Pixels never drawn keep the background as a desktop colour, resolved
  // when they are shown: they follow palette changes, drawn ones never do.
  if (!surface_) surface_.emplace(width(), height(), unit2::kForm2Layout.color);
  DescribePlot();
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
  // Drawn pixels are the bytes R, G, B, 0: Qt's RGBX8888, copied as they
  // are. Pixels never drawn hold the desktop colour's marker: they are shown
  // in that colour as it is now.
  const QRect area = event->rect() & QRect(0, 0, surface_->Width(), surface_->Height());
  QImage image(area.size(), QImage::Format_RGBX8888);
  const TColor background = ResolveColor(surface_->Background());
  for (int y = 0; y < area.height(); ++y) {
    const TColor* from = surface_->Pixels() + (area.y() + y) * surface_->Width() + area.x();
    auto* to = reinterpret_cast<TColor*>(image.scanLine(y));
    std::transform(from, from + area.width(), to,
                   [background](TColor p) { return p & kSystemColorFlag ? background : p; });
  }
  painter.drawImage(area.topLeft(), image);
}

void TForm2::DescribePlot() {
  const auto shown = [](const QLineEdit* box) { return box->text().trimmed(); };
  setAccessibleDescription(QStringLiteral("Grafico di F(x) per x da %1 a %2. Inf(F)= %3 per X= %4. "
                                          "Sup(F)= %5 per X= %6.")
                               .arg(shown(Form1->Edit1), shown(Form1->Edit2), shown(Form1->Edit3),
                                    shown(Form1->Edit5), shown(Form1->Edit4), shown(Form1->Edit6)));
}

void TForm2::resizeEvent(QResizeEvent* event) {
  if (surface_) surface_->Grow(width(), height());
  TForm::resizeEvent(event);
}

}  // namespace grafici
