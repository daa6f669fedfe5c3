// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_window.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QRubberBand>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <new>

#include "command/draw_study.h"
#include "core/errors.h"
#include "plot/plot_area.h"
#include "text/decimal_separator.h"
#include "ui/main_window.h"
#include "ui/plot_window_layout.h"
#include "ui/raster_image.h"
#include "widgets/control_loader.h"
#include "widgets/event_guard.h"
#include "widgets/system_colors.h"

namespace grafici {

namespace {

// The most of the window that can be on screen at once: the screens taken
// together, and never less than the designed size, so that a window on a
// small screen keeps its whole frame.
QSize SurfaceLimit() {
  QRect desktop;
  for (const QScreen* screen : QGuiApplication::screens()) desktop |= screen->geometry();
  return desktop.size().expandedTo(
      QSize(plot_window_layout::kLayout.width, plot_window_layout::kLayout.height));
}

}  // namespace

PlotWindow::PlotWindow(const StudyMaker& study)
    : Window(plot_window_layout::kLayout),
      study_(*this, study, [this](const FunctionStudy& arrived) { DrawMarks(arrived); }) {
  LoadControls(*this, plot_window_layout::kControls);
  // Every pixel comes from the surface: nothing to erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // the readout follows the pointer
  // The focused button would take the arrows, with any modifier, to move
  // the focus, which has nowhere to go: the window's own keys (the readout's
  // Left and Right, the history's Alt+Left and Alt+Right) reach it first.
  FindControl<QPushButton>(*this, "back_button")->installEventFilter(this);
}

PlotWindow::~PlotWindow() = default;

void PlotWindow::OnBack() {
  hide();
  if (main_) main_->Show();
}

Canvas& PlotWindow::StartDrawing(const PlotDescription& description) {
  // Pixels never drawn are marked so, and shown in the window's colour of
  // the moment: they follow palette changes, drawn ones never do.
  if (!surface_) {
    const QSize extent = size().boundedTo(SurfaceLimit());
    surface_.emplace(extent.width(), extent.height(), kNeverDrawn);
    drawing_.emplace(*surface_);
  }
  scale_drawn_ = scale_;
  study_.ForgetMarks();
  DescribePlot(description);
  readout_.SetPlot(description);
  history_.Drawn({description.a, description.b});
  // Qt paints after the click handler returns, so this one request shows all
  // that is drawn now, also when a fault ends the drawing half-way.
  update();
  return *drawing_;
}

void PlotWindow::Sampled(const DrawOutcome& outcome) {
  const StudySubject subject = SubjectOf(outcome.plot.state);
  if (outcome.Plotted()) AddMarks(subject);
  study_.Sampled(subject);
}

void PlotWindow::AddMarks(const StudySubject& subject) {
  if (!points_) return;
  if (const FunctionStudy* study = study_.Of(subject)) {
    DrawMarks(*study);
  } else {
    study_.AwaitMarks(subject);
  }
}

void PlotWindow::DrawMarks(const FunctionStudy& study) {
  const std::optional<PlotDescription>& plot = readout_.Plot();
  if (!plot || !drawing_) return;
  const PlotLayers layers = Layers();
  scale_drawn_ = scale_;
  RunGuarded([this, &plot, &layers, &study] { DrawPicture(*plot, layers, &study, *drawing_); });
  update();
}

void PlotWindow::ShowStudy() {
  if (const std::optional<PlotDescription>& plot = readout_.Plot()) {
    study_.ShowStudio(SubjectOf(plot->state));
  }
}

QSize PlotWindow::SurfaceSize() const {
  return surface_ ? QSize(surface_->Width(), surface_->Height()) : QSize();
}

Color PlotWindow::SurfaceBackground() const {
  return ResolveColor(plot_window_layout::kLayout.color);
}

void PlotWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (!surface_) {
    painter.fillRect(event->rect(), ToQColor(plot_window_layout::kLayout.color));
    return;
  }
  // Pixels never drawn are shown in the window's colour as it is now.
  const Color background = SurfaceBackground();
  try {
    const QRect area = event->rect() & QRect(0, 0, surface_->Width(), surface_->Height());
    if (!area.isEmpty()) {
      const QImage image = RasterImage(*surface_, area, background);
      if (image.isNull()) throw std::bad_alloc();
      painter.drawImage(area.topLeft(), image);
    }
    // Beyond the surface (a window larger than the screens) the window shows
    // its background.
    for (const QRect& rest : QRegion(event->rect()) - QRegion(area)) {
      painter.fillRect(rest, ToQColor(background));
    }
  } catch (const std::bad_alloc&) {
    // Out of memory: the background now, the plot on a later paint. No
    // exception may reach Qt's event loop.
    std::fputs("grafici: plot not painted: out of memory\n", stderr);
    painter.fillRect(event->rect(), ToQColor(background));
  }
}

