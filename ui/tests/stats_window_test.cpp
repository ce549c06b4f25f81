// SPDX-License-Identifier: MIT
// The statistics window of a real editor window, driven as a user drives it: its figures
// against the page's own counts, its keys and menu entry, its target kept between runs, its
// colours and what a screen reader reads of it.
#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "core/global.h"
#include "core/number_text.h"
#include "core/pages.h"
#include "test_support/ui.h"
#include "toolkit/convert.h"
#include "ui/qt_text_locale.h"

using namespace tallybird;
using namespace tallybird::ui;
using namespace tallybird::ui::testing;

namespace {

// The texts of `column`, top to bottom.
QStringList columnOf(StatsTable& table, StatsColumn column) {
  QStringList texts;
  for (int row = 0; row < kStatsRows; ++row) texts << table.item(row, int(column))->text();
  return texts;
}

// What the column of `figures` must read, as the window words it.
QStringList expectedColumn(FrmEstand& window, const Figures& figures) {
  StatsTable table(nullptr, window.editor().locale.thousandsSeparator());
  table.setColumn(StatsColumn::AllPages, figures);
  return columnOf(table, StatsColumn::AllPages);
}

// The six captions of the counters bar, which the page's column repeats.
QStringList barCaptions(FrmEstand& window) {
  QStringList captions;
  for (toolkit::Label* label : window.controls().lblCont) captions << q(label->caption());
  return captions;
}

// The page on screen, then all pages, read against the bar and against each page counted
// alone.
void checkPageColumns(FrmEstand& window) {
  StatsTable& table = window.statsWindow().table();
  const EditorState& state = window.editor().state;
  QCOMPARE(columnOf(table, StatsColumn::Page).mid(0, kCountKinds), barCaptions(window));
  QCOMPARE(
      columnOf(table, StatsColumn::Page),
      expectedColumn(window, figuresOf(state.pageText[state.tabCurrent], window.editor().locale)));
  Figures all;
  for (int slot = 0; slot <= state.tabLast; ++slot) {
    const Figures page = figuresOf(state.pageText[slot], window.editor().locale);
    for (int k = 0; k < kCountKinds; ++k) all.counts[k] += page.counts[k];
    all.more.inked += page.more.inked;
    all.more.paragraphs += page.more.paragraphs;
  }
  QCOMPARE(columnOf(table, StatsColumn::AllPages), expectedColumn(window, all));
  QCOMPARE(table.horizontalHeaderItem(int(StatsColumn::Page))->text(),
           "Página " + q(tabCaption(state, state.tabCurrent)));
}

void pressCtrl(FrmEstand& window, Qt::Key key) {
  QTest::keyClick(&window.controls().txtCont, key, Qt::ControlModifier);
}

// Opens the page's context menu and picks its statistics entry.
void pickStatsFromTheContextMenu(FrmEstand& window) {
  toolkit::TextBox& page = window.controls().txtCont;
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), page.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(page.viewport(), &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  QAction* item = menu->findChild<QAction*>("mnuStats", Qt::FindDirectChildrenOnly);
  if (item == nullptr) item = window.findChild<QAction*>("mnuStats");
  QVERIFY(item != nullptr);
  QVERIFY(menu->actions().contains(item));
  QVERIFY(menu->actions().last() == item);
  menu->close();
  item->trigger();
}

// The contrast of two colours as WCAG measures it, 1 to 21.
double contrast(toolkit::Rgb a, toolkit::Rgb b) {
  const auto luminance = [](toolkit::Rgb c) {
    const auto linear = [](int v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The name of the one header a cell has. Qt makes a new interface for it that it keeps
// nowhere; registered, Qt deletes it again.
QString headerName(const QList<QAccessibleInterface*>& headers) {
  if (headers.size() != 1) return QString("%1 headers").arg(headers.size());
  const QAccessible::Id id = QAccessible::registerAccessibleInterface(headers[0]);
  const QString name = headers[0]->text(QAccessible::Name);
  QAccessible::deleteAccessibleInterface(id);
  return name;
}

constexpr const char* kNoBus = "run by stats_window_reader_test, on the bus screen readers use";

// While it lives, what screen readers are given to say without the focus moving: the message
// of each notification as it appears, in order.
class Announcements {
 public:
  Announcements() {
    recorder_ = this;
    previous_ = QAccessible::installUpdateHandler(&Announcements::record);
  }
  ~Announcements() {
    QAccessible::installUpdateHandler(previous_);
    recorder_ = nullptr;
  }
  Announcements(const Announcements&) = delete;
  Announcements& operator=(const Announcements&) = delete;

  QStringList said;

 private:
  static void record(QAccessibleEvent* event) {
    const QAccessibleInterface* reader = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && reader != nullptr &&
        reader->role() == QAccessible::Notification) {
      recorder_->said << reader->text(QAccessible::Name);
    }
  }

  static inline Announcements* recorder_ = nullptr;
  QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace

class StatsWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    QVERIFY(settingsDir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
  }
  void init() { saveTarget({}); }
  void cleanup() {
    mdlGlobal::darkMode = false;
    closeOpenedWindows();
  }

  void theSelectionShouldCountAsTheSameTextPastedAlone_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("accents") << QString("¡Qué día, señor Núñez!");
    QTest::newRow("digits") << QString("Año 2024: 31 de diciembre");
    QTest::newRow("tabs") << QString("uno\tdos\t\ttres");
    QTest::newRow("line breaks") << QString("uno\r\n\r\n  dos\r\ntres ");
    QTest::newRow("surrogate pair") << QString("risa \U0001F600 y más");
    QTest::newRow("blanks only") << QString("   \t  ");
  }
  void theSelectionShouldCountAsTheSameTextPastedAlone() {
    QFETCH(QString, text);
    FrmEstand window;
    window.show();
    window.toggleStats();
    toolkit::TextBox& page = window.controls().txtCont;
    const std::u16string before = u"Antes del texto, ";
    page.setText(before + u(text) + u" y después.");
    page.setSelStart(int(before.size()));
    page.setSelLength(int(text.size()));
    QCOMPARE(q(page.selText()), text);
    const QStringList selection = columnOf(window.statsWindow().table(), StatsColumn::Selection);

    pressCtrl(window, Qt::Key_L);
    QGuiApplication::clipboard()->setText(QString(text).replace("\r\n", "\n"));
    pressCtrl(window, Qt::Key_V);
    QVERIFY(runPendingTick(window));
    QCOMPARE(q(page.text()), text);
    QCOMPARE(selection, columnOf(window.statsWindow().table(), StatsColumn::Page));
  }

  // Every change a user makes reaches the page's and the pages' columns in the recount's tick.
  void theFiguresShouldFollowEveryChangeOfThePages() {
    FrmEstand window;
    window.show();
    QTest::keyClick(&window.controls().txtCont, Qt::Key_F9);
    QVERIFY(window.statsWindow().isVisible());
    toolkit::TextBox& page = window.controls().txtCont;

    QTest::keyClicks(&page, "Hola mundo");
    QTest::keyClick(&page, Qt::Key_Return);
    QTest::keyClicks(&page, "otra linea");
    QVERIFY(runPendingTick(window));
    checkPageColumns(window);

    // A paste that overflows into two more pages: a little over two pages of "palabra ".
    QGuiApplication::clipboard()->setText(QString("palabra ").repeated(kPageLimit / 4 + 100));
    pressCtrl(window, Qt::Key_V);
    QVERIFY(runPendingTick(window));
    QCOMPARE(window.editor().state.tabLast, 2);
    checkPageColumns(window);

    pressCtrl(window, Qt::Key_L);
    QVERIFY(runPendingTick(window));
    checkPageColumns(window);

    pressCtrl(window, Qt::Key_Tab);  // to another page
    QVERIFY(runPendingTick(window));
    checkPageColumns(window);

    pressCtrl(window, Qt::Key_Delete);  // that page goes
    QVERIFY(runPendingTick(window));
    QCOMPARE(window.editor().state.tabLast, 1);
    checkPageColumns(window);
  }

  // The selection's column changes with the selection itself, before any recount.
  void theSelectionColumnShouldFollowTheMouseAndShiftArrowsAtOnce() {
    FrmEstand window;
    window.show();
    window.toggleStats();
    toolkit::TextBox& page = window.controls().txtCont;
    page.setText(u"Hola mundo cruel");
    QVERIFY(runPendingTick(window));
    StatsTable& table = window.statsWindow().table();
    const QStringList dashes(kStatsRows, "–");
    QCOMPARE(columnOf(table, StatsColumn::Selection), dashes);

    // A double click selects the word under the mouse.
    const QPoint onHola = page.cursorRect(page.document()->find("Hola")).center();
    QTest::mouseDClick(page.viewport(), Qt::LeftButton, {}, onHola);
    QCOMPARE(q(page.selText()), QString("Hola"));
    QCOMPARE(columnOf(table, StatsColumn::Selection),
             expectedColumn(window, figuresOf(u"Hola", window.editor().locale)));
    QVERIFY(!window.controls().tmrCont.isActive());

    page.setSelStart(0);
    for (int i = 0; i < 6; ++i) QTest::keyClick(&page, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(columnOf(table, StatsColumn::Selection),
             expectedColumn(window, figuresOf(u"Hola m", window.editor().locale)));

    QTest::keyClick(&page, Qt::Key_Right);  // the selection is gone
    QCOMPARE(columnOf(table, StatsColumn::Selection), dashes);
  }

  void theFunctionKeyAndTheContextMenuShouldOpenAndCloseIt() {
    FrmEstand window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    toolkit::TextBox& page = window.controls().txtCont;
    QTest::keyClicks(&page, "uno");
    StatsWindow& stats = window.statsWindow();
    QVERIFY(!stats.isVisible());

    QTest::keyClick(&page, Qt::Key_F9);
    QVERIFY(stats.isVisible());
    QCOMPARE(QApplication::focusWidget(), &page);  // the page keeps the keyboard
    QCOMPARE(stats.windowTitle(), QString("Estadísticas"));
    QTest::keyClick(&page, Qt::Key_F9);
    QVERIFY(!stats.isVisible());

    pickStatsFromTheContextMenu(window);
    QVERIFY(stats.isVisible());
    pickStatsFromTheContextMenu(window);
    QVERIFY(!stats.isVisible());

    // Escape in the window closes it and gives the keyboard back to the page.
    window.toggleStats();
    stats.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&stats));
    stats.target().countField().setFocus();
    QTest::keyClick(&stats.target().countField(), Qt::Key_Escape);
    QVERIFY(!stats.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), &page);
    QCOMPARE(q(page.text()), QString("uno"));  // no key reached the page
  }

