// SPDX-License-Identifier: MIT
#include "toolkit/text_box.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "toolkit/clipboard.h"
#include "toolkit/convert.h"
#include "toolkit/key_codes.h"

namespace tallybird::toolkit {
namespace {

constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';
constexpr char16_t kParagraphBreak = u'\u2029';  // the document's own line break
constexpr std::u16string_view kCrLf = u"\r\n";

// The document turns each of these into a paragraph break; in our text each is a line break.
bool isBreakUnit(char16_t unit) {
  return unit == kCr || unit == kLf || unit == kParagraphBreak || unit == u'\uFDD0' ||
         unit == u'\uFDD1';
}

// The units at `at` that take one document position: 2 for a CR LF pair, otherwise 1.
std::size_t unitsAt(std::u16string_view text, std::size_t at) {
  return text[at] == kCr && at + 1 < text.size() && text[at + 1] == kLf ? 2 : 1;
}

// The units that end at `end` and take one document position, not reaching before `begin`.
std::size_t unitsBefore(std::u16string_view text, std::size_t begin, std::size_t end) {
  return end - begin >= 2 && text[end - 2] == kCr && text[end - 1] == kLf ? 2 : 1;
}

// The document character that shows the units at `at`.
char16_t shownAt(std::u16string_view text, std::size_t at) {
  return isBreakUnit(text[at]) ? kParagraphBreak : text[at];
}

// The index of the first CR of `text` at `from` or after; text.size() when there is none. Qt's
// search looks at many units at a time.
std::size_t findCr(std::u16string_view text, std::size_t from) {
  const qsizetype at = QStringView(text.data(), static_cast<qsizetype>(text.size()))
                           .indexOf(QChar(kCr), static_cast<qsizetype>(from));
  return at < 0 ? text.size() : static_cast<std::size_t>(at);
}

// The index of `text` that lies `count` document positions after index `from`, at most the end.
// Only a CR LF pair takes two units for one position, so the walk goes from CR to CR.
std::size_t advance(std::u16string_view text, std::size_t from, int count) {
  auto left = static_cast<std::size_t>(std::max(count, 0));
  while (left > 0 && from < text.size()) {
    const std::size_t cr = findCr(text, from);
    if (cr - from >= left) return from + left;
    left -= cr - from;
    from = cr;
    if (from < text.size()) {
      from += unitsAt(text, from);
      --left;
    }
  }
  return std::min(from, text.size());
}

// The index of `text` that lies `count` document positions before index `from`, at least 0.
std::size_t retreat(std::u16string_view text, std::size_t from, int count) {
  for (; count > 0 && from > 0; --count) from -= unitsBefore(text, 0, from);
  return from;
}

// The document position of index `at`; between the CR and the LF of a pair it is the one
// before the CR. Each pair that starts before `at` takes one position fewer than its units.
int shownPosition(std::u16string_view text, std::size_t at) {
  at = std::min(at, text.size());
  std::size_t position = at;
  const std::u16string_view before = text.substr(0, at);
  for (std::size_t cr = findCr(before, 0); cr < at; cr = findCr(before, cr + 1)) {
    if (unitsAt(text, cr) == 2) --position;
  }
  return static_cast<int>(position);
}

// The text as the document holds it: every line break, of whatever kind, one paragraph break.
QString shownText(std::u16string_view text) {
  QString shown(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  QChar* out = shown.data();
  for (std::size_t i = 0; i < text.size(); i += unitsAt(text, i)) {
    *out++ = QChar(isBreakUnit(text[i]) ? kLf : text[i]);
  }
  shown.truncate(out - shown.constData());
  return shown;
}

// Replaces the units [begin, end) of `text` by the document's characters docAt(from..to - 1).
// What the edit covers but did not change, at either end, keeps its own units, its kind of
// line break too; every line break the user adds (Enter, paste, undo) is a CR LF. The units
// [replacedBegin, replacedEnd) were replaced for certain (the selection the user typed or
// pasted over): a line break among them is a new one even where the document shows the same
// character. Returns false when nothing changed.
template <typename DocAt>
bool replaceShown(std::u16string& text, std::size_t begin, std::size_t end, int from, int to,
                  DocAt docAt, std::size_t replacedBegin, std::size_t replacedEnd) {
  while (begin < std::min(end, replacedBegin) && from < to && shownAt(text, begin) == docAt(from)) {
    begin += unitsAt(text, begin);
    ++from;
  }
  while (std::max(begin, replacedEnd) < end && from < to) {
    const std::size_t units = unitsBefore(text, begin, end);
    if (shownAt(text, end - units) != docAt(to - 1)) break;
    end -= units;
    --to;
  }
  if (begin == end && from == to) return false;

  std::u16string inserted;
  inserted.reserve(static_cast<std::size_t>(to - from));
  for (int i = from; i < to; ++i) {
    const char16_t unit = docAt(i);
    if (isBreakUnit(unit)) {
      inserted += kCrLf;
    } else {
      inserted += unit;
    }
  }
  text.replace(begin, end - begin, inserted);
  return true;
}

// The keys the widget still acts on with Ctrl held: the caret moves, and Ctrl+Insert, its copy
// (Ctrl+Shift+Insert would be its paste).
bool isWidgetKeyUnderCtrl(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    case Qt::Key_Insert:
      return !event.modifiers().testFlag(Qt::ShiftModifier);
    default:
      return false;
  }
}

struct MenuCommand {
  const char* objectName;  // the name Qt gives the command's item in the context menu
  QKeySequence::StandardKey key;
};

// The commands of the widget's context menu whose items name a shortcut.
constexpr std::array kMenuCommands{
    MenuCommand{"edit-undo", QKeySequence::Undo},
    MenuCommand{"edit-redo", QKeySequence::Redo},
    MenuCommand{"edit-cut", QKeySequence::Cut},
    MenuCommand{"edit-copy", QKeySequence::Copy},
    MenuCommand{"edit-paste", QKeySequence::Paste},
    MenuCommand{"select-all", QKeySequence::SelectAll},
};

// The shortcut `item` names, if it names one.
std::optional<QKeySequence::StandardKey> namedShortcut(const QAction& item) {
  for (const MenuCommand& command : kMenuCommands) {
    if (item.objectName() == QLatin1String(command.objectName)) return command.key;
  }
  return std::nullopt;
}

// The local files a drop carries, in their order; empty when it carries no file list.
QStringList droppedFiles(const QMimeData* data) {
  QStringList paths;
  if (data == nullptr || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) paths.append(url.toLocalFile());
  }
  return paths;
}

// Offers a copy: the dropped files are only read, never moved.
void acceptAsCopy(QDropEvent& event) {
  event.setDropAction(Qt::CopyAction);
  event.accept();
}

}  // namespace

