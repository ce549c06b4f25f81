// SPDX-License-Identifier: MIT
// A borderless panel that fills its box with its back colour and shows no caption. Screen
// readers read its controls row by row from the top, each row from the left.
#pragma once

#include <QWidget>
#include <string_view>

#include "toolkit/control.h"
#include "toolkit/rgb.h"

namespace tallybird::toolkit {

class Panel : public QWidget, public Control {
  Q_OBJECT
 public:
  Panel(QWidget* parent, const QString& objectName);

  // Width and height in twips; QWidget's own pixel sizes stay reachable as QWidget::width().
  using Control::height;
  using Control::width;

  [[nodiscard]] Rgb backColor() const { return back_; }
  // Fills the whole box with `colour`.
  void setBackColor(Rgb colour);
  // Shows `tip` when the mouse rests over the panel; an empty tip shows none.
  void setToolTipText(std::u16string_view tip);
  // Shows or hides the panel. Hidden again before it or a control on it was painted, it never
  // reached the screen, and what lies under it is not painted again.
  void setVisible(bool visible) override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Starts or stops watching the panel and its controls for their first paint since shown.
  void awaitPaint(bool await);

  Rgb back_{0, 0, 0};
  bool awaitingPaint_ = false;  // shown, and nothing of it painted since
};

}  // namespace tallybird::toolkit
