// SPDX-License-Identifier: MIT
// The commands of the editor window, driven with the mouse, the keyboard and a screen reader
// as a user would: the toolbar and its menu button, the popup menu, the help panel and the
// about box.
#include <QAccessible>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <map>

#include "core/global.h"
#include "editing/recount.h"
#include "test_support/ui.h"
#include "toolkit/convert.h"
#include "toolkit/message_box.h"
#include "ui/about_box.h"
#include "ui/frm_estand.h"
#include "ui/help_text.h"
#include "ui/schemes.h"

using namespace tallybird;
using namespace tallybird::ui;
using namespace tallybird::ui::testing;
using toolkit::BackStyle;
using toolkit::Label;
using toolkit::Message;
using toolkit::MsgAnswer;
using toolkit::MsgButtons;
using toolkit::MsgIcon;
using toolkit::ScriptedMessages;

// Lets the mouse button be a column type for addColumn and QFETCH. The macro specialises a Qt
// template, so it has to stand outside any namespace and before its first use.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// Messages are compared whole, so the icon and the buttons must match as well as the words.
const Message kSaveFailed{"No se pudo guardar el documento.", MsgIcon::None, MsgButtons::Ok};
const Message kPrintQuestion{
    "La impresión aún puede cortar texto que supere los 90 caracteres por renglón, ¿quiere "
    "continuar?",
    MsgIcon::Question, MsgButtons::YesNo};

// An editor window on screen, active, whose pages are saved to a folder of its own.
struct ShownWindow {
  // The folder is set before the window is shown, so nothing can be saved elsewhere. Activation
  // may fail on some desktops, so the result is kept, and the tests that depend on focus check it
  // themselves.
  ShownWindow() {
    window.setSaveFolder({folder.path()});
    window.show();
    active = QTest::qWaitForWindowActive(&window);
  }
  QStringList savedFiles() const { return QDir(folder.path()).entryList(QDir::Files); }

  // Declared before the window and therefore destroyed after it, so the folder is still there
  // while the window closes.
  QTemporaryDir folder;
  FrmEstand window;
  bool active = false;
};

// The index is one of the k...Button constants, which are also positions in lblButton.
Label& button(FrmEstand& window, int index) { return *window.controls().lblButton[index]; }

bool toolbarOpen(FrmEstand& window) { return window.controls().frmeTools.isVisible(); }

// Presses and releases at the centre of the widget. The events go straight to it, so this does not
// show what a drag or a covering widget would do.
void click(QWidget& target, Qt::MouseButton mouse) { QTest::mouseClick(&target, mouse); }

// Opens the toolbar with the menu button, unless it is open already.
void openToolbar(FrmEstand& window) {
  // The menu button toggles, so a click on an open toolbar would close it. While the help panel is
  // open the same click closes the help instead, so call this with the help closed.
  if (!toolbarOpen(window)) click(button(window, kMenuButton), Qt::LeftButton);
}

// Opens the toolbar and clicks one of its buttons.
void clickTool(FrmEstand& window, int index, Qt::MouseButton mouse = Qt::LeftButton) {
  // Commands close the toolbar when they succeed, so it is opened anew for each click and calls
  // can follow one another.
  openToolbar(window);
  click(button(window, index), mouse);
}

// Keys are sent to the page box itself, whatever has the focus. The edit leaves a recount pending,
// which tests run with runPendingTick when they need its effects.
void type(FrmEstand& window, const char* text) {
  QTest::keyClicks(&window.controls().txtCont, text);
}

// Whether `label` is drawn in its back colour: what its container shows at its corner.
bool drawnPressed(Label& label) {
  // The container is grabbed and not the label, because a transparent label shows what its parent
  // paints behind it. The label's geometry is in the parent's coordinates, so it indexes the
  // grabbed picture directly.
  const QImage drawn = label.parentWidget()->grab().toImage();
  const QColor corner = drawn.pixelColor(label.geometry().topLeft() + QPoint(1, 1));
  return corner == toolkit::toQColor(label.backColor());
}

// Clicks `item` of the popup menu the window shows.
void choose(FrmEstand& window, QAction* item) {
  // The item's rectangle is in the menu's own coordinates, so the click goes to the menu. The menu
  // must be showing already.
  QMenu& menu = window.controls().mnuMain;
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
}

// Presses `target` with `mouse` and releases it over the page, as the window system delivers
// a press that the user drags away before letting go.
void pressAndReleaseOnThePage(FrmEstand& window, QWidget& target, Qt::MouseButton mouse) {
  // Events enter through the native window, so Qt itself picks the receiver: the widget that took
  // the press also gets the release, though the pointer is over the page by then. Sending them to
  // the widgets one by one would skip that rule.
  QWindow* handle = window.windowHandle();
  const QPoint onThePage = window.controls().txtCont.mapTo(&window, QPoint(40, 40));
  QTest::mousePress(handle, mouse, {}, target.mapTo(&window, target.rect().center()));
  QTest::mouseMove(handle, onThePage);
  QTest::mouseRelease(handle, mouse, {}, onThePage);
}

// What a screen reader finds under `root` with `role` and `name`, among what is shown; null
// when it finds nothing.
QAccessibleInterface* readable(QObject& root, QAccessible::Role role, const QString& name) {
  // Searches depth first and returns the first match in reading order. A hidden node ends its
  // branch, so the buttons of a closed toolbar are not found. The lambda calls itself, which is
  // why it is held in a std::function.
  const std::function<QAccessibleInterface*(QAccessibleInterface*)> find =
      [&](QAccessibleInterface* node) -> QAccessibleInterface* {
    if (node == nullptr || node->state().invisible) return nullptr;
    if (node->role() == role && node->text(QAccessible::Name) == name) return node;
    for (int i = 0; i < node->childCount(); ++i) {
      if (QAccessibleInterface* found = find(node->child(i))) return found;
    }
    return nullptr;
  };
  // An object without an accessible interface gives null here, which the search takes as nothing
  // found.
  return find(QAccessible::queryAccessibleInterface(&root));
}