  void tabShouldWalkTheFieldsInOrder() {
    FrmEstand window;
    window.show();
    window.toggleStats();
    StatsWindow& stats = window.statsWindow();
    stats.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&stats));
    stats.target().countField().setFocus();
    const QList<QWidget*> order{&stats.target().kindField(), &stats.target().scopeField(),
                                &stats.table(), &stats.target().countField()};
    for (QWidget* next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  // Reaching 90 % and the target is said once each, as a notification that appears while the
  // focus stays in the page, and again only after falling below.
  void theMilestonesShouldBeSaidOncePerCrossing() {
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) QSKIP(kNoBus);
    QTRY_VERIFY(QAccessible::isActive());  // once the bus is reached
    FrmEstand window;
    window.show();
    window.toggleStats();
    StatsTarget& target = window.statsWindow().target();
    QTest::keyClicks(&target.countField(), "10");
    Announcements spoken;
    toolkit::TextBox& page = window.controls().txtCont;

    const auto typeWords = [&](int words) {
      for (int i = 0; i < words; ++i) {
        QTest::keyClicks(&page, "uno ");
        runPendingTick(window);
      }
    };
    typeWords(8);
    QVERIFY(spoken.said.isEmpty());
    QCOMPARE(target.progressLabel().text(), QString("8 de 10 palabras"));
    typeWords(1);
    QCOMPARE(spoken.said, QStringList{"Ya va el 90 % del objetivo: 9 de 10 palabras"});
    typeWords(1);
    typeWords(2);
    QCOMPARE(spoken.said, (QStringList{"Ya va el 90 % del objetivo: 9 de 10 palabras",
                                       "Objetivo alcanzado: 10 de 10 palabras"}));
    QCOMPARE(target.milestones().text(), QString("Objetivo alcanzado: 10 de 10 palabras"));
    QCOMPARE(target.excessLabel().text(), QString("2 palabras de más"));
    QCOMPARE(target.progressBar().value(), 10);

    // Back under the target, and over it again.
    spoken.said.clear();
    for (int i = 0; i < 3 * 4; ++i) QTest::keyClick(&page, Qt::Key_Backspace);
    runPendingTick(window);
    QVERIFY(spoken.said.isEmpty());
    QVERIFY(target.milestones().text().isEmpty());
    QCOMPARE(target.progressLabel().text(), QString("9 de 10 palabras"));
    typeWords(1);
    QCOMPARE(spoken.said, QStringList{"Objetivo alcanzado: 10 de 10 palabras"});
  }

  void theTargetShouldOutliveTheProgram() {
    {
      FrmEstand window;
      window.show();
      window.toggleStats();
      StatsTarget& target = window.statsWindow().target();
      QTest::keyClicks(&target.countField(), "1500");
      target.kindField().setCurrentIndex(1);
      target.scopeField().setCurrentIndex(1);
    }
    QCOMPARE(savedTarget(), (Target{1500, TargetKind::Characters, TargetScope::AllPages}));
    FrmEstand window;
    window.show();
    window.toggleStats();
    window.controls().txtCont.setText(std::u16string(1600, u'x'));
    QVERIFY(runPendingTick(window));
    StatsTarget& target = window.statsWindow().target();
    QCOMPARE(target.countField().text(), QString("1500"));
    QCOMPARE(target.progressLabel().text(),
             q(numberText(1600, window.editor().locale.thousandsSeparator()) + u" de " +
               numberText(1500, window.editor().locale.thousandsSeparator()) + u" caracteres"));
    QCOMPARE(target.excessLabel().text(), QString("100 caracteres de más"));

    // An empty field is no target.
    target.countField().clear();
    QCOMPARE(savedTarget().count, 0u);
    QCOMPARE(target.progressLabel().text(), QString("Sin objetivo"));
    QVERIFY(!target.progressBar().isEnabled());
  }

  // Ctrl+R in the page repaints the window too; its excess stays readable in either scheme.
  void itShouldTakeThePagesSchemeWithAReadableExcess() {
    FrmEstand window;
    window.show();
    window.toggleStats();
    StatsWindow& stats = window.statsWindow();
    for (const Scheme* scheme : {&kDarkScheme, &kLightScheme}) {
      pressCtrl(window, Qt::Key_R);
      QCOMPARE(toolkit::toRgb(stats.palette().color(QPalette::Window)), scheme->textBack);
      QCOMPARE(toolkit::toRgb(stats.table().palette().color(QPalette::Text)), scheme->textFore);
      const toolkit::Rgb excess =
          toolkit::toRgb(stats.target().excessLabel().palette().color(QPalette::WindowText));
      QCOMPARE_GE(contrast(excess, scheme->textBack), 4.5);
    }
  }

  // Each figure is drawn inside its cell, against its right edge and centred in its height, in
  // the text colour of either scheme.
  void everyFigureShouldBeDrawnInItsCellAgainstItsRightEdge() {
    FrmEstand window;
    window.show();
    window.toggleStats();
    window.controls().txtCont.setText(u"uno dos\r\ntres 4 cinco seis");
    QVERIFY(runPendingTick(window));
    StatsTable& table = window.statsWindow().table();
    for (const Scheme* scheme : {&kDarkScheme, &kLightScheme}) {
      pressCtrl(window, Qt::Key_R);
      const QImage shot = table.viewport()->grab().toImage();
      const QColor back = table.palette().color(QPalette::Base);
      for (const int row : {0, kStatsRows - 1}) {
        const QRect cell = table.visualRect(table.model()->index(row, int(StatsColumn::Page)));
        QRect ink;
        QColor strongest = back;  // the ink farthest from the background: a glyph's stem
        const auto distance = [](const QColor& a, const QColor& b) {
          return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                 std::abs(a.blue() - b.blue());
        };
        for (int y = cell.top(); y < cell.bottom(); ++y) {  // the grid line is left out
          for (int x = cell.left(); x < cell.right(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            if (pixel == back) continue;
            ink |= QRect(x, y, 1, 1);
            if (distance(pixel, back) > distance(strongest, back)) strongest = pixel;
          }
        }
        QVERIFY2(!ink.isEmpty(), qPrintable(table.item(row, 1)->text()));
        QCOMPARE_LE(distance(strongest, toolkit::toQColor(scheme->textFore)), 60);
        QCOMPARE_GT(ink.left(), cell.center().x());
        QCOMPARE_GE(ink.right(), cell.right() - 8);
        QCOMPARE_LE(std::abs(ink.center().y() - cell.center().y()), 2);
      }
    }
  }

  void aScreenReaderShouldReadEachFigureWithItsRowAndColumn() {
    FrmEstand window;
    window.show();
    window.toggleStats();
    StatsTable& table = window.statsWindow().table();
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&table);
    QVERIFY(access != nullptr && access->tableInterface() != nullptr);
    for (int row = 0; row < kStatsRows; ++row) {
      for (int column = 0; column < kStatsColumns; ++column) {
        QAccessibleInterface* cell = access->tableInterface()->cellAt(row, column);
        QVERIFY(cell != nullptr);
        QAccessibleTableCellInterface& place = *cell->tableCellInterface();
        QCOMPARE(cell->text(QAccessible::Name), table.item(row, column)->text());
        QCOMPARE(headerName(place.rowHeaderCells()), table.verticalHeaderItem(row)->text());
        QCOMPARE(headerName(place.columnHeaderCells()), table.horizontalHeaderItem(column)->text());
      }
    }
  }

  void placeBesideShouldKeepTheWindowInsideTheWorkArea_data() {
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QPoint>("placed");
    const QRect area(0, 0, 1920, 1040);
    QTest::newRow("room on the right") << QRect(100, 100, 900, 500) << QPoint(1000, 100);
    QTest::newRow("room on the left only") << QRect(1000, 100, 900, 500) << QPoint(600, 100);
    QTest::newRow("no room: against the right edge") << QRect(0, 0, 1800, 900) << QPoint(1520, 0);
    QTest::newRow("owner low on the screen") << QRect(100, 900, 900, 500) << QPoint(1000, 640);
    QTest::newRow("owner above the area") << QRect(100, -50, 900, 500) << QPoint(1000, 0);
  }
  void placeBesideShouldKeepTheWindowInsideTheWorkArea() {
    QFETCH(QRect, owner);
    QFETCH(QPoint, placed);
    QCOMPARE(placeBeside(owner, QSize(400, 400), QRect(0, 0, 1920, 1040)).topLeft(), placed);
  }

  // On a small screen scaled by two, as on a wide one.
  void itShouldOpenInsideTheWorkArea() {
    FrmEstand window;
    window.show();
    window.toggleStats();
    StatsWindow& stats = window.statsWindow();
    const QRect area = window.screen()->availableGeometry();
    QVERIFY2(area.contains(stats.frameGeometry()),
             qPrintable(QString("%1,%2 %3x%4")
                            .arg(stats.frameGeometry().x())
                            .arg(stats.frameGeometry().y())
                            .arg(stats.frameGeometry().width())
                            .arg(stats.frameGeometry().height())));
  }

 private:
  QTemporaryDir settingsDir_;
};

QTEST_MAIN(StatsWindowTest)
#include "stats_window_test.moc"
