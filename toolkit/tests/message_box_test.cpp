// SPDX-License-Identifier: MIT
// The message seam: the real box the program shows (title, icon, Spanish buttons, answer, timers
// ticking behind it) and the scripted handler other tests answer boxes with.
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "toolkit/message_box.h"

using namespace tallybird::toolkit;

// Drives message boxes from inside their own modal loop: a test first arms an action with
// onNextBox, then calls showMessage, which returns only once something has closed the box. The
// arming must come first, since nothing after showMessage runs while the box is open. Other tests
// put a handler in place of the box, through setMessageHandler or ScriptedMessages, and get their
// answers without a window. The keyboard test needs a real desktop session and is skipped
// elsewhere.
Q_DECLARE_METATYPE(MsgIcon)
Q_DECLARE_METATYPE(MsgButtons)
Q_DECLARE_METATYPE(MsgAnswer)

namespace {

// Runs `act` on the next message box once it is open and modal.
void onNextBox(std::function<void(QMessageBox&)> act) {
  // Owned by the application because it must outlive this call. It goes on polling until a box
  // appears, so an action armed without a box would act on a later one.
  auto* poll = new QTimer(qApp);
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    // Null both when nothing is modal and when the modal widget is of another type; either way the
    // next tick looks again.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    // Stopped before `act` runs: an action may spin the event loop, as the ticking test does with
    // qWait, and a live timer would then start it again on the same box. The deletion is deferred
    // because the timer is still emitting.
    poll->stop();
    poll->deleteLater();
    act(*box);
  });
  poll->start();
}

// Compares the whole text, so a mnemonic ampersand in a button would prevent a match. Returns null
// when no button matches.
QAbstractButton* buttonWithText(QMessageBox& box, const QString& text) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT
 private slots:
  void defaultBoxShouldCarryTitleIconSpanishButtonsAndAnswer_data();
  void defaultBoxShouldCarryTitleIconSpanishButtonsAndAnswer();
  void timerShouldKeepTickingWhileBoxIsOpen();
  void setMessageHandlerShouldRouteShowMessageAndReturnPrevious();
  void scriptedMessagesShouldRecordAnswerFromQueueAndRestore();
  void theKeysTypedRightAfterABoxShouldReachTheWindowBelow();
};

void MessageBoxTest::defaultBoxShouldCarryTitleIconSpanishButtonsAndAnswer_data() {
  QTest::addColumn<MsgIcon>("icon");
  QTest::addColumn<MsgButtons>("buttons");
  QTest::addColumn<QString>("press");  // a button's text, or "Esc" for the Escape key
  QTest::addColumn<QMessageBox::Icon>("qtIcon");
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<MsgAnswer>("answer");

  const QStringList ok{"Aceptar"};
  // In sorted order, as the test sorts the shown texts before comparing.
  const QStringList yesNo{"No", "Sí"};
  QTest::newRow("ok, information") << MsgIcon::Information << MsgButtons::Ok << "Aceptar"
                                   << QMessageBox::Information << ok << MsgAnswer::Ok;
  QTest::newRow("ok, error") << MsgIcon::Error << MsgButtons::Ok << "Esc" << QMessageBox::Critical
                             << ok << MsgAnswer::Ok;
  QTest::newRow("ok, no icon") << MsgIcon::None << MsgButtons::Ok << "Aceptar"
                               << QMessageBox::NoIcon << ok << MsgAnswer::Ok;
  QTest::newRow("yes/no, yes") << MsgIcon::Question << MsgButtons::YesNo << "Sí"
                               << QMessageBox::Question << yesNo << MsgAnswer::Yes;
  QTest::newRow("yes/no, no") << MsgIcon::Warning << MsgButtons::YesNo << "No"
                              << QMessageBox::Warning << yesNo << MsgAnswer::No;
  // Escape counts as No here, while in the box with only an OK button it counts as Ok.
  QTest::newRow("yes/no, escape") << MsgIcon::Question << MsgButtons::YesNo << "Esc"
                                  << QMessageBox::Question << yesNo << MsgAnswer::No;
}

void MessageBoxTest::defaultBoxShouldCarryTitleIconSpanishButtonsAndAnswer() {
  QFETCH(MsgIcon, icon);
  QFETCH(MsgButtons, buttons);
  QFETCH(QString, press);
  QFETCH(QMessageBox::Icon, qtIcon);
  QFETCH(QStringList, texts);
  QFETCH(MsgAnswer, answer);

  QWidget owner;
  owner.show();
  QString title, text;
  QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
  QStringList shownTexts;
  QWidget* parent = nullptr;
  bool pressed = false;
  // Everything is copied out while the box is open, for the checks after showMessage. Capturing
  // locals by reference works because showMessage blocks until this action has closed the box.
  onNextBox([&](QMessageBox& box) {
    title = box.windowTitle();
    text = box.text();
    shownIcon = box.icon();
    parent = box.parentWidget();
    for (QAbstractButton* button : box.buttons()) shownTexts << button->text();
    if (press == "Esc") {
      QTest::keyClick(&box, Qt::Key_Escape);
      pressed = true;
    } else if (QAbstractButton* button = buttonWithText(box, press)) {
      QTest::mouseClick(button, Qt::LeftButton);
      pressed = true;
    } else {
      // Without the wanted button the box is still closed, so the test fails on `pressed` instead
      // of hanging in showMessage.
      box.reject();
    }
  });

  const MsgAnswer got = showMessage(&owner, {"  Un aviso.", icon, buttons});
  QVERIFY(pressed);
  QCOMPARE(title, QString("Tallybird"));
  QCOMPARE(text, QString("  Un aviso."));
  QCOMPARE(shownIcon, qtIcon);
  // The order of the buttons in a box depends on the platform's style, so only the set of texts is
  // checked.
  shownTexts.sort();
  QCOMPARE(shownTexts, texts);
  QCOMPARE(parent, &owner);
  QCOMPARE(got, answer);
}

