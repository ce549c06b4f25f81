// SPDX-License-Identifier: MIT
#include "ui/frm_estand.h"

#include "core/counting.h"
#include "core/global.h"
#include "editing/drop.h"
#include "editing/wiring.h"
#include "files/drop.h"
#include "files/save.h"
#include "toolkit/message_box.h"
#include "toolkit/texts.h"
#include "ui/about_box.h"
#include "ui/app_icon.h"
#include "ui/design.h"
#include "ui/help_text.h"
#include "ui/qt_text_locale.h"
#include "ui/texts.h"
#include "ui/version_info.h"

namespace tallybird::ui {
namespace {

constexpr std::u16string_view kCaptionAtCreation = u"Tallybird | Nuevo";
constexpr int kNewWindowOffset = 420;     // twips right of and below the opening window
constexpr int kOuterWidthAtLoad = 13455;  // twips
constexpr int kHelpLeftAtLoad = 250;      // twips; the layout pass moves the panel again

// An editor window, loaded and not shown yet, that Qt deletes when it closes.
FrmEstand& newEditorWindow() {
  auto& window = *new FrmEstand;
  window.setAttribute(Qt::WA_DeleteOnClose);
  return window;
}

}  // namespace

FrmEstand::FrmEstand()
    : Form("frmEstand"),
      editor_({controls_.txtCont, controls_.lblTab, controls_.tmrCont}, makeHooks(),
              systemTextLocale(), *this),
      saveFolder_(files::chooseSaveFolder(files::programFolder())) {
  setWindowIcon(programIcon());
  setCaption(kCaptionAtCreation);
  setClientSize(kClientWidthAtCreation, kClientHeightAtCreation);
  setLeft(0);
  setTop(0);
  load();
  connect(this, &Form::resized, this, &FrmEstand::layoutPass);
  editing::connectEditing(editor_);
  connectKeys();
  auto* statsItem = new QAction(toolkit::tr(texts::kStatsMenuItem) + u'\t' +
                                    QKeySequence(kStatsKey).toString(QKeySequence::NativeText),
                                this);
  statsItem->setObjectName(QStringLiteral("mnuStats"));
  connect(statsItem, &QAction::triggered, this, &FrmEstand::toggleStats);
  controls_.txtCont.addContextMenuItem(statsItem);
}

FrmEstand::~FrmEstand() = default;

void FrmEstand::load() {
  EstandControls& c = controls_;
  EditorState& state = editor_.state;

  setWidth(kOuterWidthAtLoad);
  // On a small or highly scaled screen the window would reach beyond its edges.
  fitToWorkArea();
  // A window the program has not placed yet goes to the centre of the screen.
  if (left() == 0 && top() == 0) centreOnScreen();
  c.frmeHelp.setLeft(kHelpLeftAtLoad);
  for (toolkit::Label* tab : c.lblTab)
    tab->setToolTipText(toolkit::tr(texts::kTabTip).toStdU16String());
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
  // The stored help text ends with a line break the panel does not show; the box takes the
  // text once, without it.
  std::u16string help = storedHelpText();
  help.resize(help.size() >= 2 ? help.size() - 2 : 0);
  c.txtHelp.setText(std::move(help));
  c.frmeTabs.setBackColor(c.frmeSCont.backColor());
  c.frmeTools.setBackColor(c.frmeTabs.backColor());
  c.frmeTexto.setBackColor(c.txtCont.backColor());
  c.frmeCount.setBackColor(c.frmeTCont.backColor());
  eBlackWhite();
  uContar(state, editor_.view, 0, editor_.locale);
  countersBar_.show(editor_.view);
  c.txtCont.setFocus();
}

editing::EditorHooks FrmEstand::makeHooks() {
  return {
      .setCaption = [this](std::u16string_view caption) { setCaption(caption); },
      .showCounters =
          [this] {
            countersBar_.show(editor_.view);
            if (stats_ != nullptr && stats_->isVisible()) stats_->refresh();
          },
      .showIndicator = [this] { countersBar_.showIndicator(); },
      .applyCountersBar = [this] { countersBar_.apply(editor_.state.tabCount); },
      .save = [this] { savePage(); },
      .ctrlLetter = [this](int code) { runKey(ctrlCode(code), controls_.txtCont); },
      .pageKey = [this](int code) { return runKey(pageKey(code), controls_.txtCont); },
      .readDrop =
          [this](const QStringList& paths) {
            files::DropRead read = files::readDrop(paths, files::dropKeep(editor_.state));
            // A document that cannot be read says why; the page keeps its text.
            if (!read.failure.isEmpty()) {
              toolkit::showMessage(this, {read.failure, toolkit::MsgIcon::Warning});
            }
            return std::move(read.text);
          },
  };
}

files::SaveResult FrmEstand::savePage() {
  return files::eSave(editor_.state, controls_.txtCont.text(), saveFolder_, this);
}

void FrmEstand::dropFiles(const QStringList& paths) { editing::dropOnPage(editor_, paths); }

SchemeTargets FrmEstand::schemeTargets() {
  return {controls_.txtCont,   *controls_.lblTab[editor_.state.tabCurrent],
          controls_.lblRegla,  controls_.lnRegla,
          controls_.frmeTexto, controls_.txtHelp};
}

// The statistics window takes the colours of the page, which are those of the flag after
// either painting.
void FrmEstand::eBlackWhite() {
  ui::eBlackWhite(schemeTargets());
  if (stats_ != nullptr) stats_->paint(mdlGlobal::darkMode ? kDarkScheme : kLightScheme);
}

void FrmEstand::eChangeColor() {
  ui::eChangeColor(schemeTargets());
  if (stats_ != nullptr) stats_->paint(mdlGlobal::darkMode ? kDarkScheme : kLightScheme);
}

StatsWindow& FrmEstand::statsWindow() {
  if (stats_ == nullptr) {
    stats_ = new StatsWindow(*this, editor_);
    stats_->paint(controls_.txtCont.backColor() == kDarkScheme.textBack ? kDarkScheme
                                                                        : kLightScheme);
    connect(&controls_.txtCont, &QPlainTextEdit::selectionChanged, stats_, [this] {
      if (stats_->isVisible()) stats_->refreshSelection();
    });
  }
  return *stats_;
}

void FrmEstand::toggleStats() {
  StatsWindow& stats = statsWindow();
  if (stats.isVisible()) {
    stats.dismiss();
  } else {
    stats.open();
  }
}

void FrmEstand::eNewWindow() {
  // Placed before it is shown, so that it never appears where its Load step centred it.
  FrmEstand& window = newEditorWindow();
  window.setLeft(left() + kNewWindowOffset);
  window.setTop(top() + kNewWindowOffset);
  window.show();
}

void FrmEstand::eAbout() {
  showAboutBox(this, {QString::fromUtf8(kApplicationTitle), aboutText(), windowIcon()});
}

FrmEstand& openEditorWindow() {
  FrmEstand& window = newEditorWindow();
  window.show();
  return window;
}

}  // namespace tallybird::ui