void PlotWindow::DescribePlot(const PlotDescription& plot) {
  const auto shown = [](const std::string& text) { return QString::fromStdString(text).trimmed(); };
  setAccessibleDescription(QStringLiteral("Grafico di F(x) per x da %1 a %2. Inf(F)= %3 per X= %4. "
                                          "Sup(F)= %5 per X= %6.")
                               .arg(shown(plot.a), shown(plot.b), shown(plot.inf),
                                    shown(plot.x_of_inf), shown(plot.sup), shown(plot.x_of_sup)));
}

Color DefaultPlotBackground() { return DefaultPaletteColor(plot_window_layout::kLayout.color); }

void PlotWindow::resizeEvent(QResizeEvent* event) {
  FitSurface();
  Window::resizeEvent(event);
}

void PlotWindow::FitSurface() {
  if (!surface_) return;
  const QSize extent = size().boundedTo(SurfaceLimit());
  try {
    const QSize before = SurfaceSize();
    surface_->Resize(extent.width(), extent.height());
    if (extent.width() > before.width() || extent.height() > before.height()) {
      drawing_->Grew(before.width(), before.height(), surface_->Background());
    }
  } catch (const std::exception& error) {
    // Out of memory: the surface stays as it was, and the window shows its
    // background beyond it. No exception may reach Qt's event loop.
    std::fprintf(stderr, "grafici: plot surface not resized: %s\n", error.what());
  }
}

PlotMenu& PlotWindow::Menu() {
  if (!menu_) menu_ = std::make_unique<PlotMenu>(*this, *this);
  return *menu_;
}

PlotPicture PlotWindow::Picture() const {
  return {Surface(), Drawing(), SurfaceBackground(), windowTitle()};
}

void PlotWindow::contextMenuEvent(QContextMenuEvent* event) { Menu().Popup(event->globalPos()); }

void PlotWindow::mousePressEvent(QMouseEvent* event) {
  const std::optional<PlotDescription>& plot = readout_.Plot();
  if (event->button() == Qt::LeftButton && plot) {
    const QPoint at = event->position().toPoint();
    const PlotArea area = MapOf(*plot).Area();
    if (area.Contains(at.x(), at.y())) {
      drag_from_ = at.x();
      if (!band_) band_ = new QRubberBand(QRubberBand::Rectangle, this);
      return;
    }
  }
  Window::mousePressEvent(event);
}

void PlotWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !drag_from_) return Window::mouseReleaseEvent(event);
  const int from = *drag_from_;
  drag_from_.reset();
  band_->hide();
  // Fewer than kZoomDragPixels columns: a click, nothing new.
  if (const std::optional<PlotDescription>& plot = readout_.Plot()) {
    if (const auto interval = ZoomToColumns(*plot, from, event->position().toPoint().x())) {
      ZoomTo(*interval);
    }
  }
}

