// SPDX-License-Identifier: MIT
// The target of the statistics window: a number and what it counts (words or characters, on the
// page on screen or on all pages), kept per user; how far the text has come, what lies beyond
// it, and the 90 % and 100 % milestones said once each as they are crossed.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QWidget>
#include <string_view>

#include "core/page_figures.h"
#include "core/target_progress.h"
#include "toolkit/notice.h"
#include "toolkit/rgb.h"

namespace tallybird::ui {

// The target as the user last set it; no target when none was ever set.
[[nodiscard]] Target savedTarget();
// Keeps `target` for the next run and the other windows.
void saveTarget(const Target& target);

class StatsTarget : public QWidget {
  Q_OBJECT
 public:
  // Its fields filled from the saved target; numbers are grouped with `separator`, which must
  // outlive it.
  StatsTarget(QWidget* parent, std::u16string_view separator);

  // Shows the progress of the page on screen (slot `page`) or of all pages, as the target asks,
  // and says a milestone crossed since the last call. A change of page or of target crosses
  // nothing: the milestone it lands on is only shown.
  void show(int page, const Figures& onPage, const Figures& onAllPages);

  // The colour the excess is written in.
  void setExcessColour(toolkit::Rgb colour);

  QLineEdit& countField() { return txtTarget_; }
  QComboBox& kindField() { return cboKind_; }
  QComboBox& scopeField() { return cboScope_; }
  QProgressBar& progressBar() { return prgTarget_; }
  QLabel& progressLabel() { return lblProgress_; }
  QLabel& excessLabel() { return lblExcess_; }
  // Where the milestones are said, to the eye and to screen readers.
  toolkit::Notice& milestones() { return lblMilestone_; }

 signals:
  // The target was changed in the fields.
  void changed();

 private:
  [[nodiscard]] Target fromFields() const;
  void onFieldsChanged();

  std::u16string_view separator_;
  QLabel lblTarget_{this};
  QLineEdit txtTarget_{this};
  QComboBox cboKind_{this};
  QComboBox cboScope_{this};
  QProgressBar prgTarget_{this};
  QLabel lblProgress_{this};
  QLabel lblExcess_{this};
  toolkit::Notice lblMilestone_{this, QStringLiteral("lblMilestone")};
  MilestoneWatch watch_;
  Milestone shownMilestone_ = Milestone::Below;  // the one the notice shows
  bool restart_ = true;                          // the next show starts the watch afresh
  int shownPage_ = -1;
};

}  // namespace tallybird::ui
