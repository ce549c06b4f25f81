// SPDX-License-Identifier: MIT
#include "ui/page_tabs.h"

#include <string>

#include "editing/tab_colours.h"
#include "ui/command_buttons.h"
#include "ui/design.h"

namespace tallybird::ui {
namespace {

using toolkit::BackStyle;

// Builds the tab strip once, in the constructor: first the frame, then the menu button and the
// tabs as its children, with their addresses stored in the shared EstandControls. Slots run from
// right to left, slot 0 beside the menu button and each further slot one pitch further left. The
// constructor leaves the strip at a provisional left, so place has to be called with the client
// width to bring it to the right edge.
constexpr int kStripWidth = 3735;    // twips
constexpr int kStripHeight = 375;    // twips
// Less than kTabSize by 15 twips, so neighbours overlap by that much and the stacking order
// decides whose edge shows.
constexpr int kTabPitch = 360;       // twips between the lefts of neighbouring tabs
// With nine slots the last one lands at 2880 - 360 * 8 = 0, the left edge of the strip.
constexpr int kFirstTabLeft = 2880;  // twips
constexpr int kTabSize = 375;        // twips
constexpr toolkit::Rgb kFirstTabBack{250, 250, 250};
constexpr toolkit::Rgb kMenuButtonBack{128, 128, 128};

}  // namespace

PageTabs::PageTabs(EstandControls& controls, const Command& menu) : c_(controls) {
  c_.frmeTabs.setBounds(11880, 0, kStripWidth, kStripHeight);
  c_.frmeTabs.setBackColor(kWindowBack);

  toolkit::Label& menuButton = *(c_.lblButton[menu.button] = new toolkit::Label(
                                     &c_.frmeTabs, "lblButton" + QString::number(menu.button)));
  const ButtonLook& look = menu.look;
  applyDesigns({{menuButton,
                 {3255,
                  0,
                  495,
                  kStripHeight,
                  kMenuButtonBack,
                  {255, 255, 255},
                  {look.family, look.points, look.weight},
                  Qt::AlignCenter,
                  BackStyle::Transparent},
                 look.caption}});
  setCommandTip(menuButton, menu.tip);

  const toolkit::Rgb tabText = systemColour(QPalette::ButtonText);
  for (int k = 0; k < kPageSlots; ++k) {
    toolkit::Label& tab =
        *(c_.lblTab[k] = new toolkit::Label(&c_.frmeTabs, "lblTab" + QString::number(k)));
    // Slot 0 gets "9" and slot 8 gets "1", so the captions rise from left to right.
    const std::u16string caption(1, static_cast<char16_t>(u'9' - k));
    applyDesigns({{tab,
                   {kFirstTabLeft - kTabPitch * k,
                    0,
                    kTabSize,
                    kTabSize,
                    k == 0 ? kFirstTabBack : editing::kTabBack,
                    tabText,
                    {},
                    Qt::AlignCenter,
                    BackStyle::Opaque},
                   caption}});
    tab.setVisible(k == 0);
  }

  // The menu button on top, then each tab above the one on its left.
  for (int k = kLastSlot; k >= 0; --k) c_.lblTab[k]->raise();
  // Comes last because raise puts a widget above all its siblings.
  menuButton.raise();
}

void PageTabs::place(int clientWidth) { c_.frmeTabs.setLeft(clientWidth - c_.frmeTabs.width()); }

}  // namespace tallybird::ui