// Runs the action `action` of what a screen reader finds in `window` by `role` and `name`;
// false when it finds nothing there that offers the action.
bool readerDoes(QObject& window, QAccessible::Role role, const QString& name,
                const QString& action = QAccessibleActionInterface::pressAction()) {
  QAccessibleInterface* found = readable(window, role, name);
  if (found == nullptr || !found->actionInterface()->actionNames().contains(action)) return false;
  found->actionInterface()->doAction(action);
  return true;
}

// "Press" is Qt's standard action name. "RightClick" and "DoubleClick", which some tests pass, are
// not among Qt's own, so the controls have to offer them under exactly these names.
bool readerPresses(FrmEstand& window, const QString& button, const QString& action = "Press") {
  return readerDoes(window, QAccessible::Button, button, action);
}

// While it lives, every about box is recorded instead of shown.
class RecordedAboutBoxes {
 public:
  // Installing the handler returns the one before it, which is kept for the destructor. The lambda
  // holds this object's address, so the recorder must not be copied or moved while it is
  // installed.
  RecordedAboutBoxes()
      : previous_(setAboutHandler([this](QWidget* owner, const AboutBox& box) {
          // The two lists grow together, so the same index in both belongs to the same call.
          owners.push_back(owner);
          boxes.push_back(box);
        })) {}
  // Puts back the handler found at construction, so nested recorders must end in reverse order, as
  // local variables do.
  ~RecordedAboutBoxes() { setAboutHandler(std::move(previous_)); }
  RecordedAboutBoxes(const RecordedAboutBoxes&) = delete;
  RecordedAboutBoxes& operator=(const RecordedAboutBoxes&) = delete;

  std::vector<AboutBox> boxes;
  std::vector<QWidget*> owners;

 private:
  // Declared after the two lists, so they exist before its initialiser installs the handler that
  // fills them.
  AboutHandler previous_;
};

// While it lives, where each editor window stands (left, top in twips) when it is first shown.
class FirstShownPlaces : public QObject {
 public:
  // A filter on the application sees the events of all its widgets before they do, so it catches a
  // window that does not exist yet when the recorder is built.
  FirstShownPlaces() { QCoreApplication::instance()->installEventFilter(this); }
  ~FirstShownPlaces() override { QCoreApplication::instance()->removeEventFilter(this); }
  FirstShownPlaces(const FirstShownPlaces&) = delete;
  FirstShownPlaces& operator=(const FirstShownPlaces&) = delete;

  // Where `window` was first shown; (-1, -1) when it has not been shown.
  QPoint of(const FrmEstand* window) const {
    const auto found = places_.find(window);
    return found == places_.end() ? QPoint(-1, -1) : found->second;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The cast gives null for anything that is not an editor window, and those events pass by.
    const auto* window = qobject_cast<const FrmEstand*>(watched);
    if (window != nullptr && event->type() == QEvent::Show) {
      // An entry already present is left alone, so hiding and showing a window again does not
      // replace its first place. The filter runs before the window handles the event, so this is
      // the place it had on being shown.
      places_.try_emplace(window, window->left(), window->top());
    }
    // False lets the event go on to its receiver; true would swallow it.
    return false;
  }

 private:
  // The pointers serve as keys and are not followed, so an entry may outlast its window.
  std::map<const FrmEstand*, QPoint> places_;
};

// What a gesture leaves of a window of two pages, "uno" and "dos tres" on screen: the pages,
// the help panel, the scheme, another window, the saved files and the messages shown (a
// question answered No).
struct Outcome {
  std::vector<std::u16string> pages;
  bool help = false;
  bool dark = false;
  bool otherWindow = false;
  QStringList saved;
  std::vector<Message> messages;
  // Compares all the fields, so one added later joins the comparison by itself.
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Each call starts from a new window in the same state, so two outcomes differ only by what the
// gestures did.
Outcome outcomeOf(const std::function<void(FrmEstand&)>& gesture) {
  ShownWindow shown;
  FrmEstand& window = shown.window;
  type(window, "uno");
  // Ctrl+Plus adds a page and brings it to the screen, so the next words land on the second page.
  QTest::keyClick(&window.controls().txtCont, Qt::Key_Plus, Qt::ControlModifier);
  type(window, "dos tres");
  ScriptedMessages boxes;
  // The answer must be waiting before the gesture, because the print question is asked during it.
  // No also keeps a real printer out of the test.
  boxes.answer(MsgAnswer::No);

  gesture(window);

  const EditorState& state = window.editor().state;
  // Everything is read before the clean-up below, which closes the other window and resets the
  // scheme. The end of the range is tabLast + 1 because tabLast is the last index in use.
  Outcome outcome{{state.pageText.begin(), state.pageText.begin() + state.tabLast + 1},
                  window.controls().frmeHelp.isVisible(),
                  mdlGlobal::darkMode,
                  otherEditorWindow(window) != nullptr,
                  shown.savedFiles(),
                  boxes.shown()};
  // Done here as well as in cleanup(), because one test calls this function several times. A
  // second window or a dark scheme left over would show up in the next outcome.
  closeOpenedWindows();
  mdlGlobal::darkMode = false;
  return outcome;
}

}  // namespace

