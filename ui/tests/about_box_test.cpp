// The real about dialog, answered by clicking its button as a user would.
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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

}  // namespace

class AboutBoxTest : public QObject {
  Q_OBJECT
 private slots:
  void theDialogShouldShowTitleTextAndIconWithOneAceptarButton() {
    QWidget owner;
    owner.show();
    const QIcon icon = programIcon();
    Seen seen;
    QTimer poll;
    const QDeadlineTimer deadline(kGiveUpMs);
    connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) {
        if (deadline.hasExpired()) QApplication::closeAllWindows();
        return;
      }
      poll.stop();
      seen = {box->windowTitle(), box->text(),        box->iconPixmap().toImage(), {},
              box->isModal(),     box->parentWidget()};
      for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
      QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
    });
    poll.start(kPollMs);

    showAboutBox(&owner, {"Tallybird", "Brindlewood\r\nTallybird: Versión 4.0.13", icon});

    QCOMPARE(seen.title, QString("Tallybird"));
    QCOMPARE(seen.text, QString("Brindlewood\nTallybird: Versión 4.0.13"));
    QCOMPARE(seen.icon, icon.pixmap(32).toImage());
    QCOMPARE(seen.buttons, QStringList{"Aceptar"});
    QVERIFY(seen.modal);
    QCOMPARE(seen.owner, &owner);
  }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
