#pragma once

#include <QWidget>

#include "platform/canvas/canvas.h"

namespace grafici {

// Passes every drawing operation to a canvas and asks the widget that shows
// that canvas to repaint. Qt merges the requests into one paint, made after
// the handler returns, also when a fault ends the drawing half-way.
class RepaintingCanvas final : public Canvas {
 public:
  RepaintingCanvas(Canvas& target, QWidget& widget) : target_(target), widget_(widget) {}

  void SetPenColor(TColor color) override { target_.SetPenColor(color); }
  void SetBrushColor(TColor color) override { target_.SetBrushColor(color); }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    target_.Rectangle(x1, y1, x2, y2);
    widget_.update();
  }
  void MoveTo(int x, int y) override { target_.MoveTo(x, y); }
  void LineTo(int x, int y) override {
    target_.LineTo(x, y);
    widget_.update();
  }

 private:
  Canvas& target_;
  QWidget& widget_;
};

}  // namespace grafici
