// Design values of the toolbar, the help panel and the popup menu of an editor window.
#include <string>

#include "toolkit/convert.h"
#include "toolkit/fonts.h"
#include "ui/command_buttons.h"
#include "ui/design.h"
#include "ui/estand_controls.h"
#include "ui/help_text.h"

namespace tallybird::ui {
namespace {

using toolkit::designFont;

constexpr toolkit::Rgb kButtonBack{60, 60, 60};
constexpr toolkit::Rgb kButtonFore{255, 255, 255};
constexpr toolkit::Rgb kHelpFore{250, 250, 250};
constexpr int kToolButtonSize = 495;  // twips
constexpr int kToolButtonTop = 60;    // twips

struct ToolButton {
  int index;
  int left;          // twips
  char16_t caption;  // a character of the button's font; symbol captions are shown as icons
  const char* family;
  double points;  // pt
  int weight;
  std::u16string_view tip;
};

// Topmost first.
constexpr std::array<ToolButton, 6> kToolButtons{{
    {kPrintButton, 1680, char16_t{202}, "Webdings", 24.75, toolkit::kRegular,
     u" Imprimir página (Ctrl + P) "},
    {kHelpButton, 2760, u'?', "Segoe UI", 18, toolkit::kBold, u" Ayuda (F1) "},
    {kColourButton, 2220, u'N', "Webdings", 24.75, toolkit::kRegular,
     u" Invertir color (Ctrl + R) "},
    {kNewWindowButton, 60, u'2', "Webdings", 20.25, toolkit::kRegular,
     u" Nueva ventana (Ctrl + N) "},
    {kClearButton, 600, char16_t{165}, "Webdings", 21.75, toolkit::kBold,
     u" Limpiar página (Ctrl + L) "},
    {kSaveButton, 1140, u'<', "Wingdings", 23.25, toolkit::kBold, u" Guardar texto (Ctrl + G) "},
}};

}  // namespace

void EstandControls::designToolbar() {
  for (const ToolButton& button : kToolButtons) {
    auto& label = *new toolkit::Label(&frmeTools, "lblButton" + QString::number(button.index));
    lblButton[button.index] = &label;
    const std::u16string caption(1, button.caption);
    applyDesign(label,
                {.left = button.left,
                 .top = kToolButtonTop,
                 .width = kToolButtonSize,
                 .height = kToolButtonSize,
                 .back = kButtonBack,
                 .fore = kButtonFore,
                 .font = designFont(button.family, button.points, button.weight),
                 .align = Qt::AlignCenter,
                 .style = toolkit::BackStyle::Transparent},
                caption);
    setCommandTip(label, button.tip);
    const QIcon icon = commandIcon(button.index, toolkit::toQColor(kButtonFore));
    if (!icon.isNull()) showCommandIcon(label, icon);
  }
  for (auto it = kToolButtons.rbegin(); it != kToolButtons.rend(); ++it) {
    lblButton[it->index]->raise();
  }
}

void EstandControls::designHelpPanel() {
  txtHelp.setBounds(120, 480, 5055, 5175);
  designTextBox(txtHelp, kWindowBack, kHelpFore);
  txtHelp.setCentered(true);
  txtHelp.setText(storedHelpText());

  lnDiv.setPoints(0, 360, 5280, 360);
  lnDiv.setBorderColor({120, 120, 120});

  applyDesign(lblAbout,
              {.left = 120,
               .top = 5760,
               .width = 5055,
               .height = 375,
               .back = kButtonBack,
               .fore = kHelpFore,
               .font = designFont("Segoe UI", 14.25),
               .align = Qt::AlignCenter,
               .style = toolkit::BackStyle::Opaque},
              u"Acerca del programa");
  applyDesign(lblTitle,
              {.left = 0,
               .top = 0,
               .width = 5295,
               .height = 375,
               .back = {224, 224, 224},
               .fore = kHelpFore,
               .font = designFont("Segoe UI", 14.25),
               .align = Qt::AlignCenter,
               .style = toolkit::BackStyle::Transparent},
              u"INSTRUCCIONES DE USO");

  txtHelp.setAccessibleName(lblTitle.text());  // screen readers name the box by its title
  stackTopFirst({&txtHelp, &lnDiv, &lblAbout, &lblTitle});
  // The help box is the second focus stop, after the page.
  QWidget::setTabOrder(&txtCont, &txtHelp);
}

void EstandControls::designMenu() {
  mnuMain.setObjectName("mnuMain");
  mnuMain.setTitle("Menu");
  mnuExit = mnuMain.addAction("Cerrar todo");
  mnuExit->setObjectName("mnuExit");
  mnuDiv = mnuMain.addSeparator();
  mnuDiv->setObjectName("mnuDiv");
  mnuAbout = mnuMain.addAction("Acerca del programa");
  mnuAbout->setObjectName("mnuAbout");
}

}  // namespace tallybird::ui
