// SPDX-License-Identifier: MIT
#include "ui/toolbar.h"

#include <QAction>
#include <algorithm>
#include <exception>

#include "toolkit/convert.h"
#include "toolkit/texts.h"
#include "ui/command_buttons.h"
#include "ui/design.h"

namespace tallybird::ui {
namespace {

using toolkit::BackStyle;
using toolkit::kLeftButton;
using toolkit::kRightButton;

// Seen just while a button is drawn pressed: the labels are transparent at rest, and
// BackStyle::Opaque brings this colour out.
constexpr toolkit::Rgb kButtonBack{60, 60, 60};
constexpr toolkit::Rgb kButtonFore{255, 255, 255};
constexpr int kButtonSize = 495;   // twips
// Larger than kButtonSize by 45 twips, which is the gap between two buttons.
constexpr int kButtonPitch = 540;  // twips between the lefts of neighbouring buttons
constexpr int kMargin = 60;        // twips around the buttons
constexpr int kRightGap = 60;      // twips between the toolbar and the window's edge
constexpr int kToolbarTop = 420;   // twips

// The buttons with a place on the toolbar.
int toolbarSlots(Commands commands) {
  // A negative slot means no place on the toolbar. The result is a count, not the highest slot, so
  // the slots have to run from 0 without gaps for the width in designButtons to fit.
  return static_cast<int>(std::ranges::count_if(
      commands, [](const Command& command) { return command.look.slot >= 0; }));
}

}  // namespace

Toolbar::Toolbar(EstandControls& controls, EditorState& state, FrmEstand& window, Commands commands)
    : c_(controls), state_(state), window_(window), commands_(commands) {
  designButtons();
  designMenu();
  for (int index = 0; index < kButtonCount; ++index) {
    // Each entry has to be set by now: designButtons fills those with a slot, and the menu button
    // comes from outside.
    toolkit::Label* button = c_.lblButton[index];
    // The save button stays pressed while auto-save is armed.
    button->setReaderRole(index == kSaveButton ? toolkit::ReaderRole::ToggleButton
                                               : toolkit::ReaderRole::Button);
    // The form is the context of these connections, so they end with the form and not with this
    // object. The handlers use `this`, so the toolbar must live as long as the form can send
    // events.
    QObject::connect(button, &toolkit::Label::mouseDown, &c_.form,
                     [this, index](int mouse) { onButtonDown(index, mouse); });
    QObject::connect(button, &toolkit::Label::mouseUp, &c_.form,
                     [this, index] { onButtonUp(index); });
    QObject::connect(button, &toolkit::Label::clicked, &c_.form,
                     [this, index] { onButtonClick(index); });
    QObject::connect(button, &toolkit::Label::clickCancelled, &c_.form,
                     [this, index] { onButtonCancelled(index); });
  }
}

void Toolbar::designButtons() {
  const int places = toolbarSlots(commands_);
  // With six places this gives 2 * 60 + 5 * 540 + 495 = 3315 twips.
  const int width = 2 * kMargin + (places - 1) * kButtonPitch + kButtonSize;
  c_.frmeTools.setBounds(kClientWidthAtCreation - kRightGap - width, kToolbarTop, width,
                         2 * kMargin + kButtonSize);
  c_.frmeTools.setBackColor(kWindowBack);
  c_.frmeTools.hide();

  for (const Command& command : commands_) {
    const ButtonLook& look = command.look;
    if (look.slot < 0) continue;
    auto& label = *new toolkit::Label(&c_.frmeTools, "lblButton" + QString::number(command.button));
    // Stored under command.button, the index that the event handlers use; the slot decides nothing
    // but the position.
    c_.lblButton[command.button] = &label;
    const int left = kMargin + look.slot * kButtonPitch;
    const FontDesign font{look.family, look.points, look.weight};
    // left, top, width, height, back, fore, font, alignment, back style
    applyDesigns({{label,
                   {left, kMargin, kButtonSize, kButtonSize, kButtonBack, kButtonFore, font,
                    Qt::AlignCenter, BackStyle::Transparent},
                   look.caption}});
    setCommandTip(label, command.tip);
    const QIcon icon = commandIcon(command, toolkit::toQColor(kButtonFore));
    if (!icon.isNull()) showCommandIcon(label, icon);
  }
}

void Toolbar::designMenu() {
  c_.mnuMain.setObjectName("mnuMain");
  c_.mnuMain.setTitle("Menu");
  const auto addItem = [this](CommandId id) {
    const Command& item = command(commands_, id);
    QAction* action = c_.mnuMain.addAction(toolkit::tr(item.item));
    action->setObjectName(item.itemName);
    // The handler keeps a reference to the command, not a copy, so the commands have to outlive
    // the menu.
    QObject::connect(action, &QAction::triggered, &c_.form, [this, &item] { run(item); });
    return action;
  };
  c_.mnuExit = addItem(CommandId::Exit);
  c_.mnuDiv = c_.mnuMain.addSeparator();
  c_.mnuDiv->setObjectName("mnuDiv");
  c_.mnuAbout = addItem(CommandId::About);
}

// isHidden() asks for the panel's own flag; isVisible() would also be false while the window
// itself is not shown.
void Toolbar::toggle() { c_.frmeTools.setVisible(c_.frmeTools.isHidden()); }

void Toolbar::toggleAutoSave() {
  setAutoSave(!state_.autoSave);
  c_.lblButton[kSaveButton]->setBackStyle(state_.autoSave ? BackStyle::Opaque
                                                          : BackStyle::Transparent);
}

void Toolbar::popUp(QPoint place) { c_.mnuMain.popup(place); }

void Toolbar::place(int clientWidth) {
  c_.frmeTools.setLeft(clientWidth - (c_.frmeTools.width() + kRightGap));
}

bool Toolbar::run(const Command& command) { return command.run(window_, c_.txtCont); }

void Toolbar::onButtonDown(int index, int button) {
  c_.lblButton[index]->setBackStyle(BackStyle::Opaque);
  if (index == kSaveButton) {
    // Kept before the press changes anything, for onButtonCancelled. If auto-save is armed, a left
    // press disarms it at once, and releasing away from the button arms it again.
    autoSaveBeforePress_ = state_.autoSave;
    if (button == kRightButton) setAutoSave(true);
    if (button == kLeftButton) setAutoSave(false);
  }
  state_.mouseButton = static_cast<std::int16_t>(button);
}

// Keeps the flag and the checked state together. The back style is left to the callers, because
// during a left press the button looks pressed although auto-save is already off.
void Toolbar::setAutoSave(bool armed) {
  state_.autoSave = armed;
  c_.lblButton[kSaveButton]->setChecked(armed);
}

void Toolbar::onButtonUp(int index) {
  // The press has already set the new state: after a right press the button stays down, after a
  // left press it comes up.
  if (index == kSaveButton && state_.autoSave) return;
  c_.lblButton[index]->setBackStyle(BackStyle::Transparent);
}

void Toolbar::onButtonCancelled(int index) {
  if (index != kSaveButton) return;
  setAutoSave(autoSaveBeforePress_);
  // The look is restored too, since onButtonUp goes by the state during the press, not the one
  // before it.
  c_.lblButton[index]->setBackStyle(autoSaveBeforePress_ ? BackStyle::Opaque
                                                         : BackStyle::Transparent);
}

void Toolbar::onButtonClick(int index) {
  // One guard over the whole handler: a command that fails ends it, the toolbar stays open.
  try {
    // A right click has just armed auto-save: the next recount saves, not this click.
    const bool armedNow = index == kSaveButton && state_.autoSave;
    // When armedNow is true, run is not called, yet the toolbar still closes below. A command that
    // returns false leaves it open.
    if (!armedNow && !run(buttonCommand(commands_, index))) return;
  } catch (const std::exception&) {
    // Stops the exception here, so that it does not pass through Qt's event handling.
    return;
  }
  if (index != kMenuButton) c_.frmeTools.hide();
}

}  // namespace tallybird::ui
