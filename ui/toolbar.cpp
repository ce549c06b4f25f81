// The commands of an editor window: the seven buttons, the about button, the popup menu and
// the help panel they open and close.
#include <QCursor>
#include <exception>

#include "files/print.h"
#include "ui/about_box.h"
#include "ui/command_buttons.h"
#include "ui/frm_estand.h"
#include "ui/program_end.h"
#include "ui/version_info.h"

namespace tallybird::ui {
namespace {

using toolkit::BackStyle;
using toolkit::kLeftButton;
using toolkit::kRightButton;

constexpr toolkit::Rgb kAboutPressed{40, 40, 40};
constexpr toolkit::Rgb kAboutReleased{60, 60, 60};
constexpr std::u16string_view kCloseCaption = u"x";

}  // namespace

void FrmEstand::connectCommands() {
  EstandControls& c = controls_;
  for (int index = 0; index < kButtonCount; ++index) {
    toolkit::Label* button = c.lblButton[index];
    button->setReaderRole(toolkit::ReaderRole::Button);
    connect(button, &toolkit::Label::mouseDown, this,
            [this, index](int mouse) { onButtonDown(index, mouse); });
    connect(button, &toolkit::Label::mouseUp, this, [this, index] { onButtonUp(index); });
    connect(button, &toolkit::Label::clicked, this, [this, index] { onButtonClick(index); });
    connect(button, &toolkit::Label::clickCancelled, this,
            [this, index] { onButtonCancelled(index); });
  }
  c.lblAbout.setReaderRole(toolkit::ReaderRole::Button);
  connect(&c.lblAbout, &toolkit::Label::mouseDown, this,
          [&c] { c.lblAbout.setBackColor(kAboutPressed); });
  connect(&c.lblAbout, &toolkit::Label::mouseUp, this,
          [&c] { c.lblAbout.setBackColor(kAboutReleased); });
  connect(&c.lblAbout, &toolkit::Label::clicked, this, &FrmEstand::eAbout);
  connect(c.mnuExit, &QAction::triggered, this, [] { endProgram(); });
  connect(c.mnuAbout, &QAction::triggered, this, &FrmEstand::eAbout);
}

void FrmEstand::onButtonDown(int index, int button) {
  controls_.lblButton[index]->setBackStyle(BackStyle::Opaque);
  EditorState& state = editor_.state;
  if (index == kSaveButton) {
    autoSaveBeforePress_ = state.autoSave;
    if (button == kRightButton) state.autoSave = true;
    if (button == kLeftButton) state.autoSave = false;
  }
  state.mouseButton = static_cast<std::int16_t>(button);
}

void FrmEstand::onButtonUp(int index) {
  if (index == kSaveButton && editor_.state.autoSave) return;
  controls_.lblButton[index]->setBackStyle(BackStyle::Transparent);
}

void FrmEstand::onButtonCancelled(int index) {
  if (index != kSaveButton) return;
  editor_.state.autoSave = autoSaveBeforePress_;
  controls_.lblButton[index]->setBackStyle(autoSaveBeforePress_ ? BackStyle::Opaque
                                                                : BackStyle::Transparent);
}

void FrmEstand::onButtonClick(int index) {
  // One guard over the whole handler: a command that fails ends it, the toolbar stays open.
  try {
    if (!runCommand(index)) return;
  } catch (const std::exception&) {
    return;
  }
  if (index != kMenuButton) controls_.frmeTools.hide();
}

bool FrmEstand::runCommand(int index) {
  switch (index) {
    case kNewWindowButton:
      eNewWindow();
      break;
    case kClearButton:
      controls_.txtCont.setText(u"");
      break;
    case kSaveButton:
      // A right click has just armed auto-save: the next recount saves, not this click.
      if (!editor_.state.autoSave) return savePage() != files::SaveResult::Failed;
      break;
    case kHelpButton:
      openHelp();
      break;
    case kColourButton:
      eChangeColor();
      break;
    case kMenuButton:
      onMenuButton();
      break;
    case kPrintButton:
      files::confirmAndPrint(this, controls_.txtCont.text());
      break;
    default:
      break;
  }
  return true;
}

void FrmEstand::onMenuButton() {
  if (controls_.lblButton[kMenuButton]->caption() == kCloseCaption) {
    closeHelp();
    return;
  }
  switch (editor_.state.mouseButton) {
    case kLeftButton:
      controls_.frmeTools.setVisible(controls_.frmeTools.isHidden());
      break;
    case kRightButton:
      controls_.mnuMain.popup(QCursor::pos());
      break;
    default:
      break;
  }
}

void FrmEstand::openHelp() {
  controls_.frmeHelp.show();
  toolkit::Label& menuButton = *controls_.lblButton[kMenuButton];
  menuButton.setCaption(kCloseCaption);
  setCommandTip(menuButton, u" Cerrar ");
}

void FrmEstand::closeHelp() {
  controls_.frmeHelp.hide();
  toolkit::Label& menuButton = *controls_.lblButton[kMenuButton];
  menuButton.setCaption(u"TB");
  setCommandTip(menuButton, u" Menú ");
}

void FrmEstand::eAbout() {
  showAboutBox(this, {QString::fromUtf8(kApplicationTitle), aboutText(), windowIcon()});
}

}  // namespace tallybird::ui