class EstandCommandsTest : public QObject {
  Q_OBJECT
 private slots:
  // Tests close windows all the time, and by default Qt asks the application to quit when the last
  // one goes.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  // Runs after each test and each data row, failed ones included. The scheme is a global, so a
  // test that stopped halfway would otherwise hand its dark mode to the next.
  void cleanup() {
    closeOpenedWindows();
    mdlGlobal::darkMode = false;
  }

  // The rows mix mouse buttons because the pressed look must come with any of these three, even
  // where the button has no command for it.
  void buttonsShouldLookPressedOnlyWhileHeldDown_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::MouseButton>("mouse");
    QTest::newRow("clear, left") << kClearButton << Qt::LeftButton;
    QTest::newRow("colours, right") << kColourButton << Qt::RightButton;
    QTest::newRow("save, left") << kSaveButton << Qt::LeftButton;
    QTest::newRow("menu button, middle") << kMenuButton << Qt::MiddleButton;
  }
  void buttonsShouldLookPressedOnlyWhileHeldDown() {
    QFETCH(int, index);
    QFETCH(Qt::MouseButton, mouse);
    ShownWindow shown;
    openToolbar(shown.window);
    Label& pressed = button(shown.window, index);
    QVERIFY(!drawnPressed(pressed));
    QTest::mousePress(&pressed, mouse);
    QVERIFY(drawnPressed(pressed));
    QTest::mouseRelease(&pressed, mouse);
    // The release may run the command and close the toolbar, so the look is read from the label's
    // style and not from the screen.
    QCOMPARE(pressed.backStyle(), BackStyle::Transparent);
  }

  void rightClickOnSaveShouldArmAutoSaveAndStayPressed() {
    ShownWindow shown;
    FrmEstand& window = shown.window;
    type(window, "Hola mundo");
    clickTool(window, kSaveButton, Qt::RightButton);

    QVERIFY(window.editor().state.autoSave);
    QVERIFY(shown.savedFiles().isEmpty());  // the next recount saves, not the click
    QVERIFY(!toolbarOpen(window));
    openToolbar(window);
    // The pressed look is now the sign that auto-save is armed, and it has to survive the closing
    // and reopening of the toolbar.
    QVERIFY(drawnPressed(button(window, kSaveButton)));

    // A second right click does not toggle: it leaves auto-save armed and still writes nothing.
    click(button(window, kSaveButton), Qt::RightButton);
    QVERIFY(window.editor().state.autoSave);
    QVERIFY(shown.savedFiles().isEmpty());
    openToolbar(window);
    QVERIFY(drawnPressed(button(window, kSaveButton)));
  }

  void leftClickOnArmedSaveShouldDisarmSaveAtOnceAndLookReleased() {
    ShownWindow shown;
    FrmEstand& window = shown.window;
    type(window, "Hola mundo");
    clickTool(window, kSaveButton, Qt::RightButton);
    // With no file before the left click, the one found after it must come from that click.
    QVERIFY(shown.savedFiles().isEmpty());

    clickTool(window, kSaveButton, Qt::LeftButton);

    QVERIFY(!window.editor().state.autoSave);
    // The file is named after the first word of the page, so "Hola mundo" gives Hola.txt.
    QCOMPARE(shown.savedFiles(), QStringList{"Hola.txt"});
    QVERIFY(!toolbarOpen(window));
    openToolbar(window);
    QVERIFY(!drawnPressed(button(window, kSaveButton)));
  }

  void aFailingSaveShouldBeReportedOnceAndLeaveTheToolbarOpen() {
    ShownWindow shown;
    FrmEstand& window = shown.window;
    // The path is only composed and the folder never created, so the save has nowhere to write.
    window.setSaveFolder({shown.folder.filePath("gone")});
    type(window, "Hola mundo");
    ScriptedMessages boxes;

    clickTool(window, kSaveButton);

    QCOMPARE(boxes.shown(), std::vector{kSaveFailed});
    QCOMPARE(boxes.owners(), std::vector<QWidget*>{&window});
    // A save that works closes the toolbar; one that fails leaves it open.
    QVERIFY(toolbarOpen(window));
  }

  void menuButtonLeftClicksShouldOpenThenCloseTheToolbar() {
    ShownWindow shown;
    Label& menuButton = button(shown.window, kMenuButton);
    QVERIFY(!toolbarOpen(shown.window));
    click(menuButton, Qt::LeftButton);
    QVERIFY(toolbarOpen(shown.window));
    click(menuButton, Qt::LeftButton);
    QVERIFY(!toolbarOpen(shown.window));
  }

  void menuButtonRightClickShouldPopUpTheMenuAndKeepTheToolbar_data() {
    QTest::addColumn<bool>("toolbar");
    QTest::newRow("toolbar closed") << false;
    QTest::newRow("toolbar open") << true;
  }
  void menuButtonRightClickShouldPopUpTheMenuAndKeepTheToolbar() {
    QFETCH(bool, toolbar);
    ShownWindow shown;
    FrmEstand& window = shown.window;
    if (toolbar) openToolbar(window);

    click(button(window, kMenuButton), Qt::RightButton);

    QMenu& menu = window.controls().mnuMain;
    // The click has returned with the menu still up, so the popup must not block its caller. A
    // blocking one would hang the test here.
    QVERIFY(menu.isVisible());
    QCOMPARE(toolbarOpen(window), toolbar);
    const QList<QAction*> items = menu.actions();
    // The separator counts as an item, hence three for two commands.
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0]->text(), QString("Cerrar todo"));
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[2]->text(), QString("Acerca del programa"));
    // An open popup takes mouse and keyboard input for itself, so it is put away before the window
    // goes.
    menu.hide();
  }

  void helpShouldOpenFromItsButtonClosingTheToolbarAndFromF1KeepingIt_data() {
    QTest::addColumn<bool>("fromButton");
    QTest::newRow("button ?") << true;
    QTest::newRow("F1") << false;
  }
  void helpShouldOpenFromItsButtonClosingTheToolbarAndFromF1KeepingIt() {
    QFETCH(bool, fromButton);
    ShownWindow shown;
    FrmEstand& window = shown.window;
    EstandControls& c = window.controls();
    openToolbar(window);

    if (fromButton) {
      click(button(window, kHelpButton), Qt::LeftButton);
    } else {
      QTest::keyClick(&c.txtCont, Qt::Key_F1);
    }

    QVERIFY(c.frmeHelp.isVisible());
    // The button route closes the toolbar and the key route leaves it alone, so the expected state
    // is the opposite of fromButton.
    QCOMPARE(toolbarOpen(window), !fromButton);
    Label& menuButton = button(window, kMenuButton);
    // While the help is open the menu button turns into its close button, and its caption, tooltip
    // and accessible name have to change together.
    QCOMPARE(menuButton.text(), QString("x"));
    QCOMPARE(menuButton.toolTip(), QString(" Cerrar "));
    QCOMPARE(menuButton.accessibleName(), QString("Cerrar"));
  }

  void helpPanelShouldShowTitleTextAndAboutButton() {
    ShownWindow shown;
    EstandControls& c = shown.window.controls();
    clickTool(shown.window, kHelpButton);
    std::u16string text = storedHelpText();
    // The stored text must have at least these two characters to drop, or the unsigned size would
    // wrap round.
    text.resize(text.size() - 2);  // what the panel shows ends with the last full stop
    QVERIFY(c.lblTitle.isVisible());
    QCOMPARE(c.lblTitle.text(), QString("INSTRUCCIONES DE USO"));
    QVERIFY(c.txtHelp.isVisible());
    QCOMPARE(q(c.txtHelp.text()), q(text));
    QVERIFY(c.lblAbout.isVisible());
    QCOMPARE(c.lblAbout.text(), QString("Acerca del programa"));
  }

  void menuButtonShouldOnlyCloseTheOpenHelpPanel_data() {
    QTest::addColumn<Qt::MouseButton>("mouse");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
  }
  void menuButtonShouldOnlyCloseTheOpenHelpPanel() {
    QFETCH(Qt::MouseButton, mouse);
    ShownWindow shown;
    FrmEstand& window = shown.window;
    EstandControls& c = window.controls();
    // Opening the help this way has closed the toolbar, so the checks below show that the click
    // neither reopened it nor popped up the menu.
    clickTool(window, kHelpButton);

    click(button(window, kMenuButton), mouse);

    QVERIFY(!c.frmeHelp.isVisible());
    QVERIFY(!toolbarOpen(window));
    QVERIFY(!c.mnuMain.isVisible());
    Label& menuButton = button(window, kMenuButton);
    QCOMPARE(menuButton.text(), QString("TB"));
    QCOMPARE(menuButton.toolTip(), QString(" Menú "));
    QCOMPARE(menuButton.accessibleName(), QString("Menú"));
    // Closed, the menu button is the menu button again.
    click(menuButton, Qt::LeftButton);
    QVERIFY(toolbarOpen(window));
  }

  void aboutButtonShouldDarkenWhilePressed() {
    ShownWindow shown;
    Label& about = shown.window.controls().lblAbout;
    // The release at the end completes a click and runs the about command, so a recorder is needed
    // to keep a real box off the screen.
    RecordedAboutBoxes boxes;
    clickTool(shown.window, kHelpButton);
    QTest::mousePress(&about, Qt::LeftButton);
    QCOMPARE(about.backColor(), (toolkit::Rgb{40, 40, 40}));
    QTest::mouseRelease(&about, Qt::LeftButton);
    QCOMPARE(about.backColor(), (toolkit::Rgb{60, 60, 60}));
  }

  void aboutBoxShouldShowTheVersionAndTheWindowsIcon_data() {
    QTest::addColumn<QString>("from");
    QTest::newRow("about button, left click") << "left";
    QTest::newRow("about button, right click") << "right";
    QTest::newRow("menu") << "menu";
  }
  void aboutBoxShouldShowTheVersionAndTheWindowsIcon() {
    QFETCH(QString, from);
    ShownWindow shown;
    FrmEstand& window = shown.window;
    RecordedAboutBoxes about;

    if (from == "menu") {
      click(button(window, kMenuButton), Qt::RightButton);
      choose(window, window.controls().mnuAbout);
    } else {
      clickTool(window, kHelpButton);
      click(window.controls().lblAbout, from == "left" ? Qt::LeftButton : Qt::RightButton);
    }

    QCOMPARE(about.boxes.size(), std::size_t{1});
    // The box must belong to the window it was asked from, whichever of the three ways was used.
    QCOMPARE(about.owners[0], &window);
    QCOMPARE(about.boxes[0].title, QString("Tallybird"));
    // The version is written out, so this line has to change along with the program's own.
    QCOMPARE(about.boxes[0].text, QString("Brindlewood\r\nTallybird: Versión 4.0.13"));
    // QIcon has no equality, so both icons are drawn at 32 pixels and the pictures compared.
    QCOMPARE(about.boxes[0].icon.pixmap(32).toImage(), window.windowIcon().pixmap(32).toImage());
  }

  // The key a button's tooltip names does what a click on the button does.
  void eachButtonsKeyShouldDoWhatItsButtonDoes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("index");
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << kNewWindowButton;
    QTest::newRow("Ctrl+L") << int(Qt::Key_L) << ctrl << kClearButton;
    QTest::newRow("Ctrl+G") << int(Qt::Key_G) << ctrl << kSaveButton;
    // Each value must have exactly the type of its column, hence the int casts and the empty
    // KeyboardModifiers in place of a plain 0.
    QTest::newRow("F1") << int(Qt::Key_F1) << Qt::KeyboardModifiers() << kHelpButton;
    QTest::newRow("Ctrl+R") << int(Qt::Key_R) << ctrl << kColourButton;
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << ctrl << kPrintButton;
  }
  void eachButtonsKeyShouldDoWhatItsButtonDoes() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, index);
    // Serves as the baseline for the last check: a key and a button that both did nothing would
    // agree with each other and pass without it.
    const Outcome untouched = outcomeOf([](FrmEstand&) {});

    const Outcome byKey = outcomeOf([&](FrmEstand& window) {
      QTest::keyClick(&window.controls().txtCont, Qt::Key(key), modifiers);
    });
    const Outcome byButton = outcomeOf([&](FrmEstand& window) { clickTool(window, index); });

    QVERIFY(byKey == byButton);
    QVERIFY(byKey != untouched);
  }

  void printAnsweredNoShouldPrintNothingAndCloseTheToolbar() {
    ShownWindow shown;
    type(shown.window, "Hola mundo");
    ScriptedMessages boxes;
    boxes.answer(MsgAnswer::No);

    clickTool(shown.window, kPrintButton);

    // Printing would have shown its failure message without a printer, or printed with one.
    QCOMPARE(boxes.shown(), std::vector{kPrintQuestion});
    QVERIFY(!toolbarOpen(shown.window));
  }

  void clearButtonShouldEmptyOnlyThePageOnScreen() {
    ShownWindow shown;
    FrmEstand& window = shown.window;
    EditorState& state = window.editor().state;
    type(window, "uno");
    QTest::keyClick(&window.controls().txtCont, Qt::Key_Plus, Qt::ControlModifier);
    type(window, "dos tres");
    QCOMPARE(int{state.tabLast}, 1);
    // The slot of the page on screen is not assumed, so the other one is worked out from
    // tabCurrent.
    const int other = state.tabCurrent == 0 ? 1 : 0;

    clickTool(window, kClearButton);

    QVERIFY(window.controls().txtCont.text().empty());
    QVERIFY(state.pageText[state.tabCurrent].empty());
    QCOMPARE(q(state.pageText[other]), QString("uno"));
    // The document's name came from its text, so an emptied page goes back to the default name.
    QCOMPARE(q(state.docName), QString("Nuevo"));
    QVERIFY(!toolbarOpen(window));
  }

  void colourButtonShouldToggleTheScheme() {
    ShownWindow shown;
    FrmEstand& window = shown.window;
    clickTool(window, kColourButton);
    QVERIFY(mdlGlobal::darkMode);
    QCOMPARE(window.controls().txtCont.backColor(), kDarkScheme.textBack);
    QVERIFY(!toolbarOpen(window));
    // The toolbar was closed by the first click, so clickTool has to open it again before the
    // second.
    clickTool(window, kColourButton);
    QVERIFY(!mdlGlobal::darkMode);
    QCOMPARE(window.controls().txtCont.backColor(), kLightScheme.textBack);
  }

  void aNewWindowShouldBeShownAlready420TwipsRightAndBelowItsOpener_data() {
    QTest::addColumn<bool>("fromButton");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // Places are in twips, 15 to a pixel at 96 dots per inch. 1005, 810 and 420 are 67, 54 and 28
    // whole pixels, so converting them there loses nothing.
    QTest::newRow("eNewWindow, placed") << false << 1005 << 810;
    QTest::newRow("eNewWindow, at the corner") << false << 0 << 0;
    QTest::newRow("new window button, placed") << true << 1005 << 810;
  }
  void aNewWindowShouldBeShownAlready420TwipsRightAndBelowItsOpener() {
    QFETCH(bool, fromButton);
    QFETCH(int, left);
    QFETCH(int, top);
    ShownWindow shown;
    FrmEstand& opener = shown.window;
    opener.setLeft(left);
    opener.setTop(top);
    // A window system may move a window some time after it is asked, so the checks retry until the
    // place is reached.
    QTRY_COMPARE(opener.left(), left);
    QTRY_COMPARE(opener.top(), top);
    // Built after the opener is shown and before the new window exists, so the first showing it
    // records for the new window is the one under test.
    const FirstShownPlaces firstShown;

    if (fromButton) {
      clickTool(opener, kNewWindowButton);
    } else {
      opener.eNewWindow();
    }

    FrmEstand* opened = otherEditorWindow(opener);
    QVERIFY(opened != nullptr);
    QVERIFY(opened->isVisible());
    // Nobody holds the new window, so it has to delete itself on closing.
    QVERIFY(opened->testAttribute(Qt::WA_DeleteOnClose));
    // From 1005 and 810 the new window must reach 1425 and 1230; from the corner, 420 and 420.
    QTRY_COMPARE(opened->left(), left + 420);
    QTRY_COMPARE(opened->top(), top + 420);
    // It appears there, not centred first.
    const QPoint appeared = firstShown.of(opened);
    QVERIFY2(nearPlace(appeared, QPoint(left + 420, top + 420)),
             qPrintable(QString("first shown at %1, %2").arg(appeared.x()).arg(appeared.y())));
    QVERIFY(!toolbarOpen(opener));
  }

  void cerrarTodoShouldEndAtOnceWithoutThePendingRecountsOrAutoSave() {
    ShownWindow first;
    ShownWindow second;
    QVERIFY(first.active && second.active);
    // With auto-save armed, a recount that still ran in the first window would leave a file, which
    // makes a late tick visible on disk too.
    clickTool(first.window, kSaveButton, Qt::RightButton);
    type(first.window, "Hola mundo");
    type(second.window, "Adios mundo");
    QTimer& firstTimer = first.window.controls().tmrCont;
    QTimer& secondTimer = second.window.controls().tmrCont;
    // Both recounts must really be pending, or their absence after the exit would prove nothing.
    QVERIFY(firstTimer.isActive() && secondTimer.isActive());
    QSignalSpy firstTicks(&firstTimer, &QTimer::timeout);
    QSignalSpy secondTicks(&secondTimer, &QTimer::timeout);
    // Has to exist before the exit command runs, as it is what records that the program was ended,
    // and how often.
    CountedEnds ends;
    ScriptedMessages boxes;

    click(button(first.window, kMenuButton), Qt::RightButton);
    choose(first.window, first.window.controls().mnuExit);

    QCOMPARE(ends.count, 1);
    QVERIFY(!first.window.isVisible());
    QVERIFY(!second.window.isVisible());
    // Twenty recount periods give a timer that was not stopped ample time to tick.
    QTest::qWait(20 * editing::kRecountMs);
    QCOMPARE(firstTicks.count(), 0);
    QCOMPARE(secondTicks.count(), 0);
    QVERIFY(first.savedFiles().isEmpty());
    QVERIFY(second.savedFiles().isEmpty());
    QVERIFY(boxes.shown().empty());
  }

  // The press of each row is dragged off its control onto the page before it is released.
  void aPressReleasedAwayShouldRunNothingAndLeaveTheLookAtRest_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::MouseButton>("mouse");
    QTest::addColumn<bool>("armed");  // auto-save armed before the press
    QTest::addColumn<bool>("help");   // the help panel open
    // Rows name the control by its object name. lblButton5 is the menu button, and with the help
    // open the same label is the help's close button.
    QTest::newRow("clear") << "lblButton1" << Qt::LeftButton << false << false;
    QTest::newRow("save, right: no arming") << "lblButton2" << Qt::RightButton << false << false;
    QTest::newRow("save while armed, left: no disarming")
        << "lblButton2" << Qt::LeftButton << true << false;
    QTest::newRow("new window") << "lblButton0" << Qt::LeftButton << false << false;
    QTest::newRow("menu button, left") << "lblButton5" << Qt::LeftButton << false << false;
    QTest::newRow("menu button, right") << "lblButton5" << Qt::RightButton << false << false;
    QTest::newRow("the help's close button") << "lblButton5" << Qt::LeftButton << false << true;
    QTest::newRow("about") << "lblAbout" << Qt::RightButton << false << true;
  }
  void aPressReleasedAwayShouldRunNothingAndLeaveTheLookAtRest() {
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, mouse);
    QFETCH(bool, armed);
    QFETCH(bool, help);
    ShownWindow shown;
    FrmEstand& window = shown.window;
    EstandControls& c = window.controls();
    type(window, "Hola mundo");
    if (armed) clickTool(window, kSaveButton, Qt::RightButton);
    if (help) QTest::keyClick(&c.txtCont, Qt::Key_F1);
    // Order matters: arming closes the toolbar, and with the help open a click on the menu button
    // would only close the help. F10 opens the toolbar in either case without touching the panel.
    QTest::keyClick(&c.txtCont, Qt::Key_F10);  // the toolbar
    RecordedAboutBoxes about;
    Label& pressed = control<Label>(window, name.toUtf8().constData());

    pressAndReleaseOnThePage(window, pressed, mouse);

    QCOMPARE(q(c.txtCont.text()), QString("Hola mundo"));
    QVERIFY(toolbarOpen(window));
    QCOMPARE(c.frmeHelp.isVisible(), help);
    QVERIFY(!c.mnuMain.isVisible());
    QVERIFY(otherEditorWindow(window) == nullptr);
    QVERIFY(about.boxes.empty());
    QCOMPARE(window.editor().state.autoSave, armed);
    // Runs the recount the typing left pending, the moment at which an armed auto-save writes its
    // file.
    runPendingTick(window);
    QCOMPARE(shown.savedFiles().isEmpty(), !armed);  // an armed auto-save goes on saving
    // The about button shows a press by its back colour, the others by their back style. The row
    // that arms auto-save presses the save button, so Opaque is its look at rest.
    if (&pressed == &c.lblAbout) {
      QCOMPARE(pressed.backColor(), (toolkit::Rgb{60, 60, 60}));
    } else {
      QCOMPARE(pressed.backStyle(), armed ? BackStyle::Opaque : BackStyle::Transparent);
    }
  }

  void everyCommandShouldRunThroughAScreenReaderAlone() {
    ShownWindow shown;
    FrmEstand& window = shown.window;
    EstandControls& c = window.controls();
    type(window, "Hola mundo");
    RecordedAboutBoxes about;
    ScriptedMessages boxes;
    boxes.answer(MsgAnswer::No);

    // The toolbar's buttons are there for readers only while it is open.
    QVERIFY(!readerPresses(window, "Limpiar página (Ctrl + L)"));
    QVERIFY(readerPresses(window, "Menú"));
    QVERIFY(toolbarOpen(window));
    QVERIFY(readerPresses(window, "Guardar texto (Ctrl + G)", "RightClick"));
    QVERIFY(window.editor().state.autoSave);
    QVERIFY(!toolbarOpen(window));
    // Each command closes the toolbar, so it is opened again first; && keeps the two presses in
    // that order and skips the second if the first fails. The names are the buttons' tooltips
    // without the outer spaces.
    QVERIFY(readerPresses(window, "Menú") && readerPresses(window, "Guardar texto (Ctrl + G)"));
    QVERIFY(!window.editor().state.autoSave);
    QCOMPARE(shown.savedFiles(), QStringList{"Hola.txt"});
    QVERIFY(readerPresses(window, "Menú") && readerPresses(window, "Invertir color (Ctrl + R)"));
    QVERIFY(mdlGlobal::darkMode);
    QVERIFY(readerPresses(window, "Menú") && readerPresses(window, "Imprimir página (Ctrl + P)"));
    QCOMPARE(boxes.shown(), std::vector{kPrintQuestion});
    QVERIFY(readerPresses(window, "Menú") && readerPresses(window, "Nueva ventana (Ctrl + N)"));
    QVERIFY(otherEditorWindow(window) != nullptr);
    QVERIFY(readerPresses(window, "Menú") && readerPresses(window, "Limpiar página (Ctrl + L)"));
    QVERIFY(c.txtCont.text().empty());

    QVERIFY(readerPresses(window, "Menú") && readerPresses(window, "Ayuda (F1)"));
    QVERIFY(c.frmeHelp.isVisible());
    // The help text is an editable box named after the panel's title, which is how a reader knows
    // what it is in.
    QVERIFY(readable(window, QAccessible::EditableText, "INSTRUCCIONES DE USO") != nullptr);
    QVERIFY(readerPresses(window, "Acerca del programa"));
    QCOMPARE(about.boxes.size(), std::size_t{1});
    // The menu button goes by this name while the help is open, so no button called "Menú" is
    // there to press.
    QVERIFY(readerPresses(window, "Cerrar"));
    QVERIFY(!c.frmeHelp.isVisible());

    QVERIFY(readerPresses(window, "Menú", "RightClick"));
    QVERIFY(c.mnuMain.isVisible());
    // The popup is a window of its own, so the search starts from the menu and not from the editor
    // window.
    QVERIFY(readerDoes(c.mnuMain, QAccessible::MenuItem, "Acerca del programa"));
    QCOMPARE(about.boxes.size(), std::size_t{2});
    c.mnuMain.hide();

    const EditorState& state = window.editor().state;
    // A double click on a tab adds a page and selects it: tabLast goes from 0 to 1 and "Página 2"
    // is current.
    QVERIFY(readerDoes(window, QAccessible::PageTab, "Página 1", "DoubleClick"));
    QCOMPARE(int{state.tabLast}, 1);
    QVERIFY(readable(window, QAccessible::PageTab, "Página 2")->state().selected);
    QVERIFY(readerDoes(window, QAccessible::PageTab, "Página 1"));
    // "Página 1" is now selected and sits in slot 1, the last. The number in a tab's name is
    // therefore not its slot index plus one.
    QCOMPARE(state.tabCurrent, state.tabLast);
    QVERIFY(readable(window, QAccessible::PageTab, "Página 1")->state().selected);
    // A right click on a tab removes its page, which brings tabLast back to 0.
    QVERIFY(readerDoes(window, QAccessible::PageTab, "Página 2", "RightClick"));
    QCOMPARE(int{state.tabLast}, 0);
    // The page box takes the name of the current tab, and the reader must be given that very box.
    QCOMPARE(readable(window, QAccessible::EditableText, "Página 1"),
             QAccessible::queryAccessibleInterface(&c.txtCont));
  }

  void theCountersShouldReadInScreenOrderEachNumberBeforeItsName() {
    ShownWindow shown;
    type(shown.window, "Hola 12");
    // The counters change on the recount and not on each key, so the pending one is run before
    // they are read.
    runPendingTick(shown.window);
    QAccessibleInterface* strip =
        QAccessible::queryAccessibleInterface(&shown.window.controls().frmeSCont);
    QStringList read;
    for (int i = 0; i < strip->childCount(); ++i) {
      read << strip->child(i)->text(QAccessible::Name).trimmed();
    }
    // "Hola 12" has 7 characters: 4 letters, 2 digits and 1 space, in 2 words on 1 line. Names go
    // singular at 1, as ESPACIO and RENGLÓN do, and stay plural otherwise.
    QCOMPARE(read, (QStringList{"7", "CARACTERES", "4", "LETRAS", "2", "NÚMEROS", "1", "ESPACIO",
                                "2", "PALABRAS", "1", "RENGLÓN"}));
  }

  void windowKeysShouldReachTheHelpTheMenuAndTheToolbar_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("help");  // the help panel open, the key pressed in its text
    QTest::addColumn<bool>("helpAfter");
    QTest::addColumn<bool>("toolbar");  // the toolbar open after the key
    QTest::addColumn<bool>("menu");     // the popup menu shown at the caret
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("Escape closes the help")
        << int(Qt::Key_Escape) << none << true << false << false << false;
    QTest::newRow("Escape with the help closed")
        << int(Qt::Key_Escape) << none << false << false << false << false;
    QTest::newRow("F10 opens the toolbar")
        << int(Qt::Key_F10) << none << false << false << true << false;
    QTest::newRow("F10 from the help text")
        << int(Qt::Key_F10) << none << true << true << true << false;
    QTest::newRow("Shift+F10 pops up the menu")
        << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << false << false
        << true;
    QTest::newRow("the menu key pops up the menu")
        << int(Qt::Key_Menu) << none << false << false << false << true;
    QTest::newRow("the menu key in the help text")
        << int(Qt::Key_Menu) << none << true << true << false << true;
  }
  void windowKeysShouldReachTheHelpTheMenuAndTheToolbar() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, help);
    QFETCH(bool, helpAfter);
    QFETCH(bool, toolbar);
    QFETCH(bool, menu);
    ShownWindow shown;
    FrmEstand& window = shown.window;
    EstandControls& c = window.controls();
    type(window, "Hola");
    if (help) {
      QTest::keyClick(&c.txtCont, Qt::Key_F1);
      // The key is sent to the window and goes to whatever has the focus, so the help text is
      // given it explicitly.
      c.txtHelp.setFocus();
    }
    toolkit::TextBox& box = help ? c.txtHelp : c.txtCont;
    // Taken before the key is sent, so nothing the key does can shift the expected place. The
    // caret's rectangle is relative to the viewport, and its lower left corner is where the menu
    // must open.
    const QPoint caret = box.viewport()->mapToGlobal(box.cursorRect().bottomLeft());

    // Sent through the native window and not to a box, so the key travels the same way as a real
    // one.
    QTest::keyClick(window.windowHandle(), Qt::Key(key), modifiers);

    QCOMPARE(c.frmeHelp.isVisible(), helpAfter);
    QCOMPARE(button(window, kMenuButton).text(), helpAfter ? QString("x") : QString("TB"));
    QCOMPARE(toolbarOpen(window), toolbar);
    QCOMPARE(c.mnuMain.isVisible(), menu);
    if (menu) QCOMPARE(c.mnuMain.pos(), caret);
    c.mnuMain.hide();
    QCOMPARE(q(c.txtCont.text()), QString("Hola"));
    // The one menu allowed is mnuMain; a context menu made by the text box would be a second
    // child.
    QVERIFY(window.findChildren<QMenu*>().size() == 1);  // no context menu of the box
  }

  void theHelpTextShouldEditWithTheUsualCtrlKeys() {
    ShownWindow shown;
    EstandControls& c = shown.window.controls();
    QTest::keyClick(&c.txtCont, Qt::Key_F1);
    const std::u16string help = c.txtHelp.text();
    c.txtHelp.setFocus();

    // Selects all, cuts and pastes twice, which uses the system clipboard and leaves the help text
    // in it.
    QTest::keyClick(&c.txtHelp, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(c.txtHelp.selText(), help);
    QTest::keyClick(&c.txtHelp, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(c.txtHelp.text().empty());
    QTest::keyClick(&c.txtHelp, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&c.txtHelp, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c.txtHelp.text(), help + help);
    // One undo takes back one paste, so a single copy of the text remains.
    QTest::keyClick(&c.txtHelp, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(c.txtHelp.text(), help);
    QVERIFY(c.txtCont.text().empty());  // the page's own Ctrl commands stay in the page
  }

  void tabShouldMoveOverThePageTheHelpAndItsAboutButtonOnlyWhileItIsOpen() {
    ShownWindow shown;
    QVERIFY(shown.active);
    EstandControls& c = shown.window.controls();
    // With the help closed, Tab is text: it goes into the page and the focus stays.
    QTest::keyClick(&c.txtCont, Qt::Key_Tab);
    QCOMPARE(q(c.txtCont.text()), QString("\t"));
    QCOMPARE(QApplication::focusWidget(), &c.txtCont);

    // With the help open, Tab moves the focus in a ring of page, help text and about button, and
    // Shift+Tab goes round the other way.
    QTest::keyClick(&c.txtCont, Qt::Key_F1);
    QTest::keyClick(&c.txtCont, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &c.txtHelp);
    QTest::keyClick(&c.txtHelp, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &c.lblAbout);
    QTest::keyClick(&c.lblAbout, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &c.txtCont);
    QTest::keyClick(&c.txtCont, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &c.lblAbout);
    QTest::keyClick(&c.lblAbout, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &c.txtHelp);
    // Still one tab character, so the presses that moved the focus wrote nothing.
    QCOMPARE(q(c.txtCont.text()), QString("\t"));

    // Escape hides the help text that had the focus, so the focus must return to the page, where
    // Tab writes again.
    QTest::keyClick(&c.txtHelp, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), &c.txtCont);
    QTest::keyClick(&c.txtCont, Qt::Key_Tab);
    QCOMPARE(q(c.txtCont.text()), QString("\t\t"));
  }

  void everyButtonShouldBeNamedByItsTrimmedTooltip_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("caption");  // empty where an icon stands for the caption
    QTest::newRow("new window") << kNewWindowButton << " Nueva ventana (Ctrl + N) "
                                << "";
    QTest::newRow("clear") << kClearButton << " Limpiar página (Ctrl + L) "
                           << "";
    QTest::newRow("save") << kSaveButton << " Guardar texto (Ctrl + G) "
                          << "";
    QTest::newRow("help") << kHelpButton << " Ayuda (F1) "
                          << "?";
    QTest::newRow("colours") << kColourButton << " Invertir color (Ctrl + R) "
                             << "";
    // These are the menu button's words with the help closed; an open panel changes them.
    QTest::newRow("menu") << kMenuButton << " Menú "
                          << "TB";
    QTest::newRow("print") << kPrintButton << " Imprimir página (Ctrl + P) "
                           << "";
  }
  void everyButtonShouldBeNamedByItsTrimmedTooltip() {
    QFETCH(int, index);
    QFETCH(QString, tip);
    QFETCH(QString, caption);
    ShownWindow shown;
    openToolbar(shown.window);
    Label& shownButton = button(shown.window, index);
    QCOMPARE(shownButton.toolTip(), tip);
    QCOMPARE(shownButton.text(), caption);
    // A button has either a caption or an icon: the picture must be missing exactly where the
    // caption is not empty.
    QCOMPARE(shownButton.pixmap().isNull(), !caption.isEmpty());
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&shownButton);
    QVERIFY(access != nullptr);
    // The spaces around the tooltip are for the eye only. The screen reader test finds the buttons
    // by these trimmed names, so a new tooltip has to be changed there too.
    QCOMPARE(access->text(QAccessible::Name), tip.trimmed());
  }
};

QTEST_MAIN(EstandCommandsTest)
#include "estand_commands_test.moc"
