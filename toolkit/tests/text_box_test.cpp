// SPDX-License-Identifier: MIT
// The text box on the real widget: its text in 16-bit units with every kind of line break kept,
// the user's edits mapped onto it, the change signal, the key handlers and dropped files.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <memory>

#include "test_support/toolkit.h"
#include "toolkit/text_box.h"

using tallybird::testing::q;
using tallybird::testing::u;
using tallybird::toolkit::Rgb;
using tallybird::toolkit::ScrollBarColours;
using tallybird::toolkit::TextBox;

namespace {

// Units a box holds before its own paste goes to the overlong-paste handler.
constexpr std::size_t kLongest = 10000;

// The text as the widget must show it: each CR LF, lone CR or lone LF one paragraph break.
QString shownText(std::u16string_view text) {
  QString shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // `unit` was read before `i` moves on, so it still holds the CR and the pair yields one break
    // on the next line. "a\n\r\nb" gives two: the lone LF, then the CR LF. The bounds check covers
    // a CR as the last unit.
    if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    shown += unit == u'\r' || unit == u'\n' ? QChar(QChar::ParagraphSeparator) : QChar(unit);
  }
  return shown;
}

// What the widget's document holds, read unit by unit (toPlainText would blank U+00A0).
QString documentText(const TextBox& box) {
  const QTextDocument& doc = *box.document();
  QString held;
  // A document counts a closing paragraph mark that is not part of the text; stopping one short
  // leaves it out, and an empty document, whose count is 1, gives an empty string.
  for (int i = 0; i + 1 < doc.characterCount(); ++i) held += doc.characterAt(i);
  return held;
}

// Where the last line of the box starts, in pixels from the left, once it is laid out.
qreal lastLineStart(const TextBox& box) {
  const QTextBlock block = box.document()->lastBlock();
  // The result is dropped: the call is there to make the layout lay out the block, without which
  // it may have no lines to measure.
  box.document()->documentLayout()->blockBoundingRect(block);
  return block.layout()->lineCount() > 0 ? block.layout()->lineAt(0).cursorToX(0) : -1;
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

// How the box answered the first and the last event of a drag: whether it accepted, and which
// action it settled on.
struct DropResult {
  bool enterAccepted;
  Qt::DropAction enterAction;
  bool dropAccepted;
  Qt::DropAction dropAction;
};

// Drags `data` onto the box and drops it there, as the platform delivers a drag and drop;
// Shift held makes the drag propose a move.
DropResult dropOnto(TextBox& box, const QMimeData& data,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPoint at(20, 20);
  const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
  // Each event starts with the action Qt derives from the offered ones and the modifiers, so a
  // changed dropAction afterwards is the box's doing. sendEvent delivers at once and takes no
  // ownership, so events on the stack and the caller's `data` are enough.
  QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, modifiers);
  // A scroll area receives its drags through the viewport, so the events go there and not to the
  // box itself.
  QApplication::sendEvent(box.viewport(), &enter);
  QDragMoveEvent move(at, offered, &data, Qt::LeftButton, modifiers);
  QApplication::sendEvent(box.viewport(), &move);
  QDropEvent drop(at, offered, &data, Qt::LeftButton, modifiers);
  QApplication::sendEvent(box.viewport(), &drop);
  return {enter.isAccepted(), enter.dropAction(), drop.isAccepted(), drop.dropAction()};
}
// Typed as Qt::KeyboardModifiers, not as the bare enum: the data rows push these values, and QTest
// demands exactly the type the column was declared with.
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

QTestEventList clicks(const QString& text) {
  QTestEventList events;
  events.addKeyClicks(text);
  return events;
}

QTestEventList click(Qt::Key key, Qt::KeyboardModifiers modifiers = kNone) {
  QTestEventList events;
  events.addKeyClick(key, modifiers);
  return events;
}

// The events of `first`, then those of `then` (the list owns its events: copies are clones).
QTestEventList operator+(QTestEventList first, const QTestEventList& then) {
  // The list deletes its events, so sharing a pointer between two lists would delete it twice.
  for (const QTestEvent* event : then) first.append(event->clone());
  return first;
}

}  // namespace

// Tests a TextBox through key, drag and menu events and through its document. Two views are
// compared again and again: text(), where a line break keeps its own units and a CR LF counts as
// two, and the document, where each break is one character. shownText() turns the first into the
// second, and documentText() reads what is really there.
class TextBoxTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void setTextShouldKeepLoneBreaksNoBreakSpacesAndTabs();
  void userEditShouldMapOntoTheTextAndRaiseChangedOncePerEdit_data();
  void userEditShouldMapOntoTheTextAndRaiseChangedOncePerEdit();
  void undoAndRedoShouldMapOntoTheText();
  void typingIntoAFullPageShouldEditOnlyWhereTyped();
  void everyBlockShouldKeepItsGlyphsAfterAnyEdit_data();
  void everyBlockShouldKeepItsGlyphsAfterAnyEdit();
  void reportWiderThanTheEditShouldKeepTheUntouchedLineBreaks_data();
  void reportWiderThanTheEditShouldKeepTheUntouchedLineBreaks();
  void reportThatDoesNotAddUpShouldStillBringTheTextInStep_data();
  void reportThatDoesNotAddUpShouldStillBringTheTextInStep();

  void setTextShouldRaiseChangedBeforeItReturnsEvenForTheSameText();
  void setTextInsideChangedShouldRunNestedAndTheInnerTextShouldWin();
  void setTextInsideChangedOfAUserEditShouldTakeOverTheWidget();
  void keystrokeShouldRaiseChangedOnceEvenWhenTheWidgetEditsTwice();

  void selectionShouldCountInTextUnits_data();
  void selectionShouldCountInTextUnits();
  void selectionMadeWithTheKeyboardShouldCountCrLfAsTwo();
  void selectionMovedStepByStepShouldCountAsOneMadeAfresh();
  void selStartBeyondTheEndShouldPutTheCaretAtTheEnd();
  void caretPlacedFarAwayShouldScrollTheViewAsTheBareWidgetDoes_data();
  void caretPlacedFarAwayShouldScrollTheViewAsTheBareWidgetDoes();

  void oneKeystrokeShouldRaiseKeyDownThenKeyPressThenChanged();
  void keyDownShouldComeWithTheKeyCodeAndShiftBits_data();
  void keyDownShouldComeWithTheKeyCodeAndShiftBits();
  void keyPressShouldComeWithTheCharacterCode_data();
  void keyPressShouldComeWithTheCharacterCode();
  void cancelledKeyShouldDoNothingInTheWidget_data();
  void cancelledKeyShouldDoNothingInTheWidget();
  void ctrlKeysShouldDoNothingInTheWidgetWhereTheHandlersDecideThem_data();
  void ctrlKeysShouldDoNothingInTheWidgetWhereTheHandlersDecideThem();
  void ctrlKeysShouldEditAsInAnyTextBoxOtherwise_data();
  void ctrlKeysShouldEditAsInAnyTextBoxOtherwise();
  void contextMenuShouldNameOnlyTheShortcutsThatWork_data();
  void contextMenuShouldNameOnlyTheShortcutsThatWork();
  void theWidgetsOwnCopyShouldCarryTheTextAsOwned();
  void theWidgetsOwnPasteShouldGoToTheHandlerOnlyWhenItOverflows_data();
  void theWidgetsOwnPasteShouldGoToTheHandlerOnlyWhenItOverflows();
  void ctrlNavigationKeysShouldStillMoveTheCaret_data();
  void ctrlNavigationKeysShouldStillMoveTheCaret();
  void windowShortcutsShouldNotTakeKeysFromTheBox();
  void tabShouldMoveToTheOtherFocusStopOrBeTypedWhenThereIsNone_data();
  void tabShouldMoveToTheOtherFocusStopOrBeTypedWhenThereIsNone();

  void dropWithFilesShouldHandTheirPathsInOrder();
  void dropWithoutFilesShouldChangeNothing_data();
  void dropWithoutFilesShouldChangeNothing();

  void coloursAndCentringShouldSurviveEachOtherAndNewText();
  void scrollBarColoursShouldPaintTheBarUntilTheDesktopsComeBack();

 private:
  // Valid only between init() and cleanup(); outside them the pointer is null.
  TextBox& box() { return *box_; }
  std::unique_ptr<TextBox> box_;
};

// Runs before each test function and each of its data rows, so no text, handler or undo step
// carries over. The clipboard outlives the box, hence it is set anew: "clip" still there
// afterwards shows that a key copied nothing.
void TextBoxTest::init() {
  box_ = std::make_unique<TextBox>(nullptr, QStringLiteral("txtCont"));
  box_->resize(400, 200);
  box_->show();
  QApplication::clipboard()->setText(QStringLiteral("clip"));
}

