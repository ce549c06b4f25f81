// The application set-up: the name "Tallybird", the desktop entry's name and Qt's own widget
// texts in Spanish.
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "ui/toolkit/application.h"

using namespace tallybird::toolkit;

class ApplicationTest : public QObject {
  Q_OBJECT
 private slots:
  void setUpShouldNameApplicationAndKeepTitlesAsSet();
  void textBoxContextMenuShouldReadInSpanish();
};

void ApplicationTest::setUpShouldNameApplicationAndKeepTitlesAsSet() {
  // Each test sets up the application itself, so neither depends on the other having run; the
  // set-up therefore runs twice on the one application that QTEST_MAIN makes.
  setUpApplication(*qApp);
  QCOMPARE(QApplication::applicationName(), QString("Tallybird"));
  // Qt returns the application name where no display name was set, so this holds in that case too.
  QCOMPARE(QApplication::applicationDisplayName(), QString("Tallybird"));
  QCOMPARE(QGuiApplication::desktopFileName(), QString("com.brindlewood.Tallybird"));
}

void ApplicationTest::textBoxContextMenuShouldReadInSpanish() {
  setUpApplication(*qApp);
  QPlainTextEdit edit;
  edit.setPlainText("hola");
  // The caller owns the menu that Qt creates here.
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList texts;
  for (QAction* action : menu->actions()) {
    // Qt puts the shortcut after a tab in the item's text, so only the part before it is compared.
    if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
  }
  QVERIFY2(texts.contains("&Copiar"), qPrintable(texts.join(" | ")));
  QVERIFY2(texts.contains("&Pegar"), qPrintable(texts.join(" | ")));
  QVERIFY2(!texts.contains("&Copy"), qPrintable(texts.join(" | ")));
}

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
