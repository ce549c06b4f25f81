// SPDX-License-Identifier: MIT
// The real about dialog, answered by clicking its button or pressing Escape as a user would.
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

#include "ui/about_box.h"
#include "ui/app_icon.h"

using namespace tallybird::ui;

namespace {

constexpr int kPollMs = 10;      // ms between looks for the dialog
constexpr int kGiveUpMs = 5000;  // ms after which any open dialog is closed

// What the dialog showed while it was open.
struct Seen {
  QString title;
  QString text;
  QImage icon;
  QStringList buttons;
  bool modal = false;
  QWidget* owner = nullptr;
};

// Calls `answer` with the dialog once it is open; any dialog still open after kGiveUpMs is
// closed, so a dialog that ignores the answer fails the test instead of hanging it.
class Answering {
 public:
  explicit Answering(std::function<void(QMessageBox&)> answer) : answer_(std::move(answer)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) {
        if (deadline_.hasExpired()) QApplication::closeAllWindows();
        return;
      }
      if (answered_) {
        if (deadline_.hasExpired()) box->done(0);
        return;
      }
      answered_ = true;
      answer_(*box);
    });
    poll_.start(kPollMs);
  }

 private:
  std::function<void(QMessageBox&)> answer_;
  QTimer poll_;
  QDeadlineTimer deadline_{kGiveUpMs};
  bool answered_ = false;
};

}  // namespace

class AboutBoxTest : public QObject {
  Q_OBJECT
 private slots:
  void theDialogShouldShowTitleTextAndIconWithOneAceptarButton() {
    QWidget owner;
    owner.show();
    const QIcon icon = programIcon();
    Seen seen;
    const Answering answering([&](QMessageBox& box) {
      seen = {box.windowTitle(), box.text(),        box.iconPixmap().toImage(), {},
              box.isModal(),     box.parentWidget()};
      for (QAbstractButton* button : box.buttons()) seen.buttons << button->text();
      QTest::mouseClick(box.buttons().value(0), Qt::LeftButton);
    });

    showAboutBox(&owner, {"Tallybird", "Brindlewood\r\nTallybird: Versión 4.0.13", icon});

    QCOMPARE(seen.title, QString("Tallybird"));
    QCOMPARE(seen.text, QString("Brindlewood\nTallybird: Versión 4.0.13"));
    QCOMPARE(seen.icon, icon.pixmap(32).toImage());
    QCOMPARE(seen.buttons, QStringList{"Aceptar"});
    QVERIFY(seen.modal);
    QCOMPARE(seen.owner, &owner);
  }

  void escapeShouldCloseTheDialog() {
    QWidget owner;
    owner.show();
    bool closed = false;
    const Answering answering([&closed](QMessageBox& box) {
      QTest::keyClick(&box, Qt::Key_Escape);
      closed = !box.isVisible();
    });
    showAboutBox(&owner, {"Tallybird", "Brindlewood", programIcon()});
    QVERIFY(closed);
  }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
