// Showing the window's CounterView in the counters bar.
#include "ui/frm_estand.h"

namespace tallybird::ui {

void FrmEstand::showCounters() {
  const CounterView& view = editor_.view;
  const toolkit::Rgb colour{view.counterColour.r, view.counterColour.g, view.counterColour.b};
  for (int k = 0; k < kCountKinds; ++k) {
    toolkit::Label& count = *controls_.lblCont[k];
    toolkit::Label& sign = *controls_.lblSign[k];
    count.setCaption(view.contCaption[k]);
    count.setToolTipText(view.contToolTip[k]);
    count.setForeColor(colour);
    sign.setCaption(view.signCaption[k]);
    sign.setToolTipText(view.signToolTip[k]);
    sign.setForeColor(colour);
  }
  controls_.frmeCount.setVisible(view.countingVisible);
}

}  // namespace tallybird::ui
