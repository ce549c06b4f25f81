// SPDX-License-Identifier: MIT
// Printing on a default queue that refuses the job. This program adds a PDF queue of its own
// and makes it its default through PRINTER, so that rejecting or stopping that queue disturbs
// no other program printing meanwhile. The queue holds every job it takes, so nothing of this
// test comes out as a PDF; removing the queue at the end cancels them.
#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <optional>
#include <vector>

#include "files/print.h"
#include "test_support/files.h"
#include "toolkit/message_box.h"

using namespace tallybird;

namespace {

const QString kPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const toolkit::Message kFailed{QStringLiteral("No se pudo imprimir, intente de nuevo o más tarde."),
                               toolkit::MsgIcon::Error, toolkit::MsgButtons::Ok};

// Runs a CUPS tool; whether it succeeded.
bool cups(const QString& tool, const QStringList& args) {
  return testing::runTool(tool, args).has_value();
}

// A print queue of this program's own, removed when it goes.
class OwnQueue {
 public:
  explicit OwnQueue(QString name) : name_(std::move(name)) {}
  ~OwnQueue() { cups(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name_}); }
  OwnQueue(const OwnQueue&) = delete;
  OwnQueue& operator=(const OwnQueue&) = delete;
  const QString& name() const { return name_; }

 private:
  QString name_;
};

// While it lives, `queue` is refused by the tool `refuse`; the tool `restore` undoes that when
// restore() is called or, at the latest, when it goes, also after a failed check.
class Refused {
 public:
  Refused(QString queue, QString refuse, QString restore)
      : queue_(std::move(queue)), restore_(std::move(restore)), active_(cups(refuse, {queue_})) {}
  ~Refused() { restore(); }
  Refused(const Refused&) = delete;
  Refused& operator=(const Refused&) = delete;

  bool active() const { return active_; }
  bool restore() { return !std::exchange(active_, false) || cups(restore_, {queue_}); }

 private:
  QString queue_;
  QString restore_;
  bool active_;
};

}  // namespace

class PrintRefusalTest : public QObject {
  Q_OBJECT

 private:
  std::optional<OwnQueue> queue_;
  QWidget owner_;

 private slots:
  void initTestCase() {
    for (const char* tool : {"lpadmin", "cupsreject", "cupsaccept", "cupsdisable", "cupsenable"}) {
      if (QStandardPaths::findExecutable(tool).isEmpty()) {
        QSKIP(qPrintable(QStringLiteral("%1 is missing: run scripts/install-deps.sh").arg(tool)));
      }
    }
    if (!QFileInfo::exists(kPpd))
      QSKIP("the cups-pdf driver is missing: run scripts/install-deps.sh");
    const QString name =
        QStringLiteral("Tallybird-refusal-%1").arg(QCoreApplication::applicationPid());
    if (!cups(QStringLiteral("lpadmin"), {"-p", name, "-E", "-v", "cups-pdf:/tallybird", "-P", kPpd,
                                          "-o", "job-hold-until-default=indefinite"})) {
      QSKIP(
          "cannot add a print queue: the CUPS scheduler is not running, or this user may not "
          "administer it (CI runs as root); run scripts/setup-print-queue.sh");
    }
    queue_.emplace(name);
    // Before anything asks CUPS for the default printer.
    qputenv("PRINTER", name.toLocal8Bit());
    qunsetenv("LPDEST");
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), name);
  }

  void cleanupTestCase() { queue_.reset(); }

  void aRefusingQueueShouldGiveTheFailureOnceUntilItIsRestored_data() {
    QTest::addColumn<QString>("refuse");
    QTest::addColumn<QString>("restore");
    QTest::newRow("rejecting jobs") << "cupsreject"
                                    << "cupsaccept";
    QTest::newRow("stopped") << "cupsdisable"
                             << "cupsenable";
  }
  void aRefusingQueueShouldGiveTheFailureOnceUntilItIsRestored() {
    QFETCH(QString, refuse);
    QFETCH(QString, restore);
    Refused refused(queue_->name(), refuse, restore);
    QVERIFY(refused.active());
    {
      toolkit::ScriptedMessages boxes;
      files::ePrint(&owner_, u"Nombre:\tJuan");
      QCOMPARE(boxes.shown(), std::vector{kFailed});
      QCOMPARE(boxes.owners(), std::vector<QWidget*>{&owner_});
    }

    QVERIFY(refused.restore());
    toolkit::ScriptedMessages boxes;
    files::ePrint(&owner_, u"Nombre:\tJuan");
    QVERIFY(boxes.shown().empty());
  }
};

QTEST_MAIN(PrintRefusalTest)
#include "print_refusal_test.moc"
