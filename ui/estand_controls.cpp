#include "ui/estand_controls.h"

#include <string>

#include "editing/tab_colours.h"
#include "toolkit/fonts.h"
#include "ui/command_buttons.h"
#include "ui/design.h"

namespace tallybird::ui {
namespace {

using toolkit::BackStyle;
using toolkit::designFont;

constexpr toolkit::Rgb kCounterBack{0, 80, 200};
constexpr toolkit::Rgb kCounterFore{224, 224, 224};
constexpr toolkit::Rgb kFirstTabBack{250, 250, 250};
constexpr toolkit::Rgb kWhite{255, 255, 255};
constexpr int kTabPitch = 360;       // twips between the lefts of neighbouring tabs
constexpr int kFirstTabLeft = 2880;  // twips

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
  designCountersBar();
  designTabStrip();
  designToolbar();
  designHelpPanel();
  designMenu();
}

void EstandControls::designTopLevel() {
  frmeTools.setBounds(12240, 420, 3315, 615);
  frmeTools.setBackColor(kWindowBack);
  frmeTools.hide();

  tmrCont.setObjectName("tmrCont");
  tmrCont.start();  // its interval is the recount's, set when editing connects to it

  frmeHelp.setBounds(10260, 420, 5295, 6255);
  frmeHelp.setBackColor(kWindowBack);
  frmeHelp.hide();

  frmeTexto.setBounds(0, 360, 15615, 6975);
  frmeTexto.setBackColor({224, 224, 224});

  frmeTCont.setBounds(0, 0, 11895, 375);
  frmeTCont.setBackColor({0, 0, 0});
  frmeTCont.setToolTipText(u" Barra de herramientas ");

  frmeTabs.setBounds(11880, 0, 3735, 375);
  frmeTabs.setBackColor(kWindowBack);

  stackTopFirst({&frmeTools, &frmeHelp, &frmeTexto, &frmeTCont, &frmeTabs});
}

void EstandControls::designWritingArea() {
  frmeCount.setBounds(13560, 6480, 1695, 375);
  frmeCount.setBackColor({64, 64, 64});
  frmeCount.hide();
  applyDesign(lblContar,
              {.left = 0,
               .top = 0,
               .width = 1695,
               .height = 375,
               .back = {64, 64, 64},
               .fore = kWhite,
               .font = designFont("Segoe UI", 12),
               .align = Qt::AlignCenter,
               .style = BackStyle::Transparent},
              u"CONTANDO...");

  txtCont.setBounds(300, 0, 15315, 6375);
  designTextBox(txtCont, {250, 250, 250}, {0, 0, 0});

  lnRegla.setPoints(240, 0, 240, 7080);
  lnRegla.setBorderColor({128, 128, 128});

  const std::u16string ruler = rulerCaption();
  applyDesign(lblRegla,
              {.left = 0,
               .top = 0,
               .width = 255,
               .height = 6975,
               .back = systemColour(QPalette::Button),
               .fore = {128, 128, 128},
               .font = designFont("Segoe UI", 12),
               .align = Qt::AlignRight | Qt::AlignTop,
               .style = BackStyle::Opaque},
              ruler);
  lblRegla.setWordWrap(true);  // the narrow ruler breaks after every digit

  stackTopFirst({&frmeCount, &txtCont, &lnRegla, &lblRegla});
}

void EstandControls::designCountersBar() {
  frmeSCont.setBounds(120, 60, 11655, 255);
  frmeSCont.setBackColor({128, 128, 128});

  constexpr std::array kContLeft{0, 2160, 3840, 5760, 7680, 9720};     // twips
  constexpr std::array kSignLeft{600, 2760, 4440, 6360, 8280, 10320};  // twips
  constexpr std::array kSignWidth{1335, 855, 1215, 1095, 1095, 1335};  // twips
  constexpr int kContWidth = 615;                                      // twips
  constexpr int kStripHeight = 255;                                    // twips
  constexpr int kFirstContHeight = 285;  // twips, clipped by the strip
  const CounterView atCreation;
  for (int k = 0; k < kCountKinds; ++k) {
    const auto index = QString::number(k);
    lblCont[k] = new toolkit::Label(&frmeSCont, "lblCont" + index);
    lblSign[k] = new toolkit::Label(&frmeSCont, "lblSign" + index);
    applyDesign(*lblCont[k],
                {.left = kContLeft[k],
                 .top = 0,
                 .width = kContWidth,
                 .height = k == 0 ? kFirstContHeight : kStripHeight,
                 .back = kCounterBack,
                 .fore = kCounterFore,
                 .font = designFont("Segoe UI", 9.75, toolkit::kBold),
                 .align = Qt::AlignRight | Qt::AlignVCenter},
                atCreation.contCaption[k]);
    applyDesign(*lblSign[k],
                {.left = kSignLeft[k],
                 .top = 0,
                 .width = kSignWidth[k],
                 .height = kStripHeight,
                 .back = kCounterBack,
                 .fore = kCounterFore,
                 .font = designFont("Segoe UI", 9.75),
                 .align = Qt::AlignLeft | Qt::AlignVCenter},
                atCreation.signCaption[k]);
  }
  for (int k = 0; k < kCountKinds; ++k) {
    lblCont[k]->shrinkCaptionToFit();
    lblSign[k]->shrinkCaptionToFit();
  }
  // Each number lies above the name it overlaps by one pixel.
  for (int k = kCountKinds - 1; k >= 0; --k) {
    lblSign[k]->raise();
    lblCont[k]->raise();
  }
}

void EstandControls::designTabStrip() {
  lblButton[kMenuButton] = new toolkit::Label(&frmeTabs, "lblButton5");
  applyDesign(*lblButton[kMenuButton],
              {.left = 3255,
               .top = 0,
               .width = 495,
               .height = 375,
               .back = {128, 128, 128},
               .fore = kWhite,
               .font = designFont("Segoe UI", 12),
               .align = Qt::AlignCenter,
               .style = BackStyle::Transparent},
              u"TB");
  setCommandTip(*lblButton[kMenuButton], u" Menú ");

  const toolkit::Rgb tabText = systemColour(QPalette::ButtonText);
  for (int k = 0; k < kPageSlots; ++k) {
    lblTab[k] = new toolkit::Label(&frmeTabs, "lblTab" + QString::number(k));
    const std::u16string caption(1, static_cast<char16_t>(u'9' - k));
    applyDesign(*lblTab[k],
                {.left = kFirstTabLeft - kTabPitch * k,
                 .top = 0,
                 .width = 375,
                 .height = 375,
                 .back = k == 0 ? kFirstTabBack : editing::kTabBack,
                 .fore = tabText,
                 .font = designFont("Segoe UI", 12),
                 .align = Qt::AlignCenter,
                 .style = BackStyle::Opaque},
                caption);
    lblTab[k]->setVisible(k == 0);
  }

  // The menu button on top, then each tab above the one on its left.
  for (int k = kLastSlot; k >= 0; --k) lblTab[k]->raise();
  lblButton[kMenuButton]->raise();
}

}  // namespace tallybird::ui
