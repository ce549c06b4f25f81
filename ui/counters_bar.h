// SPDX-License-Identifier: MIT
// The counters bar: a number and a name for each count kind on a strip centred in the bar,
// which ends where the tabs begin.
#pragma once

#include "core/editor_state.h"
#include "ui/estand_controls.h"

namespace tallybird::ui {

class CountersBar {
 public:
  // Designs the bar frmeTCont and the number and name of each kind on its strip frmeSCont.
  explicit CountersBar(EstandControls& controls);

  // Copies `view` into the counter labels and the counting indicator.
  void show(const CounterView& view);
  // Shows the counting indicator, leaving the labels as they are.
  void showIndicator();
  // The counters-bar rule for `tabs` open pages: the bar's width, then the strip centred in
  // it. A negative width is refused: the bar and the strip then stay as they were.
  void apply(int tabs);
  // The rule's first part, the bar's width; throws toolkit::RefusedSize for a negative one.
  void fit(int tabs);
  // The rule's second part: the strip centred in the bar, or at its left when it is wider.
  void centreStrip();

 private:
  EstandControls& c_;
};

}  // namespace tallybird::ui