void MessageBoxTest::timerShouldKeepTickingWhileBoxIsOpen() {
  constexpr int kTickMs = 10;  // ms
  QTimer timer;
  timer.setInterval(kTickMs);
  QSignalSpy ticks(&timer, &QTimer::timeout);
  timer.start();

  // A tick count is never negative, so -1 left here means that the action did not run.
  qsizetype atOpen = -1;
  qsizetype beforeClose = -1;
  onNextBox([&](QMessageBox& box) {
    atOpen = ticks.count();
    // 20 × 10 ms is 200 ms, room for about 20 ticks; asking for just 3 tolerates a slow machine.
    QTest::qWait(20 * kTickMs);
    beforeClose = ticks.count();
    box.accept();
  });
  showMessage(nullptr, {"Espere", MsgIcon::Information, MsgButtons::Ok});

  QVERIFY(atOpen >= 0);
  QVERIFY2(beforeClose - atOpen >= 3,
           qPrintable(QString("ticks while open: %1").arg(beforeClose - atOpen)));
}

void MessageBoxTest::setMessageHandlerShouldRouteShowMessageAndReturnPrevious() {
  Message seen;
  QWidget owner;
  QWidget* seenOwner = nullptr;
  MessageHandler previous = setMessageHandler([&](QWidget* o, const Message& m) {
    seen = m;
    seenOwner = o;
    return MsgAnswer::No;
  });
  // The handler in place by default is not empty, so it can be kept and put back later.
  QVERIFY(previous);

  const Message asked{"¿Imprimir?", MsgIcon::Question, MsgButtons::YesNo};
  QCOMPARE(showMessage(&owner, asked), MsgAnswer::No);
  QVERIFY(seen == asked);
  QCOMPARE(seenOwner, &owner);

  // Putting the previous handler back returns ours; the real box is back in place.
  MessageHandler ours = setMessageHandler(previous);
  QVERIFY(ours);
  onNextBox([](QMessageBox& box) { box.accept(); });
  QCOMPARE(showMessage(nullptr, {"Hola"}), MsgAnswer::Ok);
}

void MessageBoxTest::scriptedMessagesShouldRecordAnswerFromQueueAndRestore() {
  QWidget owner;
  // Stays installed beneath `inner`, whose end must hand messages back to it. Its single entry,
  // "cuatro", also shows that the three messages before it went to `inner` alone.
  ScriptedMessages outer;
  {
    ScriptedMessages inner;
    inner.answer(MsgAnswer::No);
    QCOMPARE(showMessage(&owner, {"uno", MsgIcon::Question, MsgButtons::YesNo}), MsgAnswer::No);
    // With the queue empty: Yes to a question, OK to a notice.
    QCOMPARE(showMessage(nullptr, {"dos", MsgIcon::Question, MsgButtons::YesNo}), MsgAnswer::Yes);
    // The queue held one answer, used up by "uno"; this message names no buttons and is answered
    // as a notice.
    QCOMPARE(showMessage(nullptr, {"tres", MsgIcon::Error}), MsgAnswer::Ok);

    QCOMPARE(inner.shown().size(), 3u);
    QCOMPARE(inner.shown()[0].text, QString("uno"));
    QCOMPARE(inner.shown()[2].icon, MsgIcon::Error);
    QCOMPARE(inner.owners()[0], &owner);
    QCOMPARE(inner.owners()[1], nullptr);
  }
  showMessage(nullptr, {"cuatro"});
  QCOMPARE(outer.shown().size(), 1u);
  QCOMPARE(outer.shown()[0].text, QString("cuatro"));
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"

// Under weston (message_box_wayland_test), with keys typed as a user types them: Enter answers
// the box and the next keys follow at once, while the desktop would still be fading the box out.
void MessageBoxTest::theKeysTypedRightAfterABoxShouldReachTheWindowBelow() {
  // xdotool sends its keys through an X display, so DISPLAY must be set even though the test
  // itself runs on Wayland.
  if (QGuiApplication::platformName() != "wayland" || qEnvironmentVariableIsEmpty("DISPLAY")) {
    QSKIP("run by message_box_wayland_test, under weston");
  }
  QWidget window;
  auto& page = *new QPlainTextEdit(&window);
  window.resize(400, 300);
  page.resize(400, 300);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Set before the box opens, so that the page is the widget to get the keyboard back.
  page.setFocus();
  // Once the box is drawn and has the keyboard: Enter, then the keys right after.
  onNextBox([](QMessageBox&) {
    // Started detached so that this action returns at once and the box keeps handling events. The
    // 0.3 s pause lets the box take the keyboard; then Return closes it and the letters follow 40
    // ms apart.
    QProcess::startDetached("xdotool",
                            {"sleep", "0.3", "key", "--delay", "40", "Return", "a", "b", "c"});
  });
  showMessage(&window, {"No se puede eliminar la única página.", MsgIcon::Warning});
  // Letters may still be on their way when showMessage returns, hence the retries. A letter lost
  // to the closing box would leave "bc", say, and fail.
  QTRY_COMPARE(page.toPlainText(), QString("abc"));
}