void TextBoxTest::cleanup() { box_.reset(); }

void TextBoxTest::setTextShouldKeepLoneBreaksNoBreakSpacesAndTabs() {
  const std::u16string text = u"a\nb\rc\u00A0d\te\r\nf";
  box().setText(text);
  QCOMPARE(q(box().text()), q(text));
  // Three breaks, a lone LF, a lone CR and a CR LF, make four blocks.
  QCOMPARE(box().document()->blockCount(), 4);
  QCOMPARE(documentText(box()), shownText(text));

  box().setSelStart(2);  // after the lone LF
  QTest::keyClicks(&box(), QStringLiteral("X"));
  // The c stood at 4; the X typed before it moved it to 5. A caret mapped on the text from before
  // that edit would land in front of the CR.
  box().setSelStart(5);  // after the lone CR
  QTest::keyClicks(&box(), QStringLiteral("Y"));
  QCOMPARE(q(box().text()), q(u"a\nXb\rYc\u00A0d\te\r\nf"));
  QCOMPARE(documentText(box()), shownText(box().text()));
}

void TextBoxTest::userEditShouldMapOntoTheTextAndRaiseChangedOncePerEdit_data() {
  QTest::addColumn<QString>("initial");
  // Start, length and caret are in units of the text, not document positions, so a CR LF counts as
  // two.
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("length");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<int>("caret");
  QTest::addColumn<int>("edits");  // changed() raised: once per edit of the text

  // For rows that do not read the clipboard: the same content init() puts there.
  const QString none = QStringLiteral("clip");
  QTest::newRow("typing into an empty box")
      << "" << 0 << 0 << none << clicks("ab") << "ab" << 2 << 2;
  // Five edits: two letters, the Enter, two letters. The Enter adds two units but raises the
  // signal once.
  QTest::newRow("Enter is CR LF") << "" << 0 << 0 << none
                                  << clicks("ab") + click(Qt::Key_Return) + clicks("cd")
                                  << "ab\r\ncd" << 6 << 5;
  QTest::newRow("Enter in an empty box") << "" << 0 << 0 << none << click(Qt::Key_Return) << "\r\n"
                                         << 2 << 1;
  QTest::newRow("keypad Enter is CR LF")
      << "ab" << 1 << 0 << none << click(Qt::Key_Enter, kKeypad) << "a\r\nb" << 3 << 1;
  QTest::newRow("Shift+Enter is CR LF")
      << "ab" << 1 << 0 << none << click(Qt::Key_Return, kShift) << "a\r\nb" << 3 << 1;
  // The box is alone in its window, so Tab has no other focus stop to go to and is typed.
  QTest::newRow("Tab stays a tab")
      << "ab" << 1 << 0 << none << click(Qt::Key_Tab) << "a\tb" << 2 << 1;
  QTest::newRow("Ctrl+Alt (AltGr) types its character")
      << "ab" << 1 << 0 << none << click(Qt::Key_At, kCtrl | kAlt) << "a@b" << 2 << 1;
  // The selection from 1, 4 units long, is b, CR, LF and c; the document sees only three
  // characters go.
  QTest::newRow("Ctrl+Alt (AltGr) over a selection across a line break")
      << "ab\r\ncd" << 1 << 4 << none << click(Qt::Key_At, kCtrl | kAlt) << "a@d" << 2 << 1;
  QTest::newRow("typing before a lone LF")
      << "a\nb" << 1 << 0 << none << clicks("X") << "aX\nb" << 2 << 1;
  QTest::newRow("typing after a lone CR")
      << "a\rb" << 2 << 0 << none << clicks("X") << "a\rXb" << 3 << 1;
  // The new break goes between the two old ones: the LF stays alone, the CR LF is the typed one,
  // the last CR stays alone. Read from the left the units still part that way, which gives the
  // three breaks the document holds.
  QTest::newRow("Enter between a lone LF and a lone CR")
      << "a\n\rb" << 2 << 0 << none << click(Qt::Key_Return) << "a\n\r\n\rb" << 4 << 1;
  QTest::newRow("typing after a no-break space")
      << QString::fromUtf16(u"a\u00A0b") << 2 << 0 << none << clicks("X")
      << QString::fromUtf16(u"a\u00A0Xb") << 3 << 1;
  // One keystroke takes both units of the CR LF, so the caret goes from 4 to 2.
  QTest::newRow("Backspace at the start of a line")
      << "ab\r\ncd" << 4 << 0 << none << click(Qt::Key_Backspace) << "abcd" << 2 << 1;
  QTest::newRow("Backspace after a lone LF")
      << "ab\ncd\re" << 3 << 0 << none << click(Qt::Key_Backspace) << "abcd\re" << 2 << 1;
  QTest::newRow("Delete at the end of a line")
      << "ab\r\ncd" << 2 << 0 << none << click(Qt::Key_Delete) << "abcd" << 2 << 1;
  QTest::newRow("Delete before a lone CR")
      << "ab\rcd\ne" << 2 << 0 << none << click(Qt::Key_Delete) << "abcd\ne" << 2 << 1;
  // The widget has nothing to delete, so no change is signalled, although a key was handled.
  QTest::newRow("Delete at the end of the text changes nothing")
      << "ab\r\n"
      << 4 << 0 << none << click(Qt::Key_Delete) << "ab\r\n"
      << 4 << 0;
  QTest::newRow("Backspace at the start changes nothing")
      << "\nab" << 0 << 0 << none << click(Qt::Key_Backspace) << "\nab" << 0 << 0;
  QTest::newRow("typing over a selection across a CR LF")
      << "ab\r\ncd" << 1 << 4 << none << clicks("X") << "aXd" << 2 << 1;
  QTest::newRow("typing over a selection across a lone LF")
      << "ab\ncd\re" << 1 << 3 << none << clicks("X") << "aXd\re" << 2 << 1;
  // One step to the right crosses both units of the break; Delete then takes the pair.
  QTest::newRow("Shift+Right over a line break, then Delete")
      << "ab\r\ncd" << 2 << 0 << none << click(Qt::Key_Right, kShift) + click(Qt::Key_Delete)
      << "abcd" << 2 << 1;
  QTest::newRow("Enter over a selection")
      << "abc" << 1 << 1 << none << click(Qt::Key_Return) << "a\r\nc" << 3 << 1;
  // Before and after, the document starts with a paragraph break. The break must still come out as
  // the typed CR LF and not as the old LF left in place.
  QTest::newRow("Enter over the whole text that starts with a lone LF")
      << "\nab" << 0 << 3 << none << click(Qt::Key_Return) << "\r\n"
      << 2 << 1;
  QTest::newRow("Enter over the whole text that ends with a lone CR")
      << "ab\r" << 0 << 3 << none << click(Qt::Key_Return) << "\r\n"
      << 2 << 1;
  // The document reads the same before and after, a break between a and b; only the report of the
  // edit shows that the CR gave way to a CR LF.
  QTest::newRow("Enter over a lone CR")
      << "a\rb" << 1 << 1 << none << click(Qt::Key_Return) << "a\r\nb" << 3 << 1;
  QTest::newRow("Shift+Insert of a line break over a lone LF")
      << "a\nb" << 1 << 1 << "\n"
      << click(Qt::Key_Insert, kShift) << "a\r\nb" << 3 << 1;
  QTest::newRow("Backspace over the whole text")
      << "a\nb\rc" << 0 << 5 << none << click(Qt::Key_Backspace) << "" << 0 << 1;
  // Pasted are four letters and three breaks of two units each, 10 units, which puts the caret at
  // 1 + 10 = 11. The box's own lone LF after the paste is not touched.
  QTest::newRow("Shift+Insert pastes every line break as CR LF")
      << "a\nb" << 1 << 0 << "m\nn\ro\r\np" << click(Qt::Key_Insert, kShift)
      << "am\r\nn\r\no\r\np\nb" << 11 << 1;
  QTest::newRow("Shift+Insert over a selection across a line break")
      << "ab\r\ncd" << 1 << 4 << "X\nY" << click(Qt::Key_Insert, kShift) << "aX\r\nYd" << 5 << 1;
  QTest::newRow("Shift+Insert keeps a no-break space and a tab")
      << "" << 0 << 0 << QString::fromUtf16(u"\u00A0\t") << click(Qt::Key_Insert, kShift)
      << QString::fromUtf16(u"\u00A0\t") << 2 << 1;
  QTest::newRow("Shift+Delete cuts across a line break")
      << "ab\r\ncd" << 1 << 4 << none << click(Qt::Key_Delete, kShift) << "ad" << 1 << 1;
}