void PlotWindow::wheelEvent(QWheelEvent* event) {
  const std::optional<PlotDescription>& plot = readout_.Plot();
  if (!plot) return Window::wheelEvent(event);
  event->accept();
  // A notch is 120 eighths of a degree; a fine wheel sends less at a time.
  wheel_angle_ += event->angleDelta().y();
  if (wheel_angle_ > -120 && wheel_angle_ < 120) return;
  const bool in = wheel_angle_ > 0;
  wheel_angle_ = 0;
  const PlotMap map = MapOf(*plot);
  const PlotArea& area = map.Area();
  if (area.right < area.left) return;  // turned over: no column to zoom around
  const int column = std::clamp(event->position().toPoint().x(), area.left, area.right);
  std::optional<ZoomInterval> interval;
  try {
    interval = ZoomAround(*plot, ColumnAbscissa(map, column), in ? Real(1) / 2 : Real(2));
  } catch (const Exception&) {
    return;  // the map faults at this column: nothing to zoom around
  }
  if (interval) ZoomTo(*interval);
}

void PlotWindow::ZoomAtCursor(bool in) {
  const std::optional<PlotDescription>& plot = readout_.Plot();
  if (!plot) return;
  std::optional<Real> x = readout_.CursorX();
  if (!x) {
    const PlotState& s = plot->state;
    x = s.A / 2 + s.B / 2;  // halves first: the sum of two huge ends stays finite
  }
  if (const auto interval = ZoomAround(*plot, *x, in ? Real(1) / 2 : Real(2))) ZoomTo(*interval);
}

void PlotWindow::ZoomTo(const ZoomInterval& interval) {
  // The separator the draw command will read them with.
  DrawInterval(ZoomTexts(interval, DecimalSeparator()));
}

void PlotWindow::GoBack() {
  if (const auto texts = history_.Back()) DrawInterval(*texts);
}

void PlotWindow::GoForward() {
  if (const auto texts = history_.Forward()) DrawInterval(*texts);
}

void PlotWindow::DrawInterval(const IntervalTexts& texts) {
  if (!main_) return;
  RunGuarded([this, &texts] { main_->DrawInterval(texts); });
}

PlotLayers PlotWindow::Layers() const {
  // Never-drawn pixels where an earlier scale was: the window's colour.
  return {.scale = scale_,
          .points = points_,
          .wipe_scale = scale_ || scale_drawn_,
          .background = kNeverDrawn};
}

void PlotWindow::SetScaleShown(bool shown) {
  scale_ = shown;
  DrawAgain();
}

void PlotWindow::SetPointsShown(bool shown) {
  points_ = shown;
  DrawAgain();
}

void PlotWindow::DrawAgain() {
  if (const std::optional<PlotDescription> plot = readout_.Plot()) {
    RunGuarded([this, &plot] {
      const StudySubject subject = SubjectOf(plot->state);
      const FunctionStudy* study = study_.Of(subject);
      RenderPlot(*plot, *this, study);
      if (!study) AddMarks(subject);
    });
  }
}

bool PlotWindow::TakeKey(const QKeyEvent& key) {
  // The menu's keys work before the menu is first made.
  if (const auto command = PlotMenu::CommandOf(key)) {
    Menu().Run(*command);
    return true;
  }
  return readout_.Key(key);
}

void PlotWindow::keyPressEvent(QKeyEvent* event) {
  if (!TakeKey(*event)) Window::keyPressEvent(event);
}

bool PlotWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && TakeKey(*static_cast<QKeyEvent*>(event))) return true;
  return Window::eventFilter(watched, event);
}

void PlotWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  readout_.PointerAt(at);
  if (drag_from_ && readout_.Plot()) {
    const PlotArea area = MapOf(*readout_.Plot()).Area();
    const int x = std::clamp(at.x(), area.left, area.right);
    band_->setGeometry(QRect(QPoint(std::min(*drag_from_, x), area.top),
                             QPoint(std::max(*drag_from_, x), area.bottom)));
    band_->show();
  }
  Window::mouseMoveEvent(event);
}

void PlotWindow::leaveEvent(QEvent* event) {
  readout_.PointerLeft();
  Window::leaveEvent(event);
}

void PlotWindow::hideEvent(QHideEvent* event) {
  readout_.PointerLeft();
  Window::hideEvent(event);
}

}  // namespace grafici
