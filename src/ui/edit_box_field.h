#pragma once

#include <QLineEdit>

#include "draw/draw_window.h"

namespace grafici {

// An edit box as the draw command sees it: UTF-8 text, shown or hidden.
class EditBoxField final : public EditField {
 public:
  void Bind(QLineEdit* box) { box_ = box; }

  std::string Text() const override { return box_->text().toStdString(); }
  void SetText(const std::string& text) override { box_->setText(QString::fromStdString(text)); }
  void SetVisible(bool visible) override { box_->setVisible(visible); }

 private:
  QLineEdit* box_ = nullptr;
};

}  // namespace grafici