void TextBoxTest::userEditShouldMapOntoTheTextAndRaiseChangedOncePerEdit() {
  QFETCH(QString, initial);
  QFETCH(int, start);
  QFETCH(int, length);
  QFETCH(QString, clipboard);
  QFETCH(QTestEventList, keys);
  QFETCH(QString, expected);
  QFETCH(int, caret);
  QFETCH(int, edits);

  box().setText(u(initial));
  box().setSelStart(start);
  // Set after the start, because the length counts from there.
  box().setSelLength(length);
  QApplication::clipboard()->setText(clipboard);
  QStringList seen;
  // Connected only now, so the signal raised by setText above is not counted as an edit.
  connect(&box(), &TextBox::changed, this, [&] { seen.append(q(box().text())); });

  keys.simulate(&box());

  QCOMPARE(q(box().text()), expected);
  QCOMPARE(documentText(box()), shownText(box().text()));
  QCOMPARE(box().selStart(), caret);
  QCOMPARE(seen.size(), edits);
  // Guarded because last() must not be called on an empty list.
  if (edits > 0) QCOMPARE(seen.last(), expected);  // the handler sees the edit already made
}

void TextBoxTest::undoAndRedoShouldMapOntoTheText() {
  box().setText(u"a\nb");
  box().setSelStart(3);
  QTest::keyClicks(&box(), QStringLiteral("XY"));
  QTest::keyClick(&box(), Qt::Key_Return);
  QTest::keyClicks(&box(), QStringLiteral("Z"));
  const QString typed = QStringLiteral("a\nbXY\r\nZ");
  QCOMPARE(q(box().text()), typed);

  // Ctrl+Z is not the widget's to act on; its context menu undoes through these slots.
  QSignalSpy changes(&box(), &TextBox::changed);
  // Checked after each step, not just at the end, since an undo is an edit of the document like
  // any other and the text must follow each one. The loop ends at the text that was set, so
  // setText itself cannot be undone.
  while (box().document()->isUndoAvailable()) {
    box().undo();
    QCOMPARE(documentText(box()), shownText(box().text()));
  }
  QCOMPARE(q(box().text()), QStringLiteral("a\nb"));
  // How many steps the typing makes depends on how Qt merges keystrokes, so only a lower bound is
  // asked for.
  QVERIFY(changes.count() >= 1);
  while (box().document()->isRedoAvailable()) {
    box().redo();
    QCOMPARE(documentText(box()), shownText(box().text()));
  }
  QCOMPARE(q(box().text()), typed);

  // A line break the user deletes and restores comes back as CR LF.
  box().setText(u"a\rb");
  box().setSelStart(2);
  QTest::keyClick(&box(), Qt::Key_Backspace);
  QCOMPARE(q(box().text()), QStringLiteral("ab"));
  box().undo();
  QCOMPARE(q(box().text()), QStringLiteral("a\r\nb"));
}

void TextBoxTest::typingIntoAFullPageShouldEditOnlyWhereTyped() {
  std::u16string page;
  while (page.size() < 10000) page += u"una l\u00EDnea\r\notra\nm\u00E1s\r\t\u00A0fin ";
  // One pass of the pattern is 26 units, so the loop stops after 385 passes, at 10010. The cut to
  // 10000 falls right behind an "otra" and its LF, so no CR LF is split.
  page.resize(10000);
  box().setText(page);
  box().setSelStart(5000);
  // Read back rather than assumed, since a caret asked for inside a CR LF is moved. Here 5000 is
  // 192 passes and 8 units, inside a word, so it stays.
  const int at = box().selStart();
  QSignalSpy edits(box().document(), &QTextDocument::contentsChange);
  QSignalSpy changes(&box(), &TextBox::changed);

  QTest::keyClicks(&box(), QStringLiteral("Q"));

  // One edit of one character: the widget's text was not set anew, and its undo survives.
  QCOMPARE(edits.count(), 1);
  // The signal's arguments are position, characters removed and characters added: none removed,
  // one added.
  QCOMPARE(edits.at(0).at(1).toInt(), 0);
  QCOMPARE(edits.at(0).at(2).toInt(), 1);
  QVERIFY(box().document()->isUndoAvailable());
  QCOMPARE(changes.count(), 1);
  page.insert(static_cast<std::size_t>(at), u"Q");
  QVERIFY(box().text() == page);
  QCOMPARE(box().selStart(), at + 1);
}

// A block that dropped its glyphs is shaped whole again by every paint of a part of it.
void TextBoxTest::everyBlockShouldKeepItsGlyphsAfterAnyEdit_data() {
  QTest::addColumn<QTestEventList>("edit");
  QTestEventList none;
  QTestEventList letter;
  letter.addKeyClick(Qt::Key_A);
  QTestEventList enter;
  enter.addKeyClick(Qt::Key_Return);
  QTestEventList paste;
  paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
  // Starts as a copy of the Enter events, so the undo has a break to take back.
  QTestEventList undo = enter;
  undo.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
  QTest::newRow("text set") << none;
  QTest::newRow("letter typed") << letter;
  QTest::newRow("line broken") << enter;
  QTest::newRow("lines pasted") << paste;
  QTest::newRow("break undone") << undo;
}

void TextBoxTest::everyBlockShouldKeepItsGlyphsAfterAnyEdit() {
  QFETCH(QTestEventList, edit);
  QApplication::clipboard()->setText(QStringLiteral("x\ny\nz"));
  // Two CR LF in a row make an empty block, so the check also covers a block without a glyph.
  box().setText(u"una l\u00EDnea\r\notra\r\n\r\nfin");
  box().setSelStart(6);
  edit.simulate(&box());
  // Lets pending layout and paint work run first, as it is part of what the blocks must come
  // through.
  QCoreApplication::processEvents();
  for (QTextBlock block = box().document()->begin(); block.isValid(); block = block.next()) {
    // With its cache off, a QTextLayout does not hold on to the shaped glyphs. The flag is set per
    // layout, so blocks that an edit creates need it as well.
    QVERIFY2(block.layout()->cacheEnabled(), qPrintable(block.text()));
  }
}

void TextBoxTest::reportWiderThanTheEditShouldKeepTheUntouchedLineBreaks_data() {
  QTest::addColumn<int>("insertAt");  // document position of the typed "Y", or -1
  QTest::addColumn<QString>("expected");

  // A change of character format is reported as an edit of every character it covers.
  QTest::newRow("a format change alone") << -1 << "ab\ncd\ref";
  // 8 is the end of the document: six letters and two breaks of one character each.
  QTest::newRow("an insert after the format change") << 8 << "ab\ncd\refY";
  QTest::newRow("an insert before the format change") << 0 << "Yab\ncd\ref";
}

void TextBoxTest::reportWiderThanTheEditShouldKeepTheUntouchedLineBreaks() {
  QFETCH(int, insertAt);
  QFETCH(QString, expected);
  box().setText(u"ab\ncd\ref");
  QSignalSpy changes(&box(), &TextBox::changed);

  QTextCursor cursor(box().document());
  // The edit block joins the format change and the insert into one report, wider than the one
  // character that really went in.
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  QTextCharFormat blue;
  blue.setForeground(Qt::blue);
  cursor.mergeCharFormat(blue);
  if (insertAt >= 0) {
    cursor.setPosition(insertAt);
    cursor.insertText(QStringLiteral("Y"));
  }
  cursor.endEditBlock();

  QCOMPARE(q(box().text()), expected);
  QCOMPARE(documentText(box()), shownText(box().text()));
  // The signal follows the text, not the report: a new colour alone is no change.
  QCOMPARE(changes.count(), insertAt >= 0 ? 1 : 0);
}

void TextBoxTest::reportThatDoesNotAddUpShouldStillBringTheTextInStep_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("removed");
  QTest::addColumn<int>("added");

  // What the document reports after "Y" went in at position 4 of "ab\ncd\ref".
  QTest::newRow("nothing added") << 4 << 0 << 0;
  QTest::newRow("nothing at the start") << 0 << 0 << 0;
  QTest::newRow("counts beyond both ends") << 4 << 100 << 100;
  QTest::newRow("removed beyond the end") << 4 << 20 << 1;
}

