// SPDX-License-Identifier: MIT
#include "ui/tests/estand_model.h"

#include <algorithm>

#include "ui/commands.h"
#include "ui/tests/model_texts.h"

namespace tallybird::ui::testing {
namespace {

// Turns text, tab and Ctrl gestures into new page texts. Edits build the whole new text of the
// current page and pass it to change(), which stores it or has it split over several pages, then
// derives the document name and, for page 1, the caption. Moves between pages set `current` first
// and then call showPage(), which sends the page's own text down the same path. ctrlPending
// outlives the gesture that set it and swallows the next typed character or Backspace.
constexpr std::u16string_view kCaptionPrefix = u"Tallybird | ";

// How many characters the caret steps over: a line break CR LF is one step.
std::size_t stepBefore(const std::u16string& t, std::size_t at) {
  // Callers rule out position 0 first, as this returns 1 there too. In "a\r\n" position 3 gives 2,
  // which leads to position 1.
  return at >= 2 && t[at - 2] == u'\r' && t[at - 1] == u'\n' ? 2 : 1;
}
std::size_t stepAfter(const std::u16string& t, std::size_t at) {
  return at + 1 < t.size() && t[at] == u'\r' && t[at + 1] == u'\n' ? 2 : 1;
}

}  // namespace

EstandModel::EstandModel() : pages(1) {}

void EstandModel::change(std::u16string text) {
  timerRunning = true;
  if (text.size() > kLongPage) countingShown = true;
  // Read before split() moves `current`: a long text put on page 1 ends on a later page, yet the
  // caption must still follow page 1.
  const bool onPageOne = current == 1;
  if (text.size() > kPageLimit) {
    split(text);
  } else {
    pages[current - 1] = std::move(text);
  }
  derived_ = true;
  docName_ = documentName(this->text());
  if (onPageOne) caption = std::u16string(kCaptionPrefix) + documentName(pages[0]);
}

void EstandModel::split(const std::u16string& text) {
  std::vector<std::u16string> pieces;
  for (std::size_t at = 0; at < text.size(); at += kPageLimit) {
    pieces.push_back(text.substr(at, kPageLimit));
  }
  const std::size_t free = kPages - pages.size();
  // The first piece reuses the current page, hence the extra one. With one free slot and four
  // pieces, two are placed, the message is shown and the rest of the text is dropped.
  const std::size_t placed = std::min(pieces.size(), free + 1);
  pages[current - 1] = pieces[0];
  // `current` counts from 1, so this index is the place just right of the current page.
  pages.insert(pages.begin() + current, pieces.begin() + 1, pieces.begin() + placed);
  current += static_cast<int>(placed) - 1;
  if (placed < pieces.size()) show(kLimitReached);
  caret = this->text().size();
  selection = 0;
}

void EstandModel::setText(std::u16string text) {
  // Reset before change(), because split() leaves the caret at the end of the last piece and a
  // later reset would undo that.
  caret = 0;
  selection = 0;
  change(std::move(text));
}

void EstandModel::replaceSelection(std::u16string_view with) {
  std::u16string t = text();
  t.replace(caret, selection, with);
  caret += with.size();
  selection = 0;
  change(std::move(t));
}

void EstandModel::typeOne(char16_t c) {
  if (ctrlPending) {  // the character of a Ctrl command still waiting
    ctrlPending = false;
    return;
  }
  replaceSelection(c == u'\r' ? std::u16string_view(u"\r\n") : std::u16string_view(&c, 1));
}

void EstandModel::type(std::u16string_view characters) {
  for (char16_t c : characters) typeOne(c);
}

void EstandModel::backspace() {
  if (ctrlPending) {
    ctrlPending = false;
    return;
  }
  if (selection == 0) {
    // Nothing to delete, so change() is not run and neither the timer nor the name is touched.
    if (caret == 0) return;
    selection = stepBefore(text(), caret);
    caret -= selection;
  }
  replaceSelection(u"");
}

void EstandModel::left() {
  if (caret != 0) {
    caret -= stepBefore(text(), caret);
  } else if (current > 1) {
    --current;
    showPage(false);
  }
  selection = 0;
}

void EstandModel::right() {
  if (caret != text().size()) {
    caret += stepAfter(text(), caret);
  } else if (current < static_cast<int>(pages.size())) {
    ++current;
    showPage(true);
  }
  selection = 0;
}

void EstandModel::placeCaret(std::size_t at) {
  caret = std::min(at, text().size());
  selection = 0;
}

void EstandModel::ctrl(CtrlKey key, char letter) {
  // The keys that return inside the switch leave this set.
  ctrlPending = true;  // the Ctrl key's own press
  switch (key) {
    case CtrlKey::Plus:
    case CtrlKey::KeypadPlus:
      newTab();
      return;
    case CtrlKey::Delete:
    case CtrlKey::KeypadSeparator:
      deleteTab();
      showPage(false);
      return;
    case CtrlKey::Tab:
      current = current == static_cast<int>(pages.size()) ? 1 : current + 1;
      showPage(false);
      return;
    case CtrlKey::Letter:
      break;
  }
  ctrlPending = false;  // the letter's character is the command, and is discarded
  switch (letter) {
    case 'L':
      setText(u"");
      break;
    case 'N':
      ++newWindows;
      break;
    case 'G':
      save();
      break;
    case 'R':
      changeColours();
      break;
    case 'E':
      caret = 0;
      selection = text().size();
      break;
    case 'C':
      clipboard = clipboardForm(text().substr(caret, selection));
      break;
    case 'V':
      paste();
      break;
    case 'P':
      show(kPrintQuestion);
      break;
    default:
      break;
  }
}

void EstandModel::paste() {
  const std::size_t p = caret;
  const std::u16string inserted = pastedForm(clipboard);
  std::u16string t = text();
  t.insert(p, inserted);
  setText(std::move(t));
  // setText() zeroed the caret, so it is rebuilt from `p`. After a split text() is the last page
  // placed, and the clamp puts the caret at its end.
  caret = std::min(p + inserted.size(), text().size());
}

void EstandModel::drop(const std::vector<std::string>& contents, bool readable) {
  if (!readable) return;
  std::u16string gathered;
  for (const std::string& file : contents) gathered += droppedText(file);
  setText(std::move(gathered));
  caret = text().size();
}

void EstandModel::newTab() {
  if (pages.size() == kPages) {
    show(kLimitReached);
    return;
  }
  pages.insert(pages.begin() + current, u"");
  ++current;
  setText(u"");
}

void EstandModel::deleteTab() {
  if (pages.size() == 1) {
    show(kOnlyPage);
    return;
  }
  pages.erase(pages.begin() + (current - 1));
  // The page to the left takes over; after page 1 goes, the old page 2 is page 1. Callers run
  // showPage() next to refresh caret and names.
  current = std::max(current - 1, 1);
}

void EstandModel::showPage(bool caretAtStart) {
  currentTabText = dark ? kDarkTabText : kShownTabText;
  // Showing a page counts as a change of text, so it restarts the timer.
  setText(text());
  caret = caretAtStart ? 0 : text().size();
}

void EstandModel::clickTab(int number) {
  current = number;
  showPage(false);
}

void EstandModel::rightClickTab(int number) {
  current = number;
  deleteTab();
  showPage(false);
}

void EstandModel::doubleClickTab(int number) {
  clickTab(number);
  newTab();
}

}  // namespace tallybird::ui::testing
