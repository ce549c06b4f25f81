// SPDX-License-Identifier: MIT
#include "ui/help_panel.h"

#include "toolkit/texts.h"
#include "ui/command_buttons.h"
#include "ui/design.h"
#include "ui/texts.h"

namespace tallybird::ui {
namespace {

using toolkit::BackStyle;

constexpr toolkit::Rgb kHelpFore{250, 250, 250};
constexpr toolkit::Rgb kAboutPressed{40, 40, 40};
constexpr toolkit::Rgb kAboutReleased{60, 60, 60};
constexpr FontDesign kHelpFont{.points = 14.25};
constexpr std::u16string_view kCloseCaption = u"x";

constexpr int kBelowPage = 120;       // twips between the panel's bottom and the page's
constexpr int kInset = 240;           // twips, both sides of the title, the text and the button
constexpr int kSpacing = 360;         // twips between the title, the text and the button
constexpr int kAboutBottomGap = 120;  // twips
constexpr int kRightGap = 60;         // twips between the panel and the window's edge

}  // namespace

HelpPanel::HelpPanel(EstandControls& controls, FrmEstand& window, Commands commands)
    : c_(controls), menu_(command(commands, CommandId::Menu)) {
  c_.frmeHelp.setBounds(10260, 420, 5295, 6255);
  c_.frmeHelp.setBackColor(kWindowBack);
  c_.frmeHelp.hide();

  c_.txtHelp.setBounds(120, 480, 5055, 5175);
  designTextBox(c_.txtHelp, kWindowBack, kHelpFore);
  c_.txtHelp.setCentered(true);

  c_.lnDiv.setPoints(0, 360, 5280, 360);
  c_.lnDiv.setBorderColor({120, 120, 120});

  const Command& about = command(commands, CommandId::About);
  // left, top, width, height, back, fore, font, alignment, back style
  applyDesigns({
      {c_.lblAbout,
       {120, 5760, 5055, 375, kAboutReleased, kHelpFore, kHelpFont, Qt::AlignCenter,
        BackStyle::Opaque},
       toolkit::tr(about.item).toStdU16String()},
      {c_.lblTitle,
       {0,
        0,
        5295,
        375,
        {224, 224, 224},
        kHelpFore,
        kHelpFont,
        Qt::AlignCenter,
        BackStyle::Transparent},
       u"INSTRUCCIONES DE USO"},
  });

  c_.txtHelp.setAccessibleName(c_.lblTitle.text());  // screen readers name the box by its title
  stackTopFirst({&c_.txtHelp, &c_.lnDiv, &c_.lblAbout, &c_.lblTitle});
  // The help box is the second focus stop, after the page.
  QWidget::setTabOrder(&c_.txtCont, &c_.txtHelp);

  toolkit::Label& button = c_.lblAbout;
  button.setReaderRole(toolkit::ReaderRole::Button);
  QObject::connect(&button, &toolkit::Label::mouseDown, &c_.form,
                   [&button] { button.setBackColor(kAboutPressed); });
  QObject::connect(&button, &toolkit::Label::mouseUp, &c_.form,
                   [&button] { button.setBackColor(kAboutReleased); });
  QObject::connect(&button, &toolkit::Label::clicked, &c_.form,
                   [&window, &about, this] { about.run(window, c_.txtCont); });
}

void HelpPanel::open() {
  c_.frmeHelp.show();
  showMenuButton(kCloseCaption, texts::kCloseTip);
}

void HelpPanel::close() {
  c_.frmeHelp.hide();
  showMenuButton(menu_.look.caption, menu_.tip);
}

void HelpPanel::showMenuButton(std::u16string_view caption, const char* tip) {
  toolkit::Label& menuButton = *c_.lblButton[menu_.button];
  menuButton.setCaption(caption);
  setCommandTip(menuButton, tip);
}

void HelpPanel::fit() {
  c_.frmeHelp.setHeight(c_.txtCont.height() - kBelowPage);
  c_.lblTitle.setWidth(c_.frmeHelp.width() - kInset);
  c_.lnDiv.setX2(c_.frmeHelp.width());
  c_.txtHelp.setWidth(c_.frmeHelp.width() - kInset);
  c_.txtHelp.setHeight(c_.frmeHelp.height() -
                       (c_.lblAbout.height() + c_.lblTitle.height() + kSpacing));
  c_.lblAbout.setWidth(c_.lblTitle.width());
}

void HelpPanel::place(int clientWidth) {
  c_.frmeHelp.setLeft(clientWidth - (c_.frmeHelp.width() + kRightGap));
  c_.lblAbout.setTop(c_.frmeHelp.height() - (c_.lblAbout.height() + kAboutBottomGap));
}

}  // namespace tallybird::ui