TextBox::TextBox(QWidget* parent, const QString& objectName)
    : QPlainTextEdit(parent), Control(static_cast<QWidget&>(*this)) {
  setObjectName(objectName);
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setTabChangesFocus(false);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setBackColor(back_);
  connect(document(), &QTextDocument::contentsChange, this, &TextBox::onContentsChange);
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int, int added) { keepGlyphs(position, added); });
}

void TextBox::setText(std::u16string text, CaretAfterSet caret) {
  replacing_.reset();
  text_ = std::move(text);
  mapped_ = {};
  const QString shown = shownText(text_);
  shownLength_ = static_cast<int>(shown.size());
  {
    const QScopedValueRollback setting(settingText_, true);
    if (caret == CaretAfterSet::AtStart) {
      setPlainText(shown);
    } else {
      // The document alone takes the text, with no undo step; the widget's caret moves along to
      // its end. The widget's own set would apply the format to the whole text again and lay
      // out the lines around a caret at the start.
      document()->setPlainText(shown);
    }
  }
  emit changed();
}

std::size_t TextBox::unitAt(int position) const {
  const auto distance = [position](const Mapped& m) { return std::abs(position - m.position); };
  const Mapped from = distance(mapped_[1]) < distance(mapped_[0]) ? mapped_[1] : mapped_[0];
  std::size_t unit = 0;
  if (position < distance(from)) {
    unit = advance(text_, 0, position);
  } else if (position >= from.position) {
    unit = advance(text_, from.unit, position - from.position);
  } else {
    unit = retreat(text_, from.unit, from.position - position);
  }
  if (mapped_[0].position != position) mapped_ = {Mapped{position, unit}, mapped_[0]};
  return unit;
}

