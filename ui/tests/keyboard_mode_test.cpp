// SPDX-License-Identifier: MIT
// The toolbar by keyboard, driven with keys as a user would: F10 or a lone Alt puts the focus
// mark on the toolbar, the arrows move it, Enter and Space press, Shift+F10 and the menu key
// arm auto-save, and Escape, a click or a typing key go back to the page. The page's own keys
// mean what they meant before once the mode is over.
#include <QAccessible>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>

#include "core/global.h"
#include "test_support/ui.h"
#include "toolkit/convert.h"
#include "toolkit/message_box.h"
#include "ui/about_box.h"

using namespace tallybird;
using namespace tallybird::ui;
using namespace tallybird::ui::testing;
using toolkit::Label;

namespace {

// An editor window on screen and active, whose pages are saved to a folder of its own.
struct ShownWindow {
  ShownWindow() {
    window.setSaveFolder({folder.path()});
    window.show();
    active = QTest::qWaitForWindowActive(&window);
  }
  QStringList savedFiles() const { return QDir(folder.path()).entryList(QDir::Files); }
  EstandControls& c() { return window.controls(); }
  // A key pressed and released where the keyboard's focus is, as the window system sends it.
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
  }
  void loneAlt() {
    QTest::keyPress(window.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(window.windowHandle(), Qt::Key_Alt);
  }
  QWidget* focus() const { return QApplication::focusWidget(); }

  QTemporaryDir folder;
  FrmEstand window;
  bool active = false;
};

// Whether `label` shows the focus mark: its fore colour just inside its edge.
bool marked(Label& label) {
  const QImage drawn = label.grab().toImage();
  return drawn.pixelColor(1, drawn.height() / 2) == toolkit::toQColor(label.foreColor());
}

}  // namespace

class KeyboardModeTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void cleanup() {
    closeOpenedWindows();
    mdlGlobal::darkMode = false;
  }

  void f10AndALoneAltShouldMarkTheFirstToolbarButtonOpeningTheToolbar_data() {
    QTest::addColumn<bool>("alt");
    QTest::newRow("F10") << false;
    QTest::newRow("Alt alone") << true;
  }
  void f10AndALoneAltShouldMarkTheFirstToolbarButtonOpeningTheToolbar() {
    QFETCH(bool, alt);
    ShownWindow shown;
    QVERIFY(shown.active);
    Label& first = *shown.c().lblButton[kNewWindowButton];
    QVERIFY(!marked(first));

    alt ? shown.loneAlt() : shown.key(Qt::Key_F10);

    QVERIFY(shown.c().frmeTools.isVisible());
    QCOMPARE(shown.focus(), &first);
    QVERIFY(marked(first));
    QVERIFY(shown.window.keyboardMode().isOn());
  }

  void altWithAnotherKeyOrAClickShouldLeaveTheFocusInThePage() {
    ShownWindow shown;
    QWindow* handle = shown.window.windowHandle();
    QTest::keyPress(handle, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(handle, Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(handle, Qt::Key_Alt);
    QTest::keyPress(handle, Qt::Key_Alt, Qt::AltModifier);
    QTest::mouseClick(&shown.c().txtCont, Qt::LeftButton, Qt::AltModifier);
    QTest::keyRelease(handle, Qt::Key_Alt);
    QCOMPARE(shown.focus(), &shown.c().txtCont);
    QVERIFY(!shown.c().frmeTools.isVisible());
  }

  void arrowsShouldMoveTheMarkOverButtonsTabsAndMenuButtonRoundTheEnds() {
    ShownWindow shown;
    EstandControls& c = shown.c();
    shown.key(Qt::Key_Plus, Qt::ControlModifier);  // two pages: tabs 1 and 0
    shown.key(Qt::Key_F10);
    std::vector<QWidget*> visited;
    for (int i = 0; i < 10; ++i) {
      visited.push_back(shown.focus());
      shown.key(Qt::Key_Right);
    }
    QCOMPARE(visited,
             (std::vector<QWidget*>{c.lblButton[0], c.lblButton[1], c.lblButton[2], c.lblButton[6],
                                    c.lblButton[4], c.lblButton[3], c.lblTab[1], c.lblTab[0],
                                    c.lblButton[5], c.lblButton[0]}));
    shown.key(Qt::Key_Left);
    QCOMPARE(shown.focus(), c.lblButton[kNewWindowButton]);
    shown.key(Qt::Key_Left);
    QCOMPARE(shown.focus(), c.lblButton[kMenuButton]);
    QVERIFY(marked(*c.lblButton[kMenuButton]));
    QVERIFY(!marked(*c.lblButton[kNewWindowButton]));
  }

  void enterAndSpaceShouldPressAsALeftClick() {
    ShownWindow shown;
    EstandControls& c = shown.c();
    shown.key(Qt::Key_F10);
    for (int i = 0; i < 4; ++i) shown.key(Qt::Key_Right);  // the colour button
    shown.key(Qt::Key_Return);
    QVERIFY(mdlGlobal::darkMode);
    QVERIFY(!c.frmeTools.isVisible());  // its command closes the toolbar, as a click does
    QCOMPARE(shown.focus(), &c.txtCont);

    // The menu button keeps the mark: it opens and closes the toolbar.
    shown.key(Qt::Key_F10);
    shown.key(Qt::Key_Left);
    shown.key(Qt::Key_Space);
    QVERIFY(!c.frmeTools.isVisible());
    QCOMPARE(shown.focus(), c.lblButton[kMenuButton]);
    shown.key(Qt::Key_Space);
    QVERIFY(c.frmeTools.isVisible());
    shown.key(Qt::Key_Escape);  // the user opened it: it stays
    QVERIFY(c.frmeTools.isVisible());
    QCOMPARE(shown.focus(), &c.txtCont);

    // A tab shows its page.
    shown.key(Qt::Key_Plus, Qt::ControlModifier);
    shown.key(Qt::Key_F10);
    for (int i = 0; i < 6; ++i) shown.key(Qt::Key_Right);
    QCOMPARE(shown.focus(), c.lblTab[1]);
    shown.key(Qt::Key_Enter);
    QCOMPARE(int{shown.window.editor().state.tabCurrent}, 1);
    QCOMPARE(shown.focus(), &c.txtCont);
  }

  void shiftF10AndTheMenuKeyOnTheSaveButtonShouldArmThenDisarmAutoSave_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("menu key") << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
  }
  void shiftF10AndTheMenuKeyOnTheSaveButtonShouldArmThenDisarmAutoSave() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    ShownWindow shown;
    QTest::keyClicks(&shown.c().txtCont, "Hola mundo");
    Label& save = *shown.c().lblButton[kSaveButton];
    shown.key(Qt::Key_F10);
    shown.key(Qt::Key_Right);
    shown.key(Qt::Key_Right);

    shown.key(Qt::Key(key), modifiers);
    QVERIFY(shown.window.editor().state.autoSave);
    QCOMPARE(save.backStyle(), toolkit::BackStyle::Opaque);
    QVERIFY(QAccessible::queryAccessibleInterface(&save)->state().pressed);
    QCOMPARE(shown.focus(), &save);  // the mark stays, so a reader says the new state
    QVERIFY(!shown.c().mnuMain.isVisible());
    QVERIFY(shown.savedFiles().isEmpty());  // the next recount saves, not the key

    shown.key(Qt::Key(key), modifiers);
    QVERIFY(!shown.window.editor().state.autoSave);
    QCOMPARE(save.backStyle(), toolkit::BackStyle::Transparent);
    QVERIFY(!QAccessible::queryAccessibleInterface(&save)->state().pressed);
    runPendingTick(shown.window);
    QVERIFY(shown.savedFiles().isEmpty());
  }

  void shiftF10ElsewhereShouldShowThePopupMenuUnderTheMark() {
    ShownWindow shown;
    shown.key(Qt::Key_F10);
    shown.key(Qt::Key_Left);  // the menu button
    Label& menuButton = *shown.c().lblButton[kMenuButton];
    shown.key(Qt::Key_F10, Qt::ShiftModifier);
    QMenu& menu = shown.c().mnuMain;
    QVERIFY(menu.isVisible());
    // Right under the button; moved left as far as it takes to stay on the screen.
    QCOMPARE(menu.pos().y(), menuButton.mapToGlobal(menuButton.rect().bottomLeft()).y());
    menu.hide();
  }

  void escapeATypingKeyAndAClickShouldGoBackToThePage() {
    ShownWindow shown;
    EstandControls& c = shown.c();
    shown.key(Qt::Key_F10);
    shown.key(Qt::Key_Escape);
    QCOMPARE(shown.focus(), &c.txtCont);
    QVERIFY(!c.frmeTools.isVisible());  // the mode opened it, so it closes

    shown.key(Qt::Key_F10);
    shown.key(Qt::Key_A);  // typed into the page
    QCOMPARE(q(c.txtCont.text()), QString("a"));
    QCOMPARE(shown.focus(), &c.txtCont);
    QVERIFY(!c.frmeTools.isVisible());

    shown.key(Qt::Key_F10);
    QTest::mouseClick(c.lblButton[kClearButton], Qt::LeftButton);  // the click does its work
    QVERIFY(c.txtCont.text().empty());
    QCOMPARE(shown.focus(), &c.txtCont);
    QVERIFY(!shown.window.keyboardMode().isOn());
  }

  void enterOnTheAboutButtonShouldOpenTheAboutBoxAndEscapeCloseTheHelp() {
    ShownWindow shown;
    EstandControls& c = shown.c();
    int abouts = 0;
    const AboutHandler previous =
        setAboutHandler([&abouts](QWidget*, const AboutBox&) { ++abouts; });
    shown.key(Qt::Key_F1);
    shown.key(Qt::Key_Tab);
    shown.key(Qt::Key_Tab);
    QCOMPARE(shown.focus(), &c.lblAbout);
    QVERIFY(marked(c.lblAbout));
    shown.key(Qt::Key_Return);
    shown.key(Qt::Key_Space);
    QCOMPARE(abouts, 2);
    shown.key(Qt::Key_Escape);
    QVERIFY(!c.frmeHelp.isVisible());
    QCOMPARE(shown.focus(), &c.txtCont);
    setAboutHandler(previous);
  }

  // Each sequence of the page's keys gives the same pages, page on screen, help and toolbar in a
  // fresh window as in one that has been through the mode and back.
  void thePagesKeysShouldMeanTheSameOnceTheModeIsOver_data() {
    using Keys = std::function<void(ShownWindow&)>;
    QTest::addColumn<Keys>("keys");
    QTest::newRow("typing, Enter, Backspace") << Keys([](ShownWindow& w) {
      QTest::keyClicks(&w.c().txtCont, "uno dos");
      w.key(Qt::Key_Return);
      w.key(Qt::Key_Backspace);
    });
    QTest::newRow("pages by Ctrl and the arrows") << Keys([](ShownWindow& w) {
      QTest::keyClicks(&w.c().txtCont, "uno");
      w.key(Qt::Key_Plus, Qt::ControlModifier);
      w.key(Qt::Key_Left);
      w.key(Qt::Key_Tab, Qt::ControlModifier);
      w.key(Qt::Key_Delete, Qt::ControlModifier);
      QTest::keyClicks(&w.c().txtCont, "xy");  // the x is the pending Ctrl's
    });
    QTest::newRow("Ctrl letters") << Keys([](ShownWindow& w) {
      QTest::keyClicks(&w.c().txtCont, "uno");
      w.key(Qt::Key_E, Qt::ControlModifier);
      w.key(Qt::Key_C, Qt::ControlModifier);
      w.key(Qt::Key_L, Qt::ControlModifier);
      w.key(Qt::Key_V, Qt::ControlModifier);
      w.key(Qt::Key_V, Qt::ControlModifier);
    });
    QTest::newRow("F1, Escape, Tab") << Keys([](ShownWindow& w) {
      w.key(Qt::Key_F1);
      w.key(Qt::Key_Escape);
      w.key(Qt::Key_Tab);
    });
  }
  void thePagesKeysShouldMeanTheSameOnceTheModeIsOver() {
    QFETCH(std::function<void(ShownWindow&)>, keys);
    toolkit::ScriptedMessages boxes;
    const auto outcome = [&keys](const std::function<void(ShownWindow&)>& before) {
      ShownWindow shown;
      before(shown);
      keys(shown);
      const EditorState& s = shown.window.editor().state;
      return std::tuple(std::vector(s.pageText.begin(), s.pageText.begin() + s.tabLast + 1),
                        s.tabCurrent, shown.c().txtCont.text(), shown.c().frmeHelp.isVisible(),
                        shown.c().frmeTools.isVisible());
    };
    const auto fresh = outcome([](ShownWindow&) {});
    QVERIFY(outcome([](ShownWindow& w) {
              w.key(Qt::Key_F10);
              w.key(Qt::Key_Right);
              w.key(Qt::Key_Escape);
            }) == fresh);
    QVERIFY(outcome([](ShownWindow& w) {
              w.loneAlt();
              w.loneAlt();
            }) == fresh);
  }

  // On X11 the menu key also asks the focused box for its context menu.
  void theMenuKeysContextRequestShouldShowOnlyThePopupMenu() {
    ShownWindow shown;
    toolkit::TextBox& page = shown.c().txtCont;
    shown.key(Qt::Key_Menu);
    const QPoint caret = page.cursorRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, caret, page.mapToGlobal(caret));
    QCoreApplication::sendEvent(&page, &request);
    QVERIFY(shown.c().mnuMain.isVisible());
    QCOMPARE(shown.window.findChildren<QMenu*>().size(), 1);  // no editing menu of the box
    shown.c().mnuMain.hide();

    QContextMenuEvent alone(QContextMenuEvent::Keyboard, caret, page.mapToGlobal(caret));
    QCoreApplication::sendEvent(&page, &alone);  // a platform that sends only the request
    QVERIFY(shown.c().mnuMain.isVisible());
    shown.c().mnuMain.hide();
  }
};

QTEST_MAIN(KeyboardModeTest)
#include "keyboard_mode_test.moc"
