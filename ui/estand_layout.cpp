// The layout pass that fits an editor window's controls to its client size, and the
// counters-bar rule it shares with the page operations.
#include <cmath>

#include "ui/frm_estand.h"

namespace tallybird::ui {
namespace {

constexpr int kBarTop = 365;           // twips of the client height above the writing area
constexpr int kRulerGap = 60;          // twips between the ruler and the text box
constexpr int kTextLeft = 315;         // twips
constexpr int kRulerLineReach = 380;   // twips the ruler line runs past the ruler
constexpr int kHelpBelowText = 120;    // twips
constexpr int kHelpInset = 240;        // twips, both sides of the help's title, box and button
constexpr int kHelpSpacing = 360;      // twips between the help's title, box and button
constexpr int kAboutBottomGap = 120;   // twips
constexpr int kRightGap = 60;          // twips between the toolbar or help panel and the edge
constexpr int kCountRightGap = 360;    // twips
constexpr int kCountBottomGap = 480;   // twips
constexpr int kTabWidth = 375;         // twips
constexpr int kTabOverlap = 15;        // twips
constexpr int kMenuButtonWidth = 495;  // twips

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
    fitCountersBar();
    c.frmeHelp.setHeight(c.txtCont.height() - kHelpBelowText);
    c.lblTitle.setWidth(c.frmeHelp.width() - kHelpInset);
    c.lnDiv.setX2(c.frmeHelp.width());
    c.txtHelp.setWidth(c.frmeHelp.width() - kHelpInset);
    c.txtHelp.setHeight(c.frmeHelp.height() -
                        (c.lblAbout.height() + c.lblTitle.height() + kHelpSpacing));
    c.lblAbout.setWidth(c.lblTitle.width());
    centreCountersStrip();
    c.frmeTabs.setLeft(W - c.frmeTabs.width());
    c.frmeTools.setLeft(W - (c.frmeTools.width() + kRightGap));
    c.frmeCount.setLeft(W - (c.frmeCount.width() + kCountRightGap));
    c.frmeCount.setTop(H - (c.frmeCount.height() + kCountBottomGap));
    c.frmeHelp.setLeft(W - (c.frmeHelp.width() + kRightGap));
    c.lblAbout.setTop(c.frmeHelp.height() - (c.lblAbout.height() + kAboutBottomGap));
  } catch (const toolkit::RefusedSize&) {
    // The pass ends at the refused step; the controls after it keep their places.
  }
}

void FrmEstand::fitCountersBar() {
  const int tabs = editor_.state.tabCount;
  // The bar ends where the leftmost visible tab begins.
  controls_.frmeTCont.setWidth(scaleWidth() -
                               (tabs * kTabWidth + (kMenuButtonWidth - tabs * kTabOverlap)));
}

void FrmEstand::centreCountersStrip() {
  const double left = controls_.frmeTCont.width() / 2.0 - controls_.frmeSCont.width() / 2.0;
  controls_.frmeSCont.setLeft(left < 0 ? 0 : static_cast<int>(std::lrint(left)));
}

void FrmEstand::applyCountersBar() {
  try {
    fitCountersBar();
    centreCountersStrip();
  } catch (const toolkit::RefusedSize&) {
    // Too narrow for this many tabs: the bar and the strip stay until the next layout pass.
  }
}

}  // namespace tallybird::ui