int TextBox::selStart() const { return static_cast<int>(unitAt(textCursor().selectionStart())); }

void TextBox::setSelStart(int position) {
  const std::size_t at = std::min(static_cast<std::size_t>(std::max(position, 0)), text_.size());
  QTextCursor cursor = textCursor();
  cursor.setPosition(shownPosition(text_, at));
  placeCursor(cursor);
}

int TextBox::selLength() const {
  const QTextCursor cursor = textCursor();
  const std::size_t start = unitAt(cursor.selectionStart());
  return static_cast<int>(unitAt(cursor.selectionEnd()) - start);
}

void TextBox::setSelLength(int length) {
  const auto start = static_cast<std::size_t>(selStart());
  const std::size_t end =
      std::min(start + static_cast<std::size_t>(std::max(length, 0)), text_.size());
  QTextCursor cursor = textCursor();
  cursor.setPosition(shownPosition(text_, start));
  cursor.setPosition(shownPosition(text_, end), QTextCursor::KeepAnchor);
  placeCursor(cursor);
}

// The widget finds where the caret goes by laying out every line from the top of the view down
// to it, up to two views deep, and then scrolls the caret into view from below, wherever the
// view was. A caret far below the view therefore gets the view moved first, without a repaint,
// to just over a page above the caret's line: the widget lays out about the lines it will
// show, and ends where it would have ended from the top.
void TextBox::placeCursor(const QTextCursor& cursor) {
  QScrollBar& bar = *verticalScrollBar();
  const int line = document()->findBlock(cursor.position()).firstLineNumber();
  const int top = line - bar.pageStep() - 1;
  if (top > bar.value()) {
    QWidget& view = *viewport();
    const bool updates = view.updatesEnabled();
    view.setUpdatesEnabled(false);
    bar.setValue(top);
    view.setUpdatesEnabled(updates);
  }
  setTextCursor(cursor);
}

std::u16string TextBox::selText() const {
  return text_.substr(static_cast<std::size_t>(selStart()), static_cast<std::size_t>(selLength()));
}

void TextBox::setBackColor(Rgb colour) { setColours(colour, fore_); }

void TextBox::setForeColor(Rgb colour) { setColours(back_, colour); }

void TextBox::setColours(Rgb back, Rgb fore) {
  back_ = back;
  fore_ = fore;
  setPaletteColours(*this, {{QPalette::Base, back_}, {QPalette::Text, fore_}});
}

void TextBox::setCentered(bool centered) {
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(centered ? Qt::AlignHCenter : Qt::AlignLeft);
  document()->setDefaultTextOption(option);
}

void TextBox::setScrollBarColours(std::optional<ScrollBarColours> colours) {
  QScrollBar& bar = *verticalScrollBar();
  if (!colours) {
    bar.setPalette(QPalette());
    return;
  }
  // The desktop's style draws groove and handle in shades of the button colour, outlined in a
  // shade of the window colour.
  QPalette palette = bar.palette();
  palette.setColor(QPalette::Window, toQColor(colours->groove));
  palette.setColor(QPalette::Base, toQColor(colours->groove));
  palette.setColor(QPalette::Button, toQColor(colours->handle));
  palette.setColor(QPalette::WindowText, toQColor(colours->arrows));
  palette.setColor(QPalette::ButtonText, toQColor(colours->arrows));
  bar.setPalette(palette);
}

