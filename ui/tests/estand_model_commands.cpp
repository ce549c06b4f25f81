// SPDX-License-Identifier: MIT
// The model's commands: the toolbar and its menu button, the recount's tick, the boxes, saving
// and what the counters show.
#include "ui/commands.h"
#include "ui/tests/estand_model.h"
#include "ui/tests/model_texts.h"

namespace tallybird::ui::testing {
namespace {

using toolkit::Message;
using toolkit::MsgAnswer;
using toolkit::MsgButtons;

}  // namespace

// The new colour is stored rather than worked out from `dark` when compared, because showing a
// page in the light scheme paints the same number with kShownTabText instead.
void EstandModel::changeColours() {
  dark = !dark;
  currentTabText = dark ? kDarkTabText : kLightTabText;
}

void EstandModel::clickMenuButton() {
  // With the help open, the click is spent on closing it and leaves `toolbarOpen` as it was.
  if (helpOpen) {
    helpOpen = false;
  } else {
    toolbarOpen = !toolbarOpen;
  }
}

void EstandModel::clickTool(int index, bool right) {
  switch (index) {
    case kNewWindowButton:
      ++newWindows;
      break;
    case kClearButton:
      setText(u"");
      break;
    case kSaveButton:
      // A right click arms auto-save and writes nothing yet; a left click disarms it and saves at
      // once. A save that ends as NotWritten, such as a refused overwrite, still closes the
      // toolbar.
      autoSave = right;
      if (!autoSave && save() == SaveOutcome::Failed) return;  // the toolbar stays open
      break;
    case kHelpButton:
      helpOpen = true;
      break;
    case kColourButton:
      changeColours();
      break;
    case kPrintButton:
      show(kPrintQuestion);
      break;
    default:
      break;
  }
  toolbarOpen = false;
}

void EstandModel::tick() {
  if (!timerRunning) return;
  timerRunning = false;
  countingShown = false;
  // The outcome is dropped, but save() may still show a box here and use up a queued answer.
  if (autoSave && wordsOf(text()) >= 2) save();
}

MsgAnswer EstandModel::show(const Message& message) {
  messages.push_back(message);
  if (answers.empty()) return message.buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
  const MsgAnswer a = answers.front();  // every box takes the next answer, an OK box too
  answers.pop_front();
  return a;
}

EstandModel::SaveOutcome EstandModel::save() {
  if (!derived_ || docName_.empty()) return SaveOutcome::NotWritten;
  const std::u16string file = fileNameOf(docName_);
  const bool exists = files.contains(file);
  bool overwrite = false;
  if (exists) overwrite = file == lastSaved_ || show(kOverwrite) == MsgAnswer::Yes;
  // A new file gives false and false and goes on; an existing one goes on only if this window
  // saved it last or the answer was Yes.
  if (exists != overwrite) return SaveOutcome::NotWritten;
  // A name that does not fit leaves `files`, `lastSaved_` and `savesWritten` untouched.
  if (!fileNameFits(file)) {
    show(kSaveFailed);
    return SaveOutcome::Failed;
  }
  files[file] = savedBytes(text());
  lastSaved_ = file;
  ++savesWritten;
  return SaveOutcome::Written;
}

KindTexts EstandModel::countCaptions() const { return counterCaptions(text()); }

KindTexts EstandModel::signCaptions() const { return signNames(counterCaptions(text())); }

std::u16string EstandModel::pageTip() const { return pageTooltip(current, text()); }

std::u16string EstandModel::totalsTip() const { return totalsTooltip(pages); }

bool EstandModel::currentPageLong() const { return text().size() > kLongPage; }

}  // namespace tallybird::ui::testing
