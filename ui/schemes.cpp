// SPDX-License-Identifier: MIT
#include "ui/schemes.h"

#include "core/global.h"

namespace tallybird::ui {

// One painter does all the colouring, and the two entry points below only choose its scheme from
// the shared flag.
void paintScheme(const SchemeTargets& targets, const Scheme& scheme) {
  targets.txtCont.setBackColor(scheme.textBack);
  targets.txtCont.setForeColor(scheme.textFore);
  targets.currentTab.setForeColor(scheme.tabFore);
  targets.lblRegla.setBackColor(scheme.rulerBack);
  targets.lblRegla.setForeColor(scheme.rulerFore);
  targets.lnRegla.setBorderColor(scheme.rulerLine);
  // Read back from the text box, so its back colour must be set before this.
  targets.frmeTexto.setBackColor(targets.txtCont.backColor());
  targets.currentTab.setBackColor(targets.txtCont.backColor());
  targets.txtCont.setScrollBarColours(scheme.scrollBars);
  targets.txtHelp.setScrollBarColours(scheme.scrollBars);
}

void eBlackWhite(const SchemeTargets& targets) {
  paintScheme(targets, mdlGlobal::darkMode ? kDarkScheme : kLightScheme);
}

void eChangeColor(const SchemeTargets& targets) {
  paintScheme(targets, mdlGlobal::darkMode ? kLightScheme : kDarkScheme);
  // Flipped last, since the choice above needs the old value: false paints dark, then becomes
  // true.
  mdlGlobal::darkMode = !mdlGlobal::darkMode;
}

}  // namespace tallybird::ui