void TextBox::setCtrlKeysToHandlers(std::initializer_list<QKeySequence::StandardKey> handled) {
  ctrlKeysToHandlers_ = true;
  handledCtrlKeys_.assign(handled);
}

// Qt's layout of a block drops its shaped glyphs once it has placed the lines, so each paint
// of a part of the block shapes the whole paragraph again: on a one-line page a repaint under
// the counting indicator cost more than the keystroke itself. Kept, a paint only draws.
void TextBox::keepGlyphs(int position, int added) {
  const QTextDocument& doc = *document();
  for (QTextBlock block = doc.findBlock(position);
       block.isValid() && block.position() <= position + added; block = block.next()) {
    block.layout()->setCacheEnabled(true);
  }
}

void TextBox::onContentsChange(int position, int removed, int added) {
  if (settingText_) return;
  const QTextDocument& doc = *document();
  const int docLength = doc.characterCount() - 1;  // without the document's closing break
  // The document may over-report an edit (its closing break included, or more than changed):
  // clamp it to both lengths, and take the whole tail when the counts still do not add up.
  position = std::clamp(position, 0, std::min(shownLength_, docLength));
  removed = std::clamp(removed, 0, shownLength_ - position);
  added = std::clamp(added, 0, docLength - position);
  if (shownLength_ - removed + added != docLength) {
    removed = shownLength_ - position;
    added = docLength - position;
  }

  const std::size_t begin = advance(text_, 0, position);
  const std::size_t end = advance(text_, begin, removed);
  // The selection an edit of the user replaces lies inside what the document reports.
  std::size_t replacedBegin = end;
  std::size_t replacedEnd = begin;
  if (const std::optional<Selection> replaced = std::exchange(replacing_, std::nullopt);
      replaced && position <= replaced->start && replaced->end <= position + removed) {
    replacedBegin = advance(text_, begin, replaced->start - position);
    replacedEnd = advance(text_, replacedBegin, replaced->end - replaced->start);
  }
  shownLength_ = docLength;
  const auto docAt = [&doc](int i) { return doc.characterAt(i).unicode(); };
  mapped_ = {};
  if (!replaceShown(text_, begin, end, position, position + added, docAt, replacedBegin,
                    replacedEnd)) {
    return;
  }
  if (batchDepth_ > 0) {
    editPending_ = true;
  } else {
    emit changed();
  }
}

template <typename Handle>
bool TextBox::inEditBatch(Handle handle) {
  if (batchDepth_ == 0) replacing_ = selection();
  bool handled = false;
  {
    const QScopedValueRollback depth(batchDepth_, batchDepth_ + 1);
    handled = handle();
  }
  if (batchDepth_ == 0) {
    replacing_.reset();
    if (std::exchange(editPending_, false)) emit changed();
  }
  return handled;
}

std::optional<TextBox::Selection> TextBox::selection() const {
  const QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return std::nullopt;
  return Selection{cursor.selectionStart(), cursor.selectionEnd()};
}

bool TextBox::event(QEvent* event) {
  // Every key comes to keyPressEvent: no shortcut of the widget or the window takes it first.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  return inEditBatch([&] { return QPlainTextEdit::event(event); });
}

bool TextBox::viewportEvent(QEvent* event) {
  return inEditBatch([&] { return QPlainTextEdit::viewportEvent(event); });
}

