// SPDX-License-Identifier: MIT
#include "ui/estand_controls.h"

#include <string>

#include "toolkit/accessibility.h"
#include "ui/design.h"

namespace tallybird::ui {
namespace {

using toolkit::BackStyle;

constexpr toolkit::Rgb kIndicatorBack{64, 64, 64};

// One line number per line of text: the ten digits each followed by a blank, four times.
std::u16string rulerCaption() {
  std::u16string caption;
  for (int round = 0; round < 4; ++round) {
    for (char16_t digit : std::u16string_view(u"1234567890")) {
      caption.push_back(digit);
      caption.push_back(u' ');
    }
  }
  return caption;
}

}  // namespace

EstandControls::EstandControls(toolkit::Form& window) : form(window) {
  designTopLevel();
  designWritingArea();
}

void EstandControls::designTopLevel() {
  tmrCont.setObjectName("tmrCont");
  tmrCont.start();  // its interval is the recount's, set when editing connects to it

  frmeTexto.setBounds(0, 360, kClientWidthAtCreation, 6975);
  frmeTexto.setBackColor({224, 224, 224});

  stackTopFirst({&frmeTools, &frmeHelp, &frmeTexto, &frmeTCont, &frmeTabs});
  // Screen readers read the window as the eye does: the toolbar over the bar, the counters,
  // the tabs, the page, then the help beside it.
  toolkit::setReadingOrder(form, {&frmeTools, &frmeTCont, &frmeTabs, &frmeTexto, &frmeHelp});
}

void EstandControls::designWritingArea() {
  frmeCount.setBounds(13560, 6480, 1695, 375);
  frmeCount.setBackColor(kIndicatorBack);
  frmeCount.setDrawn(false);  // drawn only while a page is counted

  txtCont.setBounds(300, 0, 15315, 6375);
  designTextBox(txtCont, {250, 250, 250}, {0, 0, 0});

  lnRegla.setPoints(240, 0, 240, 7080);
  lnRegla.setBorderColor({128, 128, 128});

  const std::u16string ruler = rulerCaption();
  // left, top, width, height, back, fore, font, alignment, back style
  applyDesigns({
      {lblContar,
       {0,
        0,
        1695,
        375,
        kIndicatorBack,
        {255, 255, 255},
        {},
        Qt::AlignCenter,
        BackStyle::Transparent},
       u"CONTANDO..."},
      {lblRegla,
       {0,
        0,
        255,
        6975,
        systemColour(QPalette::Button),
        {128, 128, 128},
        {},
        Qt::AlignRight | Qt::AlignTop,
        BackStyle::Opaque},
       ruler},
  });
  lblContar.keepCaptionLaidOut();                     // drawn again at every change of a long page
  lblRegla.setWordWrap(true);                         // the narrow ruler breaks after every digit
  lblRegla.setReaderRole(toolkit::ReaderRole::None);  // forty digits that say nothing to a reader

  stackTopFirst({&frmeCount, &txtCont, &lnRegla, &lblRegla});
}

}  // namespace tallybird::ui