void TextBoxTest::reportThatDoesNotAddUpShouldStillBringTheTextInStep() {
  QFETCH(int, position);
  QFETCH(int, removed);
  QFETCH(int, added);
  box().setText(u"ab\ncd\ref");
  QTextDocument& doc = *box().document();
  {
    // Keeps the box from hearing of the insert. The inner scope ends the blocking before the
    // made-up report is sent, or that would be swallowed too.
    const QSignalBlocker unreported(&doc);
    QTextCursor at(&doc);
    at.setPosition(4);
    at.insertText(QStringLiteral("Y"));
  }

  emit doc.contentsChange(position, removed, added);

  // Position 4 lies behind the c: a, b and the LF come first. Both lone breaks must keep their
  // kind, so the text may not simply be rebuilt from the document, where all breaks look alike.
  QCOMPARE(q(box().text()), QStringLiteral("ab\ncYd\ref"));
  QCOMPARE(documentText(box()), shownText(box().text()));
}

void TextBoxTest::setTextShouldRaiseChangedBeforeItReturnsEvenForTheSameText() {
  QStringList seen;
  connect(&box(), &TextBox::changed, this, [&] { seen.append(q(box().text())); });
  box().setText(u"x\ny");
  // Checked without running the event loop, so the signal must have been raised inside setText and
  // not queued.
  QCOMPARE(seen, QStringList{QStringLiteral("x\ny")});
  box().setText(u"x\ny");
  QCOMPARE(seen.size(), 2);
  box().setText(u"");
  QCOMPARE(seen.size(), 3);
  QCOMPARE(documentText(box()), QString());
}

void TextBoxTest::setTextInsideChangedShouldRunNestedAndTheInnerTextShouldWin() {
  QStringList seen;
  connect(&box(), &TextBox::changed, this, [&] {
    seen.append(q(box().text()));
    // Ends the recursion: the inner text is a different one, so the nested run only records it.
    if (box().text() == u"outer") {
      box().setText(u"inner\rpiece");
      QCOMPARE(seen.size(), 2);  // the nested run ended before the nested setText returned
    }
  });
  QSignalSpy changes(&box(), &TextBox::changed);

  box().setText(u"outer");

  QCOMPARE(changes.count(), 2);
  QCOMPARE(seen, (QStringList{QStringLiteral("outer"), QStringLiteral("inner\rpiece")}));
  QCOMPARE(q(box().text()), QStringLiteral("inner\rpiece"));
  QCOMPARE(documentText(box()), shownText(box().text()));
}

void TextBoxTest::setTextInsideChangedOfAUserEditShouldTakeOverTheWidget() {
  // As a full page does: what is typed beyond three units is taken off again.
  connect(&box(), &TextBox::changed, this, [&] {
    // The setText below raises the signal again from inside this handler; with three units left,
    // that nested run stops here.
    if (box().text().size() <= 3) return;
    box().setText(box().text().substr(0, 3));
    box().setSelStart(3);
  });
  QTest::keyClicks(&box(), QStringLiteral("ab"));
  QTest::keyClick(&box(), Qt::Key_Return);
  QTest::keyClicks(&box(), QStringLiteral("cd"));
  // Enter makes "ab\r\n", 4 units, and the cut at 3 leaves a lone CR, which the box must hold as
  // such. The c and the d are then each typed as a fourth unit and taken off.
  QCOMPARE(q(box().text()), QStringLiteral("ab\r"));
  QCOMPARE(documentText(box()), shownText(box().text()));
  QCOMPARE(box().selStart(), 3);
}

void TextBoxTest::keystrokeShouldRaiseChangedOnceEvenWhenTheWidgetEditsTwice() {
  // Typing over in overwrite mode deletes, then inserts: two edits of the document.
  box().setText(u"ab\ncd");
  box().setOverwriteMode(true);
  QStringList seen;
  connect(&box(), &TextBox::changed, this, [&] { seen.append(q(box().text())); });
  QTest::keyClicks(&box(), QStringLiteral("X"));
  // The handler must see only the finished "Xb", not the text between the two edits with the a
  // gone and no X yet.
  QCOMPARE(seen, QStringList{QStringLiteral("Xb\ncd")});
}

void TextBoxTest::selectionShouldCountInTextUnits_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("length");
  QTest::addColumn<int>("selStart");
  QTest::addColumn<int>("selLength");
  QTest::addColumn<QString>("selText");

  // The text is "ab\r\ncd\ne": 8 units.
  QTest::newRow("across a CR LF") << 1 << 4 << 1 << 4 << "b\r\nc";
  QTest::newRow("after a CR LF") << 4 << 2 << 4 << 2 << "cd";
  QTest::newRow("across a lone LF") << 5 << 2 << 5 << 2 << "d\n";
  QTest::newRow("length beyond the end") << 6 << 100 << 6 << 2 << "\ne";
  // Clamped to the length of the text, 8, where nothing is left to select.
  QTest::newRow("start beyond the end") << 100 << 2 << 8 << 0 << "";
  QTest::newRow("start below 0") << -3 << 2 << 0 << 2 << "ab";
  QTest::newRow("negative length") << 2 << -1 << 2 << 0 << "";
  // A caret cannot stand inside a CR LF, which is one character of the document: it goes back to
  // 2, in front of the pair.
  QTest::newRow("start between CR and LF") << 3 << 0 << 2 << 0 << "";
  // The end asked for is 1 + 2 = 3, between CR and LF. It moves back to 2 and leaves one unit
  // selected.
  QTest::newRow("end between CR and LF") << 1 << 2 << 1 << 1 << "b";
}

void TextBoxTest::selectionShouldCountInTextUnits() {
  QFETCH(int, start);
  QFETCH(int, length);
  QFETCH(int, selStart);
  QFETCH(int, selLength);
  QFETCH(QString, selText);
  box().setText(u"ab\r\ncd\ne");
  QSignalSpy changes(&box(), &TextBox::changed);

  box().setSelStart(start);
  box().setSelLength(length);

  QCOMPARE(box().selStart(), selStart);
  QCOMPARE(box().selLength(), selLength);
  QCOMPARE(q(box().selText()), selText);
  // Moving the caret or selecting is not an edit and must not raise the change signal.
  QCOMPARE(changes.count(), 0);
}

void TextBoxTest::selectionMadeWithTheKeyboardShouldCountCrLfAsTwo() {
  box().setText(u"ab\r\ncd\ne");
  box().setSelStart(1);
  for (int k = 0; k < 5; ++k) QTest::keyClick(&box(), Qt::Key_Right, kShift);
  QCOMPARE(box().selStart(), 1);
  // Five steps cross b, CR LF, c, d and LF: 1 + 2 + 1 + 1 + 1 = 6 units.
  QCOMPARE(box().selLength(), 6);
  QCOMPARE(q(box().selText()), QStringLiteral("b\r\ncd\n"));
}

// The box maps a selection from the positions it mapped last; each step must still give what a
// box that never mapped anything gives for the same selection, before and after an edit.
void TextBoxTest::selectionMovedStepByStepShouldCountAsOneMadeAfresh() {
  const std::u16string text = u"ab\r\ncd\ne\rf\r\n\r\ngh";
  box().setText(text);
  box().setSelStart(static_cast<int>(text.size()));
  // A failed QVERIFY2 returns only from this lambda, so the later steps still run; the step's name
  // tells which one failed.
  const auto check = [this](const char* step) {
    TextBox fresh(nullptr, QStringLiteral("fresh"));
    fresh.setText(box().text());
    fresh.setTextCursor(box().textCursor());
    QVERIFY2(box().selStart() == fresh.selStart(), step);
    QVERIFY2(box().selLength() == fresh.selLength(), step);
  };
  // The 16 units are 13 document characters, so 12 steps to the left end behind the first a and
  // cross each kind of break on the way.
  for (int k = 0; k < 12; ++k) {
    QTest::keyClick(&box(), Qt::Key_Left, kShift);
    check("Shift+Left");
  }
  for (int k = 0; k < 5; ++k) {
    QTest::keyClick(&box(), Qt::Key_Right, kShift);
    check("Shift+Right");
  }
  QTest::keyClick(&box(), Qt::Key_Up, kShift);
  check("Shift+Up");
  // Goes to the start and adds a CR LF and an x there. All that follows moves by 3 units but only
  // by 2 document positions, so positions mapped before the edit no longer hold.
  QTest::keyClick(&box(), Qt::Key_Home, kCtrl);
  QTest::keyClick(&box(), Qt::Key_Return);
  QTest::keyClicks(&box(), QStringLiteral("x"));
  QTest::keyClick(&box(), Qt::Key_End, kCtrl);
  QTest::keyClick(&box(), Qt::Key_Left, kShift);
  check("Shift+Left after an edit before it");
  box().setText(u"\r\n\r\nz");
  box().setSelStart(4);
  QTest::keyClick(&box(), Qt::Key_Right, kShift);
  check("Shift+Right in a new text");
}

