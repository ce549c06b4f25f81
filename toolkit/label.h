// SPDX-License-Identifier: MIT
// A label used as caption, counter, button or tab, with the mouse events of a classic label.
#pragma once

#include <QFontMetricsF>
#include <QLabel>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/control.h"
#include "toolkit/kept_caption.h"
#include "toolkit/rgb.h"

namespace tallybird::toolkit {

// Transparent: only the text is drawn over the container. Opaque: the back colour fills the box.
enum class BackStyle { Transparent, Opaque };

// Mouse buttons as the handlers number them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// What a label is to screen readers: plain text, a push button, a button that stays pressed
// while its setting is on, the tab of a page, or nothing at all (a decoration they skip).
enum class ReaderRole { Text, Button, ToggleButton, PageTab, None };

// The mouse gestures a screen reader can ask of a button or a tab.
enum class Gesture { Click, DoubleClick, RightClick };

class Label : public QLabel, public Control {
  Q_OBJECT
 public:
  Label(QWidget* parent, const QString& objectName);

  // Width and height in twips; QWidget's own pixel sizes stay reachable as QWidget::width().
  using Control::height;
  using Control::width;

  [[nodiscard]] std::u16string caption() const;
  // Shows `caption` as plain text, fitted again after shrinkCaptionToFit; the same is a no-op.
  void setCaption(std::u16string_view caption);
  [[nodiscard]] std::u16string toolTipText() const;
  void setToolTipText(std::u16string_view tip);
  [[nodiscard]] Rgb backColor() const { return back_; }
  // Fills the box with `colour` while the back style is opaque; the same colour is a no-op.
  void setBackColor(Rgb colour);
  [[nodiscard]] Rgb foreColor() const { return fore_; }
  // Draws the caption in `colour`; the same colour is a no-op.
  void setForeColor(Rgb colour);
  [[nodiscard]] BackStyle backStyle() const { return style_; }
  // Opaque fills the box with the back colour, transparent lets the container show around the text.
  void setBackStyle(BackStyle style);
  // The three setters above at once, the label's palette set once; the same look is a no-op.
  void setLook(Rgb back, Rgb fore, BackStyle style);
  // Keeps the caption on one line inside the box: with the font set now as the largest, a
  // caption that does not fit is drawn smaller, down to a floor (a wider fallback font than
  // the design's would otherwise cut the counters' digits and names).
  void shrinkCaptionToFit();
  // From now on a caption on one line is laid out only when it, the font or the box change,
  // and otherwise just drawn: for a label painted again and again as it is (the counting
  // indicator). A caption on several lines, or a disabled label, is still drawn by Qt.
  void keepCaptionLaidOut() { kept_.emplace(); }

  [[nodiscard]] ReaderRole readerRole() const { return role_; }
  // Makes screen readers take the label for `role`, its gestures offered as actions.
  void setReaderRole(ReaderRole role) { role_ = role; }
  // Whether a page tab shows the page on screen; screen readers read it as selected.
  [[nodiscard]] bool isSelected() const { return selected_; }
  void setSelected(bool selected);
  // Whether a toggle button's setting is on; screen readers read it as pressed.
  [[nodiscard]] bool isChecked() const { return checked_; }
  void setChecked(bool checked);
  // Raises the events `gesture` raises when made with the mouse over the label, in their order.
  void perform(Gesture gesture);

 signals:
  // A press (1 left, 2 right, 4 middle); the second press of a double click raises no
  // mouseDown. Order: mouseDown, mouseUp, clicked; a double click adds doubleClicked, mouseUp.
  void mouseDown(int button);
  void mouseUp(int button);
  // Raised after mouseUp when the left or the right button is released over the label.
  void clicked();
  // Raised before the second mouseUp when the second press is released over the label.
  void doubleClicked();
  // Raised after mouseUp, in place of clicked or doubleClicked, when the press that would have
  // raised it ended away from the label.
  void clickCancelled();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The caption, and a frame in the fore colour while the label has the keyboard's focus.
  void paintEvent(QPaintEvent* event) override;

 private:
  void applyColours();
  void fitCaption();
  // The end of a press with `button`, released `over` the label or away from it.
  void release(int button, bool over);

  // Set by the second press of a double click: its release raises doubleClicked, not clicked.
  bool doubleClickPending_ = false;
  ReaderRole role_ = ReaderRole::Text;
  bool selected_ = false;
  bool checked_ = false;
  // A caption that shrinks to fit: the largest size it takes, in points, the pixel size that
  // font is drawn at, and its metrics; no metrics when the caption never shrinks.
  double fullPointSize_ = 0;
  int fullPixelSize_ = 0;
  std::optional<QFontMetricsF> fullMetrics_;
  std::optional<KeptCaption> kept_;  // set by keepCaptionLaidOut

  Rgb back_{255, 255, 255};
  Rgb fore_{0, 0, 0};
  BackStyle style_ = BackStyle::Opaque;
};

}  // namespace tallybird::toolkit
