// SPDX-License-Identifier: MIT
// The application set-up: the name "Tallybird", the desktop entry's name, Qt's own widget
// texts in Spanish and windows laid out left to right.
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "toolkit/application.h"

using namespace tallybird::toolkit;

class ApplicationTest : public QObject {
  Q_OBJECT
 private slots:
  void setUpShouldNameApplicationAndKeepTitlesAsSet();
  void textBoxContextMenuShouldReadInSpanish();
  void windowsShouldBeLaidOutLeftToRightWhateverQtWasAsked();
};

void ApplicationTest::setUpShouldNameApplicationAndKeepTitlesAsSet() {
  setUpApplication(*qApp);
  QCOMPARE(QApplication::applicationName(), QString("Tallybird"));
  QCOMPARE(QApplication::applicationDisplayName(), QString("Tallybird"));
  QCOMPARE(QGuiApplication::desktopFileName(), QString("com.brindlewood.Tallybird"));
}

void ApplicationTest::textBoxContextMenuShouldReadInSpanish() {
  setUpApplication(*qApp);
  QPlainTextEdit edit;
  edit.setPlainText("hola");
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList texts;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
  }
  QVERIFY2(texts.contains("&Copiar"), qPrintable(texts.join(" | ")));
  QVERIFY2(texts.contains("&Pegar"), qPrintable(texts.join(" | ")));
  QVERIFY2(!texts.contains("&Copy"), qPrintable(texts.join(" | ")));
}

// Qt's -reverse option sets the right-to-left direction as the application is made.
void ApplicationTest::windowsShouldBeLaidOutLeftToRightWhateverQtWasAsked() {
  QApplication::setLayoutDirection(Qt::RightToLeft);
  setUpApplication(*qApp);
  QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
  QWidget window;
  QWidget child(&window);
  QVERIFY(window.isLeftToRight() && child.isLeftToRight());
  // A language change, as installing a translation sends, keeps it.
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(qApp, &change);
  QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
}

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