void TextBoxTest::selStartBeyondTheEndShouldPutTheCaretAtTheEnd() {
  box().setText(u"ab\r\ncd\r");
  box().setSelStart(40);
  // The text has 7 units. Its last is a lone CR, so the end is on the empty last line, and the Z
  // goes behind the break.
  QCOMPARE(box().selStart(), 7);
  QTest::keyClicks(&box(), QStringLiteral("Z"));
  QCOMPARE(q(box().text()), QStringLiteral("ab\r\ncd\rZ"));
}

void TextBoxTest::caretPlacedFarAwayShouldScrollTheViewAsTheBareWidgetDoes_data() {
  QTest::addColumn<int>("lineLength");  // characters of each line, the break not counted
  QTest::addColumn<bool>("setAtEnd");   // the text set with the caret at its end
  QTest::addColumn<int>("from");        // where the caret is before, in the text's units
  QTest::addColumn<int>("to");
  QTest::addColumn<int>("selected");  // units selected from `to` on
  // Stands for the end of the text, whose length the rows do not know; the test puts the real
  // value in.
  constexpr int kEnd = -1;

  QTest::newRow("short lines, to the end") << 60 << false << 0 << kEnd << 0;
  QTest::newRow("short lines, to the middle") << 60 << false << 0 << 5000 << 0;
  // A line takes 62 units with its CR LF, so 1500 is on the 25th line.
  QTest::newRow("short lines, a page below") << 60 << false << 0 << 1500 << 0;
  QTest::newRow("short lines, back to the start") << 60 << false << kEnd << 0 << 0;
  QTest::newRow("short lines, all selected") << 60 << false << 0 << 0 << kEnd;
  QTest::newRow("wrapped lines, to the end") << 700 << false << 0 << kEnd << 0;
  QTest::newRow("wrapped lines, to the middle") << 700 << false << 0 << 5000 << 0;
  QTest::newRow("one long line, to the end") << 10000 << false << 0 << kEnd << 0;
  QTest::newRow("set with the caret at the end, then to it") << 60 << true << kEnd << kEnd << 0;
  QTest::newRow("set with the caret at the end, then to the start") << 60 << true << kEnd << 0 << 0;
  QTest::newRow("wrapped lines set with the caret at the end, then to it")
      << 700 << true << kEnd << kEnd << 0;
}

// The bare widget starts from its own set, with the caret at the start.
void TextBoxTest::caretPlacedFarAwayShouldScrollTheViewAsTheBareWidgetDoes() {
  QFETCH(int, lineLength);
  QFETCH(bool, setAtEnd);
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(int, selected);
  std::u16string text;
  while (text.size() < 10000) {
    // A space in every seventh place gives the long lines spots to wrap at.
    for (int i = 0; i < lineLength; ++i) text += i % 7 == 6 ? u' ' : u'x';
    text += u"\r\n";
  }
  // Cuts the last line short, and in the row with one long line it removes the break as well,
  // leaving a single block.
  text.resize(10000);
  const int end = static_cast<int>(text.size());
  const auto at = [end](int position) { return position < 0 ? end : position; };
  // Turns a place in the text into a document position by measuring how long the part before it is
  // when shown. With lines of 60, unit 5000 has 80 CR LF before it, so it becomes 4920.
  const auto shownAt = [&](int units) {
    return static_cast<int>(shownText(text.substr(0, static_cast<std::size_t>(units))).size());
  };
  QPlainTextEdit bare;
  // Frame, scroll bar, wrapping and size decide how much text fits in the view and where lines
  // break; they must agree for the two views to be comparable.
  bare.setFrameShape(box().frameShape());
  bare.setVerticalScrollBarPolicy(box().verticalScrollBarPolicy());
  bare.setWordWrapMode(box().wordWrapMode());
  bare.resize(box().size());
  bare.show();
  bare.setPlainText(shownText(text));
  QTextCursor cursor = bare.textCursor();
  if (setAtEnd) {
    box().setText(text);
    box().setSelStart(end);  // a view scrolled down before, and an edit to undo
    QTest::keyClicks(&box(), QStringLiteral("y"));
    box().setText(text, TextBox::CaretAfterSet::AtEnd);
    QCOMPARE(box().selStart(), end);
    // The caret is at the end while the view is at the top: setting the text this way must not
    // scroll, even though the view was scrolled down before.
    QCOMPARE(box().cursorForPosition({0, 0}).position(), 0);  // the view shows the start
    QVERIFY(!box().document()->isUndoAvailable());
  } else {
    box().setText(text);
    box().setSelStart(at(from));
    cursor.setPosition(shownAt(at(from)));
    bare.setTextCursor(cursor);
  }

  // In the rows set with the caret at the end, the box is asked for a place it may already be at,
  // and it must still scroll there as the bare widget does coming from the start.
  box().setSelStart(at(to));
  box().setSelLength(selected < 0 ? end : selected);
  cursor.setPosition(shownAt(at(to)));
  // Keeping the anchor leaves one end of the selection at `to` and puts the caret at the other, so
  // it is the selection's far end that both views scroll to.
  cursor.setPosition(shownAt(selected < 0 ? end : at(to) + selected), QTextCursor::KeepAnchor);
  bare.setTextCursor(cursor);

  // The same text at the top of the view, and the caret at the same place in it.
  QCOMPARE(box().cursorForPosition({0, 0}).position(), bare.cursorForPosition({0, 0}).position());
  QCOMPARE(box().cursorRect(), bare.cursorRect());
}

void TextBoxTest::oneKeystrokeShouldRaiseKeyDownThenKeyPressThenChanged() {
  QStringList log;
  box().setKeyDownHandler([&](int& code, int shift) {
    log.append(QStringLiteral("down %1 %2 [%3]").arg(code).arg(shift).arg(q(box().text())));
  });
  box().setKeyPressHandler([&](int& code) {
    log.append(QStringLiteral("press %1 [%2]").arg(code).arg(q(box().text())));
  });
  connect(&box(), &TextBox::changed, this,
          [&] { log.append(QStringLiteral("changed [%1]").arg(q(box().text()))); });

  QTest::keyClick(&box(), Qt::Key_A);

  // The empty brackets show that both handlers run while the text is still unchanged. Key-down
  // gets the code of the key, 65, and key-press that of the character, 97 for a small a.
  QCOMPARE(log, (QStringList{"down 65 0 []", "press 97 []", "changed [a]"}));
}

void TextBoxTest::keyDownShouldComeWithTheKeyCodeAndShiftBits_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<int>("code");
  QTest::addColumn<int>("shift");
  QTest::addColumn<QString>("text");  // what the platform reports; null: what QTest derives

  QTest::newRow("Left") << int(Qt::Key_Left) << kNone << 37 << 0 << QString();
  QTest::newRow("Shift+Left") << int(Qt::Key_Left) << kShift << 37 << 1 << QString();
  QTest::newRow("Right") << int(Qt::Key_Right) << kNone << 39 << 0 << QString();
  QTest::newRow("F1") << int(Qt::Key_F1) << kNone << 112 << 0 << QString();
  QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << kCtrl << 112 << 2 << QString();
  QTest::newRow("Tab") << int(Qt::Key_Tab) << kNone << 9 << 0 << QString();
  QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << kCtrl << 9 << 2 << QString();
  QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << kCtrl << 46 << 2 << QString();
  // Qt has one key value for both plus keys; only the keypad modifier tells them apart.
  QTest::newRow("Ctrl+main +") << int(Qt::Key_Plus) << kCtrl << 187 << 2 << QString();
  QTest::newRow("Ctrl+keypad +") << int(Qt::Key_Plus) << (kCtrl | kKeypad) << 107 << 2 << QString();
  QTest::newRow("Ctrl+keypad separator")
      << int(Qt::Key_Comma) << (kCtrl | kKeypad) << 108 << 2 << QString();
  QTest::newRow("Ctrl+Shift+L") << int(Qt::Key_L) << (kCtrl | kShift) << 76 << 3 << QString();
  // No modifier is passed with the key, yet the bit is expected: pressing Ctrl already counts as
  // Ctrl held, as the Shift row below has it for Shift.
  QTest::newRow("the Ctrl key itself") << int(Qt::Key_Control) << kNone << 17 << 2 << QString();
  QTest::newRow("Ctrl+ñ") << int(Qt::Key_Ntilde) << kCtrl << 192 << 2 << "ñ";
  QTest::newRow("Ctrl+ç") << int(Qt::Key_Ccedilla) << kCtrl << 191 << 2 << "ç";
  QTest::newRow("Ctrl+<") << int(Qt::Key_Less) << kCtrl << 226 << 2 << "<";
  QTest::newRow("Ctrl+é, a key without a classic code")
      << int(Qt::Key_Eacute) << kCtrl << 223 << 2 << "é";
  // The code is that of the key 2, 50, not of the @ it types. The bits add up: 2 for Ctrl and 4
  // for Alt.
  QTest::newRow("Ctrl+Alt (AltGr) with a character")
      << int(Qt::Key_2) << (kCtrl | kAlt) << 50 << 6 << "@";
  QTest::newRow("the Shift key itself") << int(Qt::Key_Shift) << kNone << 16 << 1 << QString();
}

