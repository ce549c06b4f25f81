// SPDX-License-Identifier: MIT
// The layout pass that fits an editor window's controls to its client size.
#include "ui/frm_estand.h"

namespace tallybird::ui {
namespace {

constexpr int kBarTop = 365;          // twips of the client height above the writing area
constexpr int kRulerGap = 60;         // twips between the ruler and the text box
constexpr int kTextLeft = 315;        // twips
constexpr int kRulerLineReach = 380;  // twips the ruler line runs past the ruler
constexpr int kCountRightGap = 360;   // twips
constexpr int kCountBottomGap = 480;  // twips

}  // namespace

void FrmEstand::layoutPass() {
  if (windowState() == toolkit::WindowState::Minimized) return;
  EstandControls& c = controls_;
  const int W = scaleWidth();
  const int H = scaleHeight();
  try {
    c.frmeTexto.setHeight(H - kBarTop);
    c.frmeTexto.setWidth(W);
    c.txtCont.setHeight(c.frmeTexto.height());
    c.txtCont.setWidth(c.frmeTexto.width() - (c.lblRegla.width() + kRulerGap));
    c.txtCont.setLeft(kTextLeft);
    c.lblRegla.setHeight(c.frmeTexto.height());
    c.lnRegla.setY2(c.lblRegla.height() + kRulerLineReach);
    editor_.state.tabCount = static_cast<std::int16_t>(editor_.state.tabLast + 1);
    countersBar_.fit(editor_.state.tabCount);
    helpPanel_.fit();
    countersBar_.centreStrip();
    pageTabs_.place(W);
    toolbar_.place(W);
    c.frmeCount.setLeft(W - (c.frmeCount.width() + kCountRightGap));
    c.frmeCount.setTop(H - (c.frmeCount.height() + kCountBottomGap));
    helpPanel_.place(W);
  } catch (const toolkit::RefusedSize&) {
    // The pass ends at the refused step; the controls after it keep their places.
  }
}

}  // namespace tallybird::ui