bool TextBox::raiseKeyHandlers(const QKeyEvent& event) {
  int keyCode = virtualKeyOf(event);
  if (keyCode != 0 && keyDown_) {
    keyDown_(keyCode, shiftStateOf(event));
    if (keyCode == 0) return false;
  }
  int charCode = charCodeOf(event);
  if (charCode != 0 && keyPress_) {
    keyPress_(charCode);
    if (charCode == 0) return false;
  }
  return true;
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (!raiseKeyHandlers(*event)) return;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  // Where the handlers decide the Ctrl keys, the widget only moves the caret and copies.
  // Ctrl+Alt is AltGr on some platforms: the character it reports is typed.
  const bool ctrlWithoutAlt =
      modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
  if (ctrlKeysToHandlers_ && ctrlWithoutAlt && !isWidgetKeyUnderCtrl(*event)) return;
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && modifiers.testFlag(Qt::ShiftModifier)) {
    // Shift+Enter breaks the line as Enter does, not with a break inside the paragraph.
    QKeyEvent plain(event->type(), event->key(), modifiers & ~Qt::ShiftModifier, event->text(),
                    event->isAutoRepeat(), event->count());
    QPlainTextEdit::keyPressEvent(&plain);
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

QMimeData* TextBox::createMimeDataFromSelection() const {
  auto* data = new QMimeData;  // the widget takes it over
  data->setText(clipboardForm(selText()));
  return data;
}

// Where the key handlers decide the Ctrl keys, an item keeps its shortcut only when pressing
// it runs the same command.
void TextBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu(event->pos());
  if (ctrlKeysToHandlers_) {
    for (QAction* item : menu->actions()) {
      const std::optional<QKeySequence::StandardKey> key = namedShortcut(*item);
      if (key && std::find(handledCtrlKeys_.begin(), handledCtrlKeys_.end(), *key) ==
                     handledCtrlKeys_.end()) {
        item->setText(item->text().section(u'\t', 0, 0));
      }
    }
  }
  if (!menuItems_.empty()) menu->addSeparator();
  for (QAction* item : menuItems_) menu->addAction(item);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

bool TextBox::hasOtherFocusStop() const {
  for (const QWidget* stop = nextInFocusChain(); stop != nullptr && stop != this;
       stop = stop->nextInFocusChain()) {
    if (stop->window() == window() && stop->isVisible() && stop->isEnabled() &&
        (stop->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
      return true;
    }
  }
  return false;
}

// Returning false lets the widget type the tab. QPlainTextEdit's own override is passed over on
// purpose: it keeps the focus in any editable box.
bool TextBox::focusNextPrevChild(bool next) {
  return hasOtherFocusStop() &&
         QAbstractScrollArea::focusNextPrevChild(next);  // NOLINT(bugprone-parent-virtual-call)
}

// The widget would insert the text as a fragment, its line breaks as paragraph breaks; a paste
// that overflows the page goes to the handler instead, as the text that insert would give.
void TextBox::insertFromMimeData(const QMimeData* source) {
  if (overlongPaste_ && source != nullptr && source->hasText()) {
    const QString raw = source->text();
    const QString shown = shownText(unitsOf(raw).substr(0, pasteLimits_.kept));
    const auto docAt = [&shown](int i) {
      const char16_t unit = shown[i].unicode();
      return isBreakUnit(unit) ? kParagraphBreak : unit;
    };
    const auto start = static_cast<std::size_t>(selStart());
    const std::size_t end = start + static_cast<std::size_t>(selLength());
    std::u16string text = text_;
    replaceShown(text, start, end, 0, static_cast<int>(shown.size()), docAt, start, end);
    if (text.size() > pasteLimits_.longest) {
      overlongPaste_(std::move(text));
      return;
    }
  }
  // The paste replaces the selection as it is now: the middle button moves the caret first.
  replacing_ = selection();
  QPlainTextEdit::insertFromMimeData(source);
  replacing_.reset();
}

void TextBox::dragEnterEvent(QDragEnterEvent* event) { acceptAsCopy(*event); }

void TextBox::dragMoveEvent(QDragMoveEvent* event) { acceptAsCopy(*event); }

void TextBox::dropEvent(QDropEvent* event) {
  const QStringList paths = droppedFiles(event->mimeData());
  if (paths.isEmpty()) {
    event->ignore();
    return;
  }
  acceptAsCopy(*event);
  if (drop_) drop_(paths);
}

}  // namespace tallybird::toolkit