void TextBoxTest::keyDownShouldComeWithTheKeyCodeAndShiftBits() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(int, code);
  QFETCH(int, shift);
  QFETCH(QString, text);
  QList<QPair<int, int>> downs;
  box().setKeyDownHandler([&](int& c, int s) { downs.append({c, s}); });

  // Null, not merely empty: a row could also give an empty text to say that the key types nothing.
  if (text.isNull()) {
    QTest::keyClick(&box(), Qt::Key(key), modifiers);
  } else {
    QTest::sendKeyEvent(QTest::Click, &box(), Qt::Key(key), text, modifiers);
  }

  QVERIFY(!downs.isEmpty());  // QTest presses the modifier keys first: the key is the last
  QCOMPARE(downs.last(), qMakePair(code, shift));
}

void TextBoxTest::keyPressShouldComeWithTheCharacterCode_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QList<int>>("codes");

  QTest::newRow("a") << int(Qt::Key_A) << kNone << QList<int>{97};
  QTest::newRow("Enter") << int(Qt::Key_Return) << kNone << QList<int>{13};
  QTest::newRow("Backspace") << int(Qt::Key_Backspace) << kNone << QList<int>{8};
  QTest::newRow("Tab") << int(Qt::Key_Tab) << kNone << QList<int>{9};
  // With Ctrl, a letter gives its place in the alphabet: L is the twelfth, V the twenty-second, E
  // the fifth.
  QTest::newRow("Ctrl+L") << int(Qt::Key_L) << kCtrl << QList<int>{12};
  QTest::newRow("Ctrl+V") << int(Qt::Key_V) << kCtrl << QList<int>{22};
  QTest::newRow("Ctrl+E") << int(Qt::Key_E) << kCtrl << QList<int>{5};
  QTest::newRow("Ctrl+main + types nothing") << int(Qt::Key_Plus) << kCtrl << QList<int>{};
  // Ctrl and Alt together count as AltGr, so the character itself arrives and not a control code.
  QTest::newRow("Ctrl+Alt (AltGr) types its character")
      << int(Qt::Key_At) << (kCtrl | kAlt) << QList<int>{64};
  QTest::newRow("Left types nothing") << int(Qt::Key_Left) << kNone << QList<int>{};
  QTest::newRow("Delete types nothing") << int(Qt::Key_Delete) << kNone << QList<int>{};
  QTest::newRow("F1 types nothing") << int(Qt::Key_F1) << kNone << QList<int>{};
  QTest::newRow("Ctrl alone types nothing") << int(Qt::Key_Control) << kNone << QList<int>{};
}

void TextBoxTest::keyPressShouldComeWithTheCharacterCode() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QList<int>, codes);
  QList<int> presses;
  box().setKeyPressHandler([&](int& code) { presses.append(code); });

  QTest::keyClick(&box(), Qt::Key(key), modifiers);

  // An empty list means that the handler was not called at all. Modifier keys that QTest presses
  // on its own would show up here too, so they must not type either.
  QCOMPARE(presses, codes);
}

void TextBoxTest::cancelledKeyShouldDoNothingInTheWidget_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  // A 0 means that nothing is cancelled at that stage, so each row tests one handler alone.
  QTest::addColumn<int>("downCode");   // the key-down code the handler sets to 0, or 0
  QTest::addColumn<int>("pressCode");  // the key-press code the handler sets to 0, or 0

  QTest::newRow("letter at key-down") << int(Qt::Key_X) << kNone << 88 << 0;
  QTest::newRow("letter at key-press") << int(Qt::Key_X) << kNone << 0 << 120;
  QTest::newRow("Enter at key-down") << int(Qt::Key_Return) << kNone << 13 << 0;
  QTest::newRow("Enter at key-press") << int(Qt::Key_Return) << kNone << 0 << 13;
  QTest::newRow("Backspace at key-down") << int(Qt::Key_Backspace) << kNone << 8 << 0;
  QTest::newRow("Backspace at key-press") << int(Qt::Key_Backspace) << kNone << 0 << 8;
  QTest::newRow("Tab at key-press") << int(Qt::Key_Tab) << kNone << 0 << 9;
  QTest::newRow("Delete at key-down") << int(Qt::Key_Delete) << kNone << 46 << 0;
  QTest::newRow("Right at key-down") << int(Qt::Key_Right) << kNone << 39 << 0;
  QTest::newRow("Shift+Right at key-down") << int(Qt::Key_Right) << kShift << 39 << 0;
  QTest::newRow("Shift+Insert at key-down") << int(Qt::Key_Insert) << kShift << 45 << 0;
}

void TextBoxTest::cancelledKeyShouldDoNothingInTheWidget() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(int, downCode);
  QFETCH(int, pressCode);
  box().setText(u"ab\r\ncd");
  // In front of the line break each of the keys would have an effect: there is a letter to the
  // left, a break to delete or step over on the right, and a place to type.
  box().setSelStart(2);
  QList<int> presses;
  box().setKeyDownHandler([&](int& code, int) {
    if (code == downCode) code = 0;
  });
  box().setKeyPressHandler([&](int& code) {
    presses.append(code);
    if (code == pressCode) code = 0;
  });
  QSignalSpy changes(&box(), &TextBox::changed);

  QTest::keyClick(&box(), Qt::Key(key), modifiers);

  QCOMPARE(q(box().text()), QStringLiteral("ab\r\ncd"));
  QCOMPARE(box().selStart(), 2);
  QCOMPARE(box().selLength(), 0);
  QCOMPARE(changes.count(), 0);
  // Setting the code to 0 at key-down also stops the key-press handler from being called for that
  // key.
  if (downCode != 0) QCOMPARE(presses, QList<int>{});  // a key kept at key-down types nothing
}

void TextBoxTest::ctrlKeysShouldDoNothingInTheWidgetWhereTheHandlersDecideThem_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("text");  // what the platform reports the key typed
  QTest::addColumn<bool>("copies");   // the widget copies the selection "bx"

  QTest::newRow("Ctrl+Z undo") << int(Qt::Key_Z) << kCtrl << "z" << false;
  QTest::newRow("Ctrl+Y redo") << int(Qt::Key_Y) << kCtrl << "y" << false;
  QTest::newRow("Ctrl+A select all") << int(Qt::Key_A) << kCtrl << "a" << false;
  QTest::newRow("Ctrl+X cut") << int(Qt::Key_X) << kCtrl << "x" << false;
  QTest::newRow("Ctrl+C copy") << int(Qt::Key_C) << kCtrl << "c" << false;
  QTest::newRow("Ctrl+V paste") << int(Qt::Key_V) << kCtrl << "v" << false;
  QTest::newRow("Ctrl+K delete to the end of the line") << int(Qt::Key_K) << kCtrl << "k" << false;
  QTest::newRow("Ctrl+main +") << int(Qt::Key_Plus) << kCtrl << "+" << false;
  QTest::newRow("Ctrl+keypad +") << int(Qt::Key_Plus) << (kCtrl | kKeypad) << "+" << false;
  QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << kCtrl << "\b" << false;
  QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << kCtrl << "" << false;
  // The one key here that acts in the widget, since only the copy shortcut is handed over and
  // Ctrl+Insert still copies.
  QTest::newRow("Ctrl+Insert copies the selection") << int(Qt::Key_Insert) << kCtrl << "" << true;
  QTest::newRow("Ctrl+Shift+Insert") << int(Qt::Key_Insert) << (kCtrl | kShift) << "" << false;
  QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << kCtrl << "\r" << false;
  QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << kCtrl << "\t" << false;
  QTest::newRow("Ctrl+ñ") << int(Qt::Key_Ntilde) << kCtrl << "ñ" << false;
  // Without a character this is no AltGr input, so it must not type anything or undo as Ctrl+Z
  // would.
  QTest::newRow("Ctrl+Alt without a character") << int(Qt::Key_Z) << (kCtrl | kAlt) << "" << false;
  QTest::newRow("Ctrl+Shift+Z redo") << int(Qt::Key_Z) << (kCtrl | kShift) << "Z" << false;
}

