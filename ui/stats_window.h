// SPDX-License-Identifier: MIT
// The statistics window "Estadísticas" of one editor window: the figures of the selection, of
// the page on screen and of all pages, and the target. It belongs to its editor window, stays
// above it, and leaves the keyboard to the page unless the user clicks into it.
#pragma once

#include <QDialog>
#include <QRect>

#include "core/page_figures.h"
#include "editing/editor.h"
#include "toolkit/rgb.h"
#include "ui/schemes.h"
#include "ui/stats_table.h"
#include "ui/stats_target.h"

namespace tallybird::ui {

inline constexpr Qt::Key kStatsKey = Qt::Key_F9;  // opens and closes the window

// The colour an excess over the target is written in, on each scheme's page colour.
inline constexpr toolkit::Rgb kLightExcess{176, 0, 0};
inline constexpr toolkit::Rgb kDarkExcess{255, 140, 140};

// Where a window of outer size `size` goes beside the outer frame `owner`: to its right, else to
// its left, else against the right edge of `area` over it; always inside `area` as far as it
// fits.
[[nodiscard]] QRect placeBeside(const QRect& owner, const QSize& size, const QRect& area);

class StatsWindow : public QDialog {
  Q_OBJECT
 public:
  // Hidden; owned by `owner`, it shows the figures of `editor`.
  StatsWindow(QWidget& owner, const editing::Editor& editor);

  // Shows it beside its owner, fitted into the work area, with its figures up to date; the
  // focus stays where it is.
  void open() override;
  // Hides it and gives the keyboard back to the page.
  void dismiss();

  // Every figure again, after a recount.
  void refresh();
  // The selection's figures again, after the selection changed.
  void refreshSelection();
  // Paints it in the colours of `scheme`'s page.
  void paint(const Scheme& scheme);

  StatsTable& table() { return table_; }
  StatsTarget& target() { return target_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const editing::Editor& editor_;
  StatsTable table_;
  StatsTarget target_;
  PageFigures pages_;
};

}  // namespace tallybird::ui
