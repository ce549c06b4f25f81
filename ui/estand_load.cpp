// The Load step of an editor window: it runs once, before the window is first shown.
#include "core/counting.h"
#include "ui/design.h"
#include "ui/frm_estand.h"

namespace tallybird::ui {
namespace {

constexpr int kOuterWidthAtLoad = 13455;  // twips
constexpr int kHelpLeftAtLoad = 250;      // twips; the layout pass moves the panel again
constexpr std::u16string_view kTabTip =
    u" Doble clic para agregar otra página, clic derecho para eliminarla. ";

}  // namespace

void FrmEstand::load() {
  EstandControls& c = controls_;
  EditorState& state = editor_.state;

  setWidth(kOuterWidthAtLoad);
  // On a small or highly scaled screen the window would reach beyond its edges.
  fitToWorkArea();
  // A window the program has not placed yet goes to the centre of the screen.
  if (left() == 0 && top() == 0) centreOnScreen();
  c.frmeHelp.setLeft(kHelpLeftAtLoad);
  for (toolkit::Label* tab : c.lblTab) tab->setToolTipText(kTabTip);
  state.tabLast = 0;
  state.tabCurrent = 0;
  c.lblTab[0]->setCaption(u"1");
  setBackColor(kWindowBack);
  c.lblRegla.setBackColor({240, 240, 240});
  c.lblRegla.setForeColor({105, 105, 105});
  c.frmeTCont.setBackColor(kWindowBack);
  c.frmeSCont.setBackColor(kWindowBack);
  // The counter labels melt into the bar.
  for (int k = 0; k < kCountKinds; ++k) {
    c.lblCont[k]->setBackColor(c.frmeSCont.backColor());
    c.lblSign[k]->setBackColor(c.frmeSCont.backColor());
  }
  // The stored help text ends with a line break the panel does not show.
  std::u16string help = c.txtHelp.text();
  help.resize(help.size() >= 2 ? help.size() - 2 : 0);
  c.txtHelp.setText(std::move(help));
  c.frmeTabs.setBackColor(c.frmeSCont.backColor());
  c.frmeTools.setBackColor(c.frmeTabs.backColor());
  c.frmeTexto.setBackColor(c.txtCont.backColor());
  c.frmeCount.setBackColor(c.frmeTCont.backColor());
  eBlackWhite();
  uContar(state, editor_.view, 0, editor_.locale);
  showCounters();
  c.txtCont.setFocus();
}

}  // namespace tallybird::ui
