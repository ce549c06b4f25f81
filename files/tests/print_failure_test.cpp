// SPDX-License-Identifier: MIT
// Printing with no print system to reach: this program points the CUPS client at a server
// that does not exist, so there is no default printer.
#include <QPrinterInfo>
#include <QTest>
#include <QWidget>
#include <vector>

#include "files/print.h"
#include "toolkit/message_box.h"

using namespace tallybird;
using toolkit::Message;
using toolkit::MsgAnswer;
using toolkit::MsgButtons;
using toolkit::MsgIcon;

namespace {

const Message kQuestion{
    QStringLiteral("La impresión aún puede cortar texto que supere los 90 caracteres por renglón, "
                   "¿quiere continuar?"),
    MsgIcon::Question, MsgButtons::YesNo};
const Message kFailed{QStringLiteral("No se pudo imprimir, intente de nuevo o más tarde."),
                      MsgIcon::Error, MsgButtons::Ok};

}  // namespace

class PrintFailureTest : public QObject {
  Q_OBJECT

 private:
  QWidget owner_;

 private slots:
  void initTestCase() {
    // Before anything asks CUPS: the client library keeps the first server it finds.
    qputenv("CUPS_SERVER", "/nonexistent/tallybird-test/cups.sock");
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());
  }

  void printingWithoutADefaultPrinterShouldShowTheFailureOnceEachTime() {
    toolkit::ScriptedMessages boxes;

    files::ePrint(&owner_, u"Hola mundo");
    QCOMPARE(boxes.shown(), std::vector{kFailed});
    QCOMPARE(boxes.owners(), std::vector<QWidget*>{&owner_});

    files::ePrint(&owner_, u"");
    QCOMPARE(boxes.shown(), (std::vector{kFailed, kFailed}));
  }

  void answeringNoShouldNotPrint() {
    toolkit::ScriptedMessages boxes;
    boxes.answer(MsgAnswer::No);

    files::confirmAndPrint(&owner_, u"Hola");

    // Printing here would have failed with its message.
    QCOMPARE(boxes.shown(), std::vector{kQuestion});
  }

  void answeringYesShouldPrint() {
    toolkit::ScriptedMessages boxes;
    boxes.answer(MsgAnswer::Yes);

    files::confirmAndPrint(&owner_, u"Hola");

    QCOMPARE(boxes.shown(), (std::vector{kQuestion, kFailed}));
    QCOMPARE(boxes.owners(), (std::vector<QWidget*>{&owner_, &owner_}));
  }
};

QTEST_MAIN(PrintFailureTest)
#include "print_failure_test.moc"