void TextBoxTest::ctrlKeysShouldDoNothingInTheWidgetWhereTheHandlersDecideThem() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, text);
  QFETCH(bool, copies);
  box().setCtrlKeysToHandlers({QKeySequence::Copy});
  box().setText(u"ab\r\ncd");
  box().setSelStart(2);
  QTest::keyClicks(&box(), QStringLiteral("x"));  // an edit left to undo
  // Typing at another place keeps the y from merging with the x, so undoing it leaves the x to
  // undo and the y to redo. A key that did either would then change the text.
  box().setSelStart(0);
  QTest::keyClicks(&box(), QStringLiteral("y"));
  box().undo();  // and one to redo
  QVERIFY(box().document()->isUndoAvailable() && box().document()->isRedoAvailable());
  box().setSelStart(1);
  box().setSelLength(2);
  QSignalSpy changes(&box(), &TextBox::changed);

  // Sends the text the platform would report, because the one QTest derives for a key with Ctrl
  // can differ.
  QTest::sendKeyEvent(QTest::Click, &box(), Qt::Key(key), text, modifiers);

  // The undone y leaves "abx" on the first line, and the two units selected from 1 are "bx".
  QCOMPARE(q(box().text()), QStringLiteral("abx\r\ncd"));
  QCOMPARE(box().selStart(), 1);
  QCOMPARE(box().selLength(), 2);
  QCOMPARE(changes.count(), 0);
  QCOMPARE(QApplication::clipboard()->text(),
           copies ? QStringLiteral("bx") : QStringLiteral("clip"));
}

void TextBoxTest::ctrlKeysShouldEditAsInAnyTextBoxOtherwise_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("text");       // the text after the key, from "ab" with "b" selected
  QTest::addColumn<QString>("selected");   // the selection after the key
  QTest::addColumn<QString>("clipboard");  // "clip" before the key

  QTest::newRow("Ctrl+A selects all") << int(Qt::Key_A) << "ab"
                                      << "ab"
                                      << "clip";
  QTest::newRow("Ctrl+C copies") << int(Qt::Key_C) << "ab"
                                 << "b"
                                 << "b";
  QTest::newRow("Ctrl+X cuts") << int(Qt::Key_X) << "a"
                               << ""
                               << "b";
  QTest::newRow("Ctrl+V pastes over the selection") << int(Qt::Key_V) << "aclip"
                                                    << ""
                                                    << "clip";
  QTest::newRow("Ctrl+Z undoes the last edit") << int(Qt::Key_Z) << "a"
                                               << ""
                                               << "clip";
}

// Unlike the test above, nothing is handed to the handlers here, so the box keeps the usual
// editing keys.
void TextBoxTest::ctrlKeysShouldEditAsInAnyTextBoxOtherwise() {
  QFETCH(int, key);
  QFETCH(QString, text);
  QFETCH(QString, selected);
  QFETCH(QString, clipboard);
  box().setText(u"a");
  box().setSelStart(1);
  QTest::keyClicks(&box(), QStringLiteral("b"));  // an edit to undo
  // Selects the typed b, so that copying, cutting and pasting have something to act on and to
  // replace.
  box().setSelStart(1);
  box().setSelLength(1);
  QSignalSpy changes(&box(), &TextBox::changed);

  QTest::keyClick(&box(), Qt::Key(key), kCtrl);

  QCOMPARE(q(box().text()), text);
  QCOMPARE(q(box().selText()), selected);
  QCOMPARE(QApplication::clipboard()->text(), clipboard);
  // Rows that end with the text they began with, select all and copy, must not signal a change;
  // the others signal one, even the paste that both deletes and inserts.
  QCOMPARE(changes.count(), text == "ab" ? 0 : 1);
}

void TextBoxTest::contextMenuShouldNameOnlyTheShortcutsThatWork_data() {
  QTest::addColumn<bool>("toHandlers");
  QTest::addColumn<QStringList>("named");  // the items that name a shortcut
  QTest::newRow("any text box") << false << QStringList{"edit-undo", "edit-redo",  "edit-cut",
                                                        "edit-copy", "edit-paste", "select-all"};
  QTest::newRow("the handlers copy and paste") << true << QStringList{"edit-copy", "edit-paste"};
}

void TextBoxTest::contextMenuShouldNameOnlyTheShortcutsThatWork() {
  QFETCH(bool, toHandlers);
  QFETCH(QStringList, named);
  if (toHandlers) box().setCtrlKeysToHandlers({QKeySequence::Copy, QKeySequence::Paste});
  box().setText(u"ab");
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box().mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(box().viewport(), &event);

  // The menu must already be open when sendEvent returns, so the box may not wait in it; a menu
  // that blocked would stop the test here.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  QStringList withShortcut;
  QStringList items;
  for (QAction* item : menu->actions()) {
    if (item->isSeparator()) continue;
    items << item->objectName();
    // Qt writes a shortcut into an item's text behind a tab, so the tab shows that one is named.
    // The items are told apart by object name, which does not depend on the language.
    if (item->text().contains(u'\t')) withShortcut << item->objectName();
  }
  // Closed before the comparisons, which leave the function when they fail; an open popup would
  // otherwise catch the events of the next test.
  menu->close();
  QCOMPARE(withShortcut, named);
  // Every item stays.
  QCOMPARE(items, (QStringList{"edit-undo", "edit-redo", "edit-cut", "edit-copy", "edit-paste",
                               "edit-delete", "select-all"}));
}

void TextBoxTest::theWidgetsOwnCopyShouldCarryTheTextAsOwned() {
  box().setText(u"a\u00A0b\r\nc\rd");
  box().selectAll();
  box().copy();  // as the context menu's copy and Ctrl+Insert do
  // The CR LF goes out as a single LF, while the lone CR and the no-break space stay as they are.
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\u00A0b\nc\rd"));
}

void TextBoxTest::theWidgetsOwnPasteShouldGoToTheHandlerOnlyWhenItOverflows_data() {
  QTest::addColumn<int>("filler");
  QTest::addColumn<bool>("overflows");
  QTest::newRow("fits: the widget inserts it") << 100 << false;
  // The paste is 12 units once its breaks are CR LF, and 2 selected units go: 9994 - 2 + 12 =
  // 10004, just over the limit of 10000. With the filler of 100 the result is 114.
  QTest::newRow("overflows: the handler takes it") << 9990 << true;
}

// Either way the selection is replaced and every line break of the pasted text becomes a CR LF.
void TextBoxTest::theWidgetsOwnPasteShouldGoToTheHandlerOnlyWhenItOverflows() {
  QFETCH(int, filler);
  QFETCH(bool, overflows);
  const std::u16string rest(static_cast<std::size_t>(filler), u'x');
  box().setText(u"abcd" + rest);
  box().setSelStart(1);
  box().setSelLength(2);
  std::vector<std::u16string> handed;
  // The handler is given the whole text as it would be after the paste, not just the pasted part.
  box().setOverlongPasteHandler({.longest = kLongest, .kept = kLongest},
                                [&](std::u16string text) { handed.push_back(std::move(text)); });
  // One of each kind of break, with the paragraph separator at the end; all four must become CR
  // LF.
  QApplication::clipboard()->setText(QStringLiteral("1\r\n2\r3\n4\u2029"));
  QSignalSpy changes(&box(), &TextBox::changed);

  QTest::keyClick(&box(), Qt::Key_Insert, Qt::ShiftModifier);

  const std::u16string pasted = u"a1\r\n2\r\n3\r\n4\r\nd" + rest;
  if (overflows) {
    QCOMPARE(handed, std::vector<std::u16string>{pasted});
    QCOMPARE(changes.count(), 0);
    // The box leaves its text alone and signals nothing: what becomes of the text is up to the
    // handler.
    QCOMPARE(box().text(), u"abcd" + rest);
  } else {
    QVERIFY(handed.empty());
    QCOMPARE(box().text(), pasted);
  }
}

void TextBoxTest::ctrlNavigationKeysShouldStillMoveTheCaret_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<int>("selStart");
  QTest::addColumn<int>("selLength");

  // From the caret at 2 in "ab\r\ncd".
  QTest::newRow("Ctrl+End") << int(Qt::Key_End) << kCtrl << 6 << 0;
  QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << kCtrl << 0 << 0;
  QTest::newRow("Ctrl+Shift+End") << int(Qt::Key_End) << (kCtrl | kShift) << 2 << 4;
  // The selection runs backwards from 2, but selStart gives its lower end, 0, and not the caret's
  // starting point.
  QTest::newRow("Ctrl+Shift+Home") << int(Qt::Key_Home) << (kCtrl | kShift) << 0 << 2;
}

