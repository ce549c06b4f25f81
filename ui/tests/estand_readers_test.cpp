// SPDX-License-Identifier: MIT
// What a screen reader gets of an editor window: a frame whose parts read in the order the eye
// takes them, no ruler, buttons that do not say their names twice, the save button pressed
// while auto-save is armed, the tabs telling of each change of the page on screen, and the
// counting indicator telling of its coming and going.
#include <QAccessible>
#include <QTest>
#include <algorithm>
#include <tuple>
#include <vector>

#include "test_support/ui.h"

using namespace tallybird;
using namespace tallybird::ui;
using namespace tallybird::ui::testing;

namespace {

constexpr const char* kNoBus = "run by estand_readers_bus_test, on the bus screen readers use";

// While it lives, every accessibility event of the program, as its type and its object.
class RecordedEvents {
 public:
  RecordedEvents() {
    recorder_ = this;
    previous_ = QAccessible::installUpdateHandler(&RecordedEvents::record);
  }
  ~RecordedEvents() {
    QAccessible::installUpdateHandler(previous_);
    recorder_ = nullptr;
  }
  RecordedEvents(const RecordedEvents&) = delete;
  RecordedEvents& operator=(const RecordedEvents&) = delete;

  // The events of `type` about `object`, in their order, each with whether it was selected
  // (for a selection event) or pressed (for a change of state) when it was sent.
  std::vector<bool> of(QAccessible::Event type, const QObject* object) const {
    std::vector<bool> found;
    for (const auto& [eventType, eventObject, state] : events_) {
      if (eventType == type && eventObject == object) found.push_back(state);
    }
    return found;
  }
  void clear() { events_.clear(); }

 private:
  static void record(QAccessibleEvent* event) {
    const QAccessible::State state = event->accessibleInterface()->state();
    const bool on = event->type() == QAccessible::StateChanged ? state.pressed : state.selected;
    recorder_->events_.emplace_back(event->type(), event->object(), on);
  }

  static inline RecordedEvents* recorder_ = nullptr;
  QAccessible::UpdateHandler previous_ = nullptr;
  std::vector<std::tuple<QAccessible::Event, const QObject*, bool>> events_;
};

QAccessibleInterface* readerOf(QObject& object) {
  return QAccessible::queryAccessibleInterface(&object);
}

// Opens the toolbar and clicks the save button with `mouse`.
void clickSave(FrmEstand& window, Qt::MouseButton mouse) {
  QTest::mouseClick(window.controls().lblButton[kMenuButton], Qt::LeftButton);
  QTest::mouseClick(window.controls().lblButton[kSaveButton], mouse);
}

// The objects a reader finds directly under `object`, in the order it reads them.
std::vector<QObject*> readChildren(QObject& object) {
  std::vector<QObject*> children;
  QAccessibleInterface* parent = readerOf(object);
  for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->child(i)->object());
  return children;
}

}  // namespace

class EstandReadersTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void cleanup() { closeOpenedWindows(); }

  void theWindowShouldReadAsAFrameOfToolbarCountersTabsPageAndHelp() {
    FrmEstand window;
    EstandControls& c = window.controls();
    QCOMPARE(readerOf(window)->role(), QAccessible::Window);
    QCOMPARE(readChildren(window), (std::vector<QObject*>{&c.frmeTools, &c.frmeTCont, &c.frmeTabs,
                                                          &c.frmeTexto, &c.frmeHelp}));
    // The writing area reads as its page (and the counting indicator), never the ruler.
    const std::vector<QObject*> writing = readChildren(c.frmeTexto);
    QCOMPARE(std::count(writing.begin(), writing.end(), &c.txtCont), 1);
    QCOMPARE(std::count(writing.begin(), writing.end(), &c.lblRegla), 0);
    QCOMPARE(std::count(writing.begin(), writing.end(), &c.lnRegla), 0);
    QCOMPARE(readerOf(c.frmeTexto)->childCount(), static_cast<int>(writing.size()));
  }

  void aButtonNamedByItsTooltipShouldHaveNoDescription_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("save button") << "lblButton2"
                                 << "";
    QTest::newRow("menu button") << "lblButton5"
                                 << "";
    QTest::newRow("tab") << "lblTab0"
                         << " Doble clic para agregar otra página, clic derecho para eliminarla. ";
  }
  void aButtonNamedByItsTooltipShouldHaveNoDescription() {
    QFETCH(QString, name);
    QFETCH(QString, description);
    FrmEstand window;
    auto& label = control<toolkit::Label>(window, name.toUtf8().constData());
    QCOMPARE(readerOf(label)->text(QAccessible::Description), description);
  }

  void theSaveButtonShouldReadPressedExactlyWhileAutoSaveIsArmed() {
    FrmEstand window;
    window.show();
    EstandControls& c = window.controls();
    toolkit::Label& save = *c.lblButton[kSaveButton];
    QVERIFY(readerOf(save)->state().checkable);
    QVERIFY(!readerOf(save)->state().pressed);

    clickSave(window, Qt::RightButton);
    QVERIFY(window.editor().state.autoSave);
    QVERIFY(readerOf(save)->state().checked && readerOf(save)->state().pressed);
    clickSave(window, Qt::LeftButton);

    QVERIFY(!window.editor().state.autoSave);
    QVERIFY(!readerOf(save)->state().pressed);
  }

  // The events need the bus screen readers listen on (the reader's run of this test).
  void theSaveButtonShouldTellReadersWhenItIsPressedOrReleased() {
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) QSKIP(kNoBus);
    QTRY_VERIFY(QAccessible::isActive());  // once the bus is reached
    FrmEstand window;
    window.show();
    RecordedEvents events;
    clickSave(window, Qt::RightButton);
    clickSave(window, Qt::RightButton);  // armed already: no change to tell
    clickSave(window, Qt::LeftButton);
    QCOMPARE(events.of(QAccessible::StateChanged, window.controls().lblButton[kSaveButton]),
             (std::vector<bool>{true, false}));
  }

  void ctrlTabShouldTellTheTabsWhichPageIsShown() {
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) QSKIP(kNoBus);
    QTRY_VERIFY(QAccessible::isActive());
    FrmEstand window;
    window.show();
    EstandControls& c = window.controls();
    QTest::keyClick(&c.txtCont, Qt::Key_Plus, Qt::ControlModifier);  // page 2 of 2, in slot 0
    RecordedEvents events;

    QTest::keyClick(&c.txtCont, Qt::Key_Tab, Qt::ControlModifier);

    QCOMPARE(events.of(QAccessible::SelectionRemove, c.lblTab[0]), std::vector<bool>{false});
    QCOMPARE(events.of(QAccessible::SelectionAdd, c.lblTab[1]), std::vector<bool>{true});
    QVERIFY(readerOf(*c.lblTab[1])->state().selected);
    QVERIFY(!readerOf(*c.lblTab[0])->state().selected);
  }

  void theCountingIndicatorShouldTellReadersWhenItComesAndGoes() {
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) QSKIP(kNoBus);
    QTRY_VERIFY(QAccessible::isActive());
    FrmEstand window;
    window.show();
    EstandControls& c = window.controls();
    c.txtCont.setText(std::u16string(2500, u'a'));
    QVERIFY(runPendingTick(window));
    RecordedEvents events;

    QTest::keyClick(&c.txtCont, Qt::Key_B);
    QTest::keyClick(&c.txtCont, Qt::Key_B);  // shown already: nothing more to tell
    QVERIFY(!readerOf(c.frmeCount)->state().invisible);
    QVERIFY(!readerOf(c.lblContar)->state().invisible);
    QVERIFY(runPendingTick(window));

    QVERIFY(readerOf(c.frmeCount)->state().invisible);
    QVERIFY(readerOf(c.lblContar)->state().invisible);
    for (QObject* part : std::initializer_list<QObject*>{&c.frmeCount, &c.lblContar}) {
      QCOMPARE(events.of(QAccessible::ObjectShow, part).size(), std::size_t{1});
      QCOMPARE(events.of(QAccessible::ObjectHide, part).size(), std::size_t{1});
    }
  }
};

QTEST_MAIN(EstandReadersTest)
#include "estand_readers_test.moc"
