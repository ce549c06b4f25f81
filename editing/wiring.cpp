// SPDX-License-Identifier: MIT
#include "editing/wiring.h"

#include "core/page_split.h"
#include "editing/drop.h"
#include "editing/keys.h"
#include "editing/page_ops.h"
#include "editing/recount.h"
#include "editing/tab_strip.h"
#include "editing/text_change.h"

namespace tallybird::editing {

// Hooks the controls' signals and handlers to the editing functions, so later input reaches the
// page state through callbacks. The lambdas hold `editor` by reference, so it must outlive the
// controls. A second call would connect the signals twice and run their handlers twice per event.
void connectEditing(Editor& editor) {
  toolkit::TextBox& box = editor.controls.txtCont;
  QObject::connect(&box, &toolkit::TextBox::changed, &box, [&editor] { onTextChange(editor); });
  box.setKeyDownHandler([&editor](int& key, int shift) { onKeyDown(editor, key, shift); });
  box.setKeyPressHandler([&editor](int& ch) { onKeyPress(editor, ch); });
  // Of the widget's own shortcuts, only copy and paste have a Ctrl command of the same effect.
  box.setCtrlKeysToHandlers({QKeySequence::Copy, QKeySequence::Paste});
  // A paste longer than kPageLimit goes to setPageText, which spreads it over pages before the
  // text box takes any of it. A shorter one arrives through `changed` instead.
  box.setOverlongPasteHandler(
      {.longest = kPageLimit, .kept = kPlaceableLength},
      [&editor](std::u16string text) { setPageText(editor, std::move(text)); });
  box.setDropHandler([&editor](const QStringList& paths) { dropOnPage(editor, paths); });

  for (int k = 0; k < kPageSlots; ++k) {
    toolkit::Label* tab = editor.controls.lblTab[k];
    tab->setReaderRole(toolkit::ReaderRole::PageTab);
    // `k` is captured by value, since the loop variable is gone by the time a tab is pressed.
    QObject::connect(tab, &toolkit::Label::mouseDown, tab,
                     [&editor, k](int button) { onTabMouseDown(editor, k, button); });
    QObject::connect(tab, &toolkit::Label::mouseUp, tab, [&editor, k] { onTabMouseUp(editor, k); });
    QObject::connect(tab, &toolkit::Label::clicked, tab, [&editor, k] { onTabClick(editor, k); });
    QObject::connect(tab, &toolkit::Label::clickCancelled, tab,
                     [&editor] { onTabClickCancelled(editor); });
    QObject::connect(tab, &toolkit::Label::doubleClicked, tab,
                     [&editor, k] { onTabDblClick(editor, k); });
  }

  namePages(editor);

  QTimer& timer = editor.controls.tmrCont;
  // Sets the interval without starting the timer. handleChange starts it, and each further change
  // restarts the wait, so steady typing postpones the tick.
  timer.setInterval(kRecountMs);
  QObject::connect(&timer, &QTimer::timeout, &timer, [&editor] { onTick(editor); });
}

}  // namespace tallybird::editing
