#include "ui/frm_estand.h"

#include "editing/drop.h"
#include "editing/wiring.h"
#include "files/drop.h"
#include "files/print.h"
#include "files/save.h"
#include "ui/app_icon.h"
#include "ui/qt_text_locale.h"

namespace tallybird::ui {
namespace {

constexpr std::u16string_view kCaptionAtCreation = u"Tallybird | Nuevo";
constexpr int kClientWidthAtCreation = 15615;  // twips
constexpr int kClientHeightAtCreation = 6735;  // twips
constexpr int kNewWindowOffset = 420;          // twips right of and below the opening window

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
  connectCommands();
  connectKeys();
}

FrmEstand::~FrmEstand() = default;

editing::EditorHooks FrmEstand::makeHooks() {
  return {
      .setCaption = [this](std::u16string_view caption) { setCaption(caption); },
      .showCounters = [this] { showCounters(); },
      .applyCountersBar = [this] { applyCountersBar(); },
      .openHelp = [this] { openHelp(); },
      .newWindow = [this] { eNewWindow(); },
      .changeColor = [this] { eChangeColor(); },
      .save = [this] { savePage(); },
      .print = [this] { files::confirmAndPrint(this, controls_.txtCont.text()); },
      .readDrop =
          [this](const QStringList& paths) {
            return files::readDroppedFiles(paths, files::dropKeep(editor_.state));
          },
  };
}

files::SaveResult FrmEstand::savePage() {
  // A save that names no file makes no folder either.
  if (!editor_.state.docName.empty()) files::makeForSave(saveFolder_);
  return files::eSave(editor_.state, controls_.txtCont.text(), saveFolder_.path, this);
}

void FrmEstand::dropFiles(const QStringList& paths) { editing::dropOnPage(editor_, paths); }

SchemeTargets FrmEstand::schemeTargets() {
  return {controls_.txtCont,   *controls_.lblTab[editor_.state.tabCurrent],
          controls_.lblRegla,  controls_.lnRegla,
          controls_.frmeTexto, controls_.txtHelp};
}

void FrmEstand::eBlackWhite() { ui::eBlackWhite(schemeTargets()); }

void FrmEstand::eChangeColor() { ui::eChangeColor(schemeTargets()); }

void FrmEstand::eNewWindow() {
  // Placed before it is shown, so that it never appears where its Load step centred it.
  FrmEstand& window = newEditorWindow();
  window.setLeft(left() + kNewWindowOffset);
  window.setTop(top() + kNewWindowOffset);
  window.show();
}

FrmEstand& openEditorWindow() {
  FrmEstand& window = newEditorWindow();
  window.show();
  return window;
}

}  // namespace tallybird::ui
