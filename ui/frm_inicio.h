// SPDX-License-Identifier: MIT
// The splash window: the maker's and the product's names over a growing progress line. On its
// 21st tick it opens the default editor window and closes; its "x", or Escape, ends the
// program.
#pragma once

#include <QStringList>
#include <QTimer>
#include <cstdint>

#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/line.h"

namespace tallybird::ui {

inline constexpr int kSplashIntervalMs = 10;  // ms
inline constexpr int kSplashSteps = 20;       // ticks that grow the line before the editor opens
inline constexpr int kSplashStepTwips = 400;  // twips the line grows on each of those ticks

class FrmInicio : public toolkit::Form {
  Q_OBJECT
 public:
  // Creates the splash, a splash window to the desktop fitted into its work area and centred
  // on the screen, its timer running; it is not shown yet. `startFiles` go into the default
  // editor window's page.
  explicit FrmInicio(QStringList startFiles = {});

  // Opens the default editor window and drops the start files on its page, then closes the
  // splash and stops its timer.
  void eGoForm();
  // Ticks handled so far.
  [[nodiscard]] std::int16_t splashTicks() const { return splashTicks_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void keepToTheEdges();
  void load();
  // One tick of Timer1: the line grows, or, after 20 growths, the editor opens.
  void onTimer1();

  QTimer Timer1{this};
  toolkit::Label lblMarca{this, "lblMarca"};
  toolkit::Line lnGo;
  toolkit::Label lblEsc{this, "lblEsc"};
  toolkit::Label lblName{this, "lblName"};
  std::int16_t splashTicks_ = 0;
  QStringList startFiles_;
};

}  // namespace tallybird::ui
