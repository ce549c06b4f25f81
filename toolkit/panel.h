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
  // Draws the panel and its controls, or keeps them shown but draws nothing: then what lies
  // under it shows through, the mouse reaches it, and screen readers read the panel as hidden.
  // Nothing on the window system changes, so it is cheap enough to do on every key. Its
  // controls must not fill their own boxes (transparent labels).
  void setDrawn(bool drawn);
  [[nodiscard]] bool isDrawn() const { return drawn_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Starts or stops waiting for the first paint of the panel or its controls since shown.
  void awaitPaint(bool await);
  // Watches the paints of the controls while the panel waits for one or is not drawn.
  void watchControls();

  Rgb back_{0, 0, 0};
  bool awaitingPaint_ = false;  // shown, and nothing of it painted since
  bool drawn_ = true;
  bool watching_ = false;  // the controls' events pass through eventFilter
};

}  // namespace tallybird::toolkit
