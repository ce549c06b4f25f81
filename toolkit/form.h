// SPDX-License-Identifier: MIT
// A top-level window with classic geometry: outer Left, Top, Width, Height and the client
// size ScaleWidth, ScaleHeight, all in twips.
#pragma once

#include <QWidget>
#include <string>
#include <string_view>

#include "toolkit/rgb.h"

namespace tallybird::toolkit {

enum class WindowState { Normal, Minimized, Maximized };

class Form : public QWidget {
  Q_OBJECT
 public:
  // A hidden top-level window named `objectName`, with an empty caption and a light grey back.
  explicit Form(const QString& objectName, QWidget* parent = nullptr);

  // Outer frame, title bar included.
  [[nodiscard]] int left() const;
  [[nodiscard]] int top() const;
  [[nodiscard]] int width() const;
  [[nodiscard]] int height() const;
  void setLeft(int twips);
  void setTop(int twips);
  // Sets the outer width; the frame keeps its thickness and the client height stays. Throws
  // RefusedSize, changing nothing, for a negative width.
  void setWidth(int twips);
  // Sets the outer height as setWidth sets the width.
  void setHeight(int twips);
  // Client area.
  [[nodiscard]] int scaleWidth() const;
  [[nodiscard]] int scaleHeight() const;
  void setClientSize(int widthTwips, int heightTwips);
  [[nodiscard]] WindowState windowState() const;

  // The caption exactly as last set.
  [[nodiscard]] std::u16string caption() const { return caption_; }
  // Shows `caption` in the title bar as it is, "[*]" included.
  void setCaption(std::u16string_view caption);
  [[nodiscard]] Rgb backColor() const { return back_; }
  // Fills the client area with `colour`.
  void setBackColor(Rgb colour);

  // The size of the screen the window is on, in twips.
  [[nodiscard]] int screenWidth() const;
  [[nodiscard]] int screenHeight() const;

  // Makes the window a splash window to the desktop, which gives it no title bar and no frame,
  // of the size it has now for good, with a thin border in `border` that it draws itself over
  // its edge. Call it once the window's controls are made: the border lies above them.
  void makeSplash(Rgb border);

  // Shrinks the outer frame to the screen's work area (the screen less the desktop's panels)
  // in each direction it is larger.
  void fitToWorkArea();
  // Centres the outer frame on the screen (halves rounded after the subtraction), inside the
  // work area. A frame the desktop adds only when the window is first shown is fitted and
  // centred again once it is known, unless the window is placed before that.
  void centreOnScreen();

 signals:
  // The client size changed, the window was first shown, or it was restored from minimised.
  void resized();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Centres the window again when it was centred before its frame was known, and now is.
  void centreOnceFramed();

  bool centreWhenFramed_ = false;
  std::u16string caption_;
  Rgb back_{240, 240, 240};
};

}  // namespace tallybird::toolkit