void TextBoxTest::ctrlNavigationKeysShouldStillMoveTheCaret() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(int, selStart);
  QFETCH(int, selLength);
  box().setText(u"ab\r\ncd");
  box().setSelStart(2);

  QTest::keyClick(&box(), Qt::Key(key), modifiers);

  QCOMPARE(box().selStart(), selStart);
  QCOMPARE(box().selLength(), selLength);
}

void TextBoxTest::windowShortcutsShouldNotTakeKeysFromTheBox() {
  QWidget window;
  // Parented to the window, which deletes it, so the raw pointers here need no delete.
  auto* inWindow = new TextBox(&window, QStringLiteral("txtCont"));
  auto* other = new QWidget(&window);
  other->setFocusPolicy(Qt::StrongFocus);
  auto* save = new QAction(&window);
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  window.addAction(save);
  QSignalSpy fired(save, &QAction::triggered);
  QList<int> downs;
  inWindow->setKeyDownHandler([&](int& code, int) { downs.append(code); });
  window.show();
  // Window shortcuts and keyboard focus work only in an active window.
  QVERIFY(QTest::qWaitForWindowActive(&window));

  // Proves that the shortcut is live; without this the unchanged count below could have another
  // cause.
  QTest::keyClick(other, Qt::Key_G, kCtrl);
  QCOMPARE(fired.count(), 1);  // the shortcut works in this window

  inWindow->setFocus();
  QTest::keyClick(inWindow, Qt::Key_G, kCtrl);
  QCOMPARE(fired.count(), 1);
  // The box sees both keys, Ctrl as 17 and G as 71, so the key was not just kept from the action
  // but reached the handler.
  QCOMPARE(downs, (QList<int>{17, 71}));
}

void TextBoxTest::tabShouldMoveToTheOtherFocusStopOrBeTypedWhenThereIsNone_data() {
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<bool>("otherShown");
  QTest::addColumn<Qt::FocusPolicy>("otherPolicy");
  QTest::addColumn<bool>("moves");
  QTest::newRow("Tab, another stop") << kNone << true << Qt::StrongFocus << true;
  QTest::newRow("Shift+Tab, another stop") << kShift << true << Qt::StrongFocus << true;
  QTest::newRow("Tab, the other box hidden") << kNone << false << Qt::StrongFocus << false;
  QTest::newRow("Tab, the other control takes no focus") << kNone << true << Qt::NoFocus << false;
}

void TextBoxTest::tabShouldMoveToTheOtherFocusStopOrBeTypedWhenThereIsNone() {
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(bool, otherShown);
  QFETCH(Qt::FocusPolicy, otherPolicy);
  QFETCH(bool, moves);
  QWidget window;
  auto* inWindow = new TextBox(&window, QStringLiteral("txtCont"));
  auto* other = new TextBox(&window, QStringLiteral("txtHelp"));
  other->move(0, 250);
  other->setFocusPolicy(otherPolicy);
  // Hiding it explicitly before the window shows keeps it hidden, as showing a parent does not
  // show such a child.
  other->setVisible(otherShown);
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  inWindow->setFocus();

  QTest::keyClick(inWindow, Qt::Key_Tab, modifiers);

  QCOMPARE(QApplication::focusWidget(), moves ? other : inWindow);
  // A tab is expected only where the focus stays and no modifier is held; a Tab that moves the
  // focus must not be typed as well.
  QCOMPARE(q(inWindow->text()), moves || modifiers != kNone ? QString() : QStringLiteral("\t"));
  if (!moves) return;
  // With just two stops, the same key in the same direction leads back to the first.
  QTest::keyClick(other, Qt::Key_Tab, modifiers);  // and back
  QCOMPARE(QApplication::focusWidget(), inWindow);
  QVERIFY(other->text().empty());
}

void TextBoxTest::dropWithFilesShouldHandTheirPathsInOrder() {
  box().setText(u"kept");
  QList<QStringList> drops;
  box().setDropHandler([&](const QStringList& paths) { drops.append(paths); });
  QMimeData data;
  // Given out of alphabetical order and with a space in one name, so a sorted list or an encoded
  // path would show.
  data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/b c.txt")),
                QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"))});

  // Shift proposes a move, so the copy expected below must have been chosen by the box.
  const DropResult result = dropOnto(box(), data, kShift);

  QCOMPARE(drops, (QList<QStringList>{{"/tmp/b c.txt", "/tmp/a.txt"}}));
  QVERIFY(result.enterAccepted && result.dropAccepted);
  // The files are only read: the drop is a copy, so no file manager removes them.
  QCOMPARE(result.enterAction, Qt::CopyAction);
  QCOMPARE(result.dropAction, Qt::CopyAction);
  QCOMPARE(q(box().text()), QStringLiteral("kept"));
}

void TextBoxTest::dropWithoutFilesShouldChangeNothing_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QList<QUrl>>("urls");

  QTest::newRow("dragged text") << "dropped" << QList<QUrl>{};
  QTest::newRow("a web address") << "" << QList<QUrl>{QUrl(QStringLiteral("https://x.es/a"))};
  QTest::newRow("nothing at all") << "" << QList<QUrl>{};
}

void TextBoxTest::dropWithoutFilesShouldChangeNothing() {
  QFETCH(QString, text);
  QFETCH(QList<QUrl>, urls);
  box().setText(u"kept\nas is");
  box().setSelStart(4);
  int handled = 0;
  box().setDropHandler([&](const QStringList&) { ++handled; });
  QSignalSpy changes(&box(), &TextBox::changed);
  QMimeData data;
  // Sets only the formats a row has, so that the last row carries data with no format at all.
  if (!text.isEmpty()) data.setText(text);
  if (!urls.isEmpty()) data.setUrls(urls);

  dropOnto(box(), data);

  QCOMPARE(handled, 0);
  QCOMPARE(changes.count(), 0);
  QCOMPARE(q(box().text()), QStringLiteral("kept\nas is"));
  // A text widget can move its caret along with a drag; here it must still be where it was set.
  QCOMPARE(box().selStart(), 4);
}

void TextBoxTest::coloursAndCentringShouldSurviveEachOtherAndNewText() {
  box().setBackColor(Rgb{26, 26, 26});
  box().setForeColor(Rgb{230, 230, 230});
  box().setCentered(true);
  // Set last, so the text has to take on colours and centring that were there before it.
  box().setText(u"corta\r\notra");
  QCOMPARE(box().palette().color(QPalette::Base), QColor(26, 26, 26));
  QCOMPARE(box().palette().color(QPalette::Text), QColor(230, 230, 230));
  QCOMPARE(box().backColor(), (Rgb{26, 26, 26}));

  const int width = box().viewport()->width();
  // "otra" fills a small part of the view, so centred it starts well beyond a quarter of the
  // width, and aligned to the left it starts close to 0.
  QVERIFY(lastLineStart(box()) > width / 4);  // the short line starts near the middle
  box().setCentered(false);
  QVERIFY(lastLineStart(box()) < width / 8);
}

void TextBoxTest::scrollBarColoursShouldPaintTheBarUntilTheDesktopsComeBack() {
  // Mean lightness of all pixels of the bar, from 0 for black to 1 for white. An average needs no
  // knowledge of where the style puts the handle.
  const auto lightness = [this] {
    const QImage bar = box().verticalScrollBar()->grab().toImage();
    double sum = 0;
    for (int y = 0; y < bar.height(); ++y) {
      for (int x = 0; x < bar.width(); ++x) sum += bar.pixelColor(x, y).lightnessF();
    }
    return sum / (bar.width() * bar.height());
  };
  box().setBackColor({40, 40, 40});
  // 200 lone CR make 201 lines, far more than the view holds, so the bar has something to scroll.
  box().setText(std::u16string(200, u'\r'));  // a handle shorter than the groove
  const double desktops = lightness();
  // The box is dark already, so this also shows that its back colour alone does not change the
  // bar.
  QVERIFY2(desktops > 0.5, qPrintable(QString::number(desktops)));

  box().setScrollBarColours(ScrollBarColours{{40, 40, 40}, {60, 60, 60}, {200, 200, 200}});
  // Below 0.35 the two dark colours must cover most of the bar: 40 and 60 of 255 are about 0.16
  // and 0.24, while 200 is about 0.78.
  QVERIFY2(lightness() < 0.35, qPrintable(QString::number(lightness())));

  box().setScrollBarColours(std::nullopt);
  // No colours means the desktop's own again, so the bar must average the same as before.
  QCOMPARE(lightness(), desktops);
}

QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"
