// SPDX-License-Identifier: MIT
// The commands of an editor window, one row each, and the keys that reach them from the page
// and the help text.
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <algorithm>
#include <array>

#include "files/print.h"
#include "toolkit/fonts.h"
#include "toolkit/key_codes.h"
#include "ui/command_icon_art.h"
#include "ui/frm_estand.h"
#include "ui/program_end.h"
#include "ui/texts.h"

namespace tallybird::ui {

Commands FrmEstand::commands() {
  using toolkit::kBold;
  using toolkit::kRegular;
  using toolkit::TextBox;
  // Rows in CommandId order. A button's look: its slot on the toolbar, its caption, family,
  // size (pt) and weight.
  static constexpr std::array<Command, kCommandCount> kCommands{{
      {.id = CommandId::NewWindow,
       .button = kNewWindowButton,
       .look = {0, u"2", "Webdings", 20.25, kRegular},
       .tip = texts::kNewWindowTip,
       .icon = CommandIcon{"window-new", drawNewWindow},
       .keys = {ctrlLetter('N')},
       .run = [](FrmEstand& w, TextBox&) { return w.eNewWindow(), true; }},
      {.id = CommandId::Clear,
       .button = kClearButton,
       .look = {1, u"\u00A5", "Webdings", 21.75, kBold},
       .tip = texts::kClearTip,
       .icon = CommandIcon{"edit-clear", drawClear},
       .keys = {ctrlLetter('L')},
       .run = [](FrmEstand& w, TextBox&) { return w.controls().txtCont.setText(u""), true; }},
      {.id = CommandId::Save,
       .button = kSaveButton,
       .look = {2, u"<", "Wingdings", 23.25, kBold},
       .tip = texts::kSaveTip,
       .icon = CommandIcon{"document-save", drawSave},
       .keys = {ctrlLetter('G')},
       .run = [](FrmEstand& w, TextBox&) { return w.savePage() != files::SaveResult::Failed; }},
      {.id = CommandId::Help,
       .button = kHelpButton,
       .look = {5, u"?", "Segoe UI", 18, kBold},
       .tip = texts::kHelpTip,
       .keys = {pageKey(toolkit::kVkF1)},
       .run = [](FrmEstand& w, TextBox&) { return w.helpPanel().open(), true; }},
      {.id = CommandId::Colour,
       .button = kColourButton,
       .look = {4, u"N", "Webdings", 24.75, kRegular},
       .tip = texts::kColourTip,
       .icon = CommandIcon{"color-management", drawInvert},
       .keys = {ctrlLetter('R')},
       .run = [](FrmEstand& w, TextBox&) { return w.eChangeColor(), true; }},
      {.id = CommandId::Menu,
       .button = kMenuButton,
       .look = {-1, u"TB", "Segoe UI", 12, kRegular},
       .tip = texts::kMenuTip,
       // Closes the help panel if open; else the left button toggles the toolbar and the right
       // one shows the popup menu.
       .run =
           [](FrmEstand& w, TextBox&) {
             if (w.helpPanel().isOpen()) {
               w.helpPanel().close();
             } else if (w.editor().state.mouseButton == toolkit::kLeftButton) {
               w.toolbar().toggle();
             } else if (w.editor().state.mouseButton == toolkit::kRightButton) {
               w.toolbar().popUp(QCursor::pos());
             }
             return true;
           }},
      {.id = CommandId::Print,
       .button = kPrintButton,
       .look = {3, u"\u00CA", "Webdings", 24.75, kRegular},
       .tip = texts::kPrintTip,
       .icon = CommandIcon{"document-print", drawPrint},
       .keys = {ctrlLetter('P')},
       .run =
           [](FrmEstand& w, TextBox&) {
             return files::confirmAndPrint(&w, w.controls().txtCont.text()), true;
           }},
      {.id = CommandId::ToolbarByKeyboard,
       .keys = {windowKey(Qt::Key_F10)},
       .run = [](FrmEstand& w, TextBox&) { return w.keyboardMode().enter(), true; }},
      {.id = CommandId::PopUpMenu,
       .keys = {windowKey(Qt::Key_F10, Qt::ShiftModifier), windowKey(Qt::Key_Menu)},
       .run =
           [](FrmEstand& w, TextBox& from) {
             return w.toolbar().popUp(from.viewport()->mapToGlobal(from.cursorRect().bottomLeft())),
                    true;
           }},
      {.id = CommandId::CloseHelp,
       .keys = {windowKey(Qt::Key_Escape)},
       .run =
           [](FrmEstand& w, TextBox&) {
             if (!w.helpPanel().isOpen()) return false;
             w.helpPanel().close();
             return true;
           }},
      {.id = CommandId::Exit,
       .item = texts::kExitItem,
       .itemName = "mnuExit",
       .run = [](FrmEstand&, TextBox&) { return endProgram(), true; }},
      {.id = CommandId::About,
       .item = texts::kAboutItem,
       .itemName = "mnuAbout",
       .run = [](FrmEstand& w, TextBox&) { return w.eAbout(), true; }},
      {.id = CommandId::Statistics,
       .keys = {windowKey(kStatsKey)},
       .run = [](FrmEstand& w, TextBox&) { return w.toggleStats(), true; }},
  }};
  static_assert(std::ranges::all_of(kCommands,
                                    [](const Command& c) {
                                      return &c - kCommands.data() == static_cast<int>(c.id);
                                    }),
                "kCommands needs its rows in CommandId order");
  return kCommands;
}

bool FrmEstand::runKey(const Shortcut& key, toolkit::TextBox& from) {
  const Command* command = keyCommand(commands(), key);
  // An unknown key gives null and so false, without a call. Each row sets `run`, so only the row
  // itself needs the test.
  return command != nullptr && command->run(*this, from);
}

void FrmEstand::connectKeys() {
  // eventFilter casts the watched object to a TextBox unchecked, so this filter may be installed
  // on text boxes only.
  controls_.txtCont.installEventFilter(this);
  controls_.txtHelp.installEventFilter(this);
}

// The window's own keys reach their commands from either text box; a key whose command had
// nothing to do goes on to the box.
bool FrmEstand::eventFilter(QObject* watched, QEvent* event) {
  auto& box = static_cast<toolkit::TextBox&>(*watched);
  // The menu key, asked of the box as a context menu after its key press on X11: the window's
  // popup menu, which that key press has opened already. The right button keeps the box's
  // editing menu.
  if (event->type() == QEvent::ContextMenu &&
      static_cast<const QContextMenuEvent&>(*event).reason() == QContextMenuEvent::Keyboard) {
    if (!controls_.mnuMain.isVisible()) runKey(windowKey(Qt::Key_Menu), box);
    return true;
  }
  if (event->type() != QEvent::KeyPress) return Form::eventFilter(watched, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
  return runKey(windowKey(Qt::Key(key.key()), held), box);
}

}  // namespace tallybird::ui
