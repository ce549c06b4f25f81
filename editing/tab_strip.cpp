// SPDX-License-Identifier: MIT
#include "editing/tab_strip.h"

#include "editing/page_ops.h"
#include "editing/tab_colours.h"

namespace tallybird::editing {

void onTabMouseDown(Editor& editor, int k, int button) {
  toolkit::Label& tab = *editor.controls.lblTab[k];
  if (button == toolkit::kLeftButton) {
    if (tab.backColor() == editor.controls.txtCont.backColor()) {
      tab.setBackColor(mdlGlobal::darkMode ? kPressedCurrentDark : kPressedCurrentLight);
      // tabPress tells onTabMouseUp which colour to restore: 1 the text box's, 2 kTabBack.
      editor.state.tabPress = 1;
    } else if (tab.backColor() == kTabBack) {
      tab.setBackColor(kPressedOther);
      editor.state.tabPress = 2;
    }
  } else if (button == toolkit::kRightButton) {
    // Sets no tabPress, so the release leaves the red in place; recolourTabs removes it, through
    // onTabClick or onTabClickCancelled.
    tab.setBackColor(kPressedRight);
  }
  // Kept for onTabClick and onTabDblClick, which are given no button.
  editor.state.mouseButton = static_cast<std::int16_t>(button);
}

void onTabMouseUp(Editor& editor, int k) {
  toolkit::Label& tab = *editor.controls.lblTab[k];
  if (editor.state.tabPress == 1 || tab.backColor() == kPressedCurrentLight) {
    tab.setBackColor(editor.controls.txtCont.backColor());
  } else if (editor.state.tabPress == 2 || tab.backColor() == kPressedOther) {
    tab.setBackColor(kTabBack);
  }
  editor.state.tabPress = 0;
}

void onTabClickCancelled(Editor& editor) { recolourTabs(editor); }

void onTabClick(Editor& editor, int k) {
  // Must precede eDeleteTab, which deletes the current page, whichever tab was clicked.
  editor.state.tabCurrent = static_cast<std::int16_t>(k);
  if (editor.state.mouseButton == toolkit::kRightButton) eDeleteTab(editor);
  eChangeTab(editor, kCaretAtEnd);
}

void onTabDblClick(Editor& editor, int k) {
  if (editor.state.mouseButton != toolkit::kLeftButton) return;
  // eNewTab inserts beside the current page, so the clicked tab has to become current first.
  editor.state.tabCurrent = static_cast<std::int16_t>(k);
  eNewTab(editor);
}

}  // namespace tallybird::editing
