// SPDX-License-Identifier: MIT
// The editor window as it opens: its Load step, its controls, its hooks and new windows.
#include <QAccessible>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/global.h"
#include "core/number_text.h"
#include "editing/recount.h"
#include "test_support/ui.h"
#include "toolkit/message_box.h"
#include "ui/frm_estand.h"

using namespace tallybird;
using namespace tallybird::ui;
using namespace tallybird::ui::testing;
using toolkit::Label;
using toolkit::MsgAnswer;
using toolkit::MsgButtons;
using toolkit::Panel;
using toolkit::ScriptedMessages;
using toolkit::TextBox;

namespace {

// Tooltip expected on the lblSign labels, which describe the page on screen. It is compared whole,
// so the doubled spaces count, and an empty page has 1 line, hence the singular "RENGLÓN" beside
// the plurals used for 0.
constexpr std::u16string_view kEmptyPageTip =
    u"  PÁGINA 1  |  0  CARACTERES  |  0  LETRAS  |  0  NÚMEROS  |  0  ESPACIOS  |  0  PALABRAS"
    u"  |  1  RENGLÓN  ";
// Tooltip expected on the lblCont labels, which describe the total. Its nouns carry both endings,
// "(ES)" or "(S)", so here the wording stays the same whatever the number.
constexpr std::u16string_view kEmptyTotalsTip =
    u"  TOTAL  |  0  CARACTER(ES)  |  0  LETRA(S)  |  0  NÚMERO(S)  |  0  ESPACIO(S)  |  0  "
    u"PALABRA(S)  |  1  RENGLÓN(ES)  ";

// The UTF-8 bytes are a temporary that lives until the end of the full expression, so the pointer
// stays valid for the whole lookup.
Label& label(QWidget& window, const QString& name) {
  return control<Label>(window, name.toUtf8().constData());
}

}  // namespace

// Each test builds its own window, finds controls by object name and compares them with the
// editor's state. Tests that never call show() prove that construction alone did the work, while
// those about visibility, focus or keys show the window first. Recounts are run through onTick()
// or runPendingTick() instead of waiting for the timer. What outlives a test, such as windows
// opened by the program and the dark mode flag, is put back in cleanup().
class FrmEstandTest : public QObject {
  Q_OBJECT
 private slots:
  // Tests close their last window again and again. With Qt's default setting that would ask the
  // application to quit while later tests still need its event loop.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  // Qt Test runs this after each test function and each data row, also when a check failed and
  // returned early.
  void cleanup() {
    // Windows made by eNewWindow() or openEditorWindow() are not local variables of the test, so
    // they would stay open into the next one.
    closeOpenedWindows();
    // The flag belongs to the program, not to a window, so a value left behind would carry over
    // into the next test's windows.
    mdlGlobal::darkMode = false;
  }

  void loadShouldCaptionTheWindowForAnEmptyPage() {
    FrmEstand window;
    // "Nuevo" stands where the page's first word goes later: after typing "Hola mundo" the caption
    // ends in "Hola".
    QCOMPARE(window.windowTitle(), QString("Tallybird | Nuevo"));
  }

  void loadShouldShowTheCountsOfAnEmptyPage_data() {
    // The kind is the number at the end of the control names: 3 selects lblCont3 and lblSign3, the
    // spaces.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("sign");
    QTest::newRow("characters") << 0 << "0"
                                << "  CARACTERES";
    QTest::newRow("letters") << 1 << "0"
                             << "  LETRAS";
    QTest::newRow("digits") << 2 << "0"
                            << "  NÚMEROS";
    QTest::newRow("spaces") << 3 << "0"
                            << "  ESPACIOS";
    QTest::newRow("words") << 4 << "0"
                           << "  PALABRAS";
    // The odd row out: a page without text still has one line, so the count is 1 and the name is
    // singular.
    QTest::newRow("lines") << 5 << "1"
                           << "  RENGLÓN";
  }
  void loadShouldShowTheCountsOfAnEmptyPage() {
    QFETCH(int, kind);
    QFETCH(QString, count);
    QFETCH(QString, sign);
    FrmEstand window;
    Label& cont = label(window, "lblCont" + QString::number(kind));
    Label& name = label(window, "lblSign" + QString::number(kind));
    QCOMPARE(cont.text(), count);
    QCOMPARE(name.text(), sign);
    // The two tooltips differ on purpose: the number explains the totals and the name explains the
    // current page. Swapping them would go unnoticed in a check of the captions alone.
    QCOMPARE(cont.toolTip(), q(kEmptyTotalsTip));
    QCOMPARE(name.toolTip(), q(kEmptyPageTip));
    // The extra parentheses keep the commas inside the braces from being read by the preprocessor
    // as further macro arguments.
    QCOMPARE(cont.foreColor(), (toolkit::Rgb{250, 250, 250}));
    QCOMPARE(name.foreColor(), (toolkit::Rgb{250, 250, 250}));
    // The labels melt into the bar.
    QCOMPARE(cont.backColor(), (toolkit::Rgb{20, 20, 20}));
    QCOMPARE(name.backColor(), (toolkit::Rgb{20, 20, 20}));
  }

  void loadShouldLeaveOneCountedPage() {
    FrmEstand window;
    const EditorState& state = window.editor().state;
    // tabLast is an index, so 0 means one page, whereas pagesCounted is a quantity and is 1.
    // QCOMPARE wants the same type on both sides, so the narrower fields are widened with int{}.
    QCOMPARE(int{state.tabLast}, 0);
    QCOMPARE(int{state.tabCurrent}, 0);
    QCOMPARE(int{state.pagesCounted}, 1);
    // Six counts in the order of the kinds: only the last, the lines, starts at 1.
    QVERIFY((state.pageStats[0] == StatsRow{0, 0, 0, 0, 0, 1}));
    QVERIFY(!window.editor().view.countingVisible);
    window.show();
    QCOMPARE(int{window.editor().state.tabCount}, 1);
    QVERIFY(!control<Panel>(window, "frmeCount").isDrawn());
  }

  void loadShouldShowOnlyTheFirstTabCaptionedOne() {
    FrmEstand window;
    // Qt reports a child of a hidden window as not visible, so without show() the loop over the
    // other tabs would pass whatever their state.
    window.show();
    // Indexes start at 0 and captions at 1.
    QCOMPARE(label(window, "lblTab0").text(), QString("1"));
    QVERIFY(label(window, "lblTab0").isVisible());
    for (int k = 1; k < kPageSlots; ++k) {
      // The message names the tab, since a failure inside a loop would otherwise not tell which
      // one it was.
      QVERIFY2(!label(window, "lblTab" + QString::number(k)).isVisible(),
               qPrintable("tab " + QString::number(k)));
    }
    // This loop starts at 0 and covers the hidden tabs too: they carry their tooltip before they
    // are first shown.
    for (int k = 0; k < kPageSlots; ++k) {
      QCOMPARE(label(window, "lblTab" + QString::number(k)).toolTip(),
               QString(" Doble clic para agregar otra página, clic derecho para eliminarla. "));
    }
  }

  void loadShouldGiveThePanelsTheirColours_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<toolkit::Rgb>("back");
    QTest::newRow("counters bar") << "frmeTCont" << toolkit::Rgb{20, 20, 20};
    QTest::newRow("counters strip") << "frmeSCont" << toolkit::Rgb{20, 20, 20};
    QTest::newRow("tab strip") << "frmeTabs" << toolkit::Rgb{20, 20, 20};
    QTest::newRow("toolbar") << "frmeTools" << toolkit::Rgb{20, 20, 20};
    QTest::newRow("counting indicator") << "frmeCount" << toolkit::Rgb{20, 20, 20};
    QTest::newRow("help panel") << "frmeHelp" << toolkit::Rgb{20, 20, 20};
    // The only row that differs from the window's own colour.
    QTest::newRow("writing area follows the page") << "frmeTexto" << toolkit::Rgb{250, 250, 250};
  }
  void loadShouldGiveThePanelsTheirColours() {
    QFETCH(QString, panel);
    QFETCH(toolkit::Rgb, back);
    FrmEstand window;
    QCOMPARE(control<Panel>(window, panel.toUtf8().constData()).backColor(), back);
    // Repeated for each row, this also fixes the colour behind the panels.
    QCOMPARE(window.backColor(), (toolkit::Rgb{20, 20, 20}));
  }

  void loadShouldEndTheHelpTextWithItsFullStop() {
    FrmEstand window;
    const std::u16string& help = control<TextBox>(window, "txtHelp").text();
    QVERIFY(help.starts_with(u"* Puede escribir lo que quiera"));
    // The page limit, its digits grouped by a comma: "10,000".
    QVERIFY(help.find(u"supere los " + numberText(kPageLimit, u",") + u" caracteres se abrirá") !=
            std::u16string::npos);
    // Checking the end as well as the start catches a text that was cut short.
    QVERIFY(help.ends_with(u"y se visualizarán en una etiqueta."));
    QVERIFY(help.find(u"Ctrl + ‘+’.") != std::u16string::npos);
    // The trailing space before the break is part of the text, and the break falls inside a
    // paragraph. The next check holds the other such break.
    QVERIFY(help.find(u"sitio web \r\nLumoverde.") != std::u16string::npos);
    QVERIFY(help.find(u"vuelva hacer clic\r\nderecho en el botón.") != std::u16string::npos);
    QVERIFY(help.find(u"seleccione \"Cerrar todo\".") != std::u16string::npos);
    // Nine paragraphs: eight empty lines between them and two breaks inside them.
    std::size_t breaks = 0;
    // The search resumes 2 characters further on, past the pair just found, so each break is
    // counted once.
    for (std::size_t at = help.find(u"\r\n"); at != std::u16string::npos;
         at = help.find(u"\r\n", at + 2)) {
      ++breaks;
    }
    // An empty line between paragraphs takes two breaks, so 8 * 2 = 16, plus the 2 inside
    // paragraphs makes 18.
    QCOMPARE(breaks, std::size_t{8 * 2 + 2});
  }

  void loadShouldCentreTheNarrowedWindowOnTheScreen() {
    FrmEstand window;
    // The width is in twips, not pixels.
    QCOMPARE(window.width(), 13455);
    QVERIFY(centredOnScreen(window));
    window.show();
    // Checked a second time because showing the window must not move it.
    QVERIFY(centredOnScreen(window));
  }

  // Also run on a small screen scaled by 2, where the Load step's width does not fit.
  void theWindowShouldOpenCentredInsideTheWorkAreaWithItsTabsOnScreen() {
    FrmEstand window;
    window.show();
    // The frame's size and place can be relied on only once the window system has put the window
    // on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The available area leaves out what the desktop reserves, such as a task bar. The centring
    // further down is measured against the full screen instead.
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QString place = QString("%1, %2 %3 x %4 in %5 x %6")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(area.width())
                              .arg(area.height());
    // The frame includes the title bar and borders, so those must fit as well as the contents.
    QVERIFY2(area.contains(frame), qPrintable(place));
    // Where it fits, the Load step's width stands (set before the frame was known).
    constexpr int kLoadWidth = 13455;  // twips
    // The width is turned into pixels to compare it with the screen. One that fits must be kept
    // exactly, and one that does not must give a frame as wide as the work area.
    if (kLoadWidth / toolkit::kTwipsPerPixel < area.width()) {
      QCOMPARE(window.scaleWidth(), kLoadWidth);
    } else {
      QCOMPARE(frame.width(), area.width());
    }
    const QPoint off = frame.center() - window.screen()->geometry().center();
    // QRect::center() rounds to whole pixels, so an odd and an even size can differ by one even
    // when centred.
    QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1, qPrintable(place));
    for (const char* name : {"lblTab0", "lblButton5", "lblRegla"}) {
      const QWidget& shown = control<QWidget>(window, name);
      QVERIFY2(area.contains(shown.mapToGlobal(QPoint(0, 0))), name);
      // The last pixel column is width - 1: a label 20 pixels wide covers 0 to 19. Both ends of
      // the top edge are checked, so a label cut off at either side fails.
      QVERIFY2(area.contains(shown.mapToGlobal(QPoint(shown.QWidget::width() - 1, 0))), name);
    }
  }

  void recountTimerShouldRunFromCreationAtTheRecountInterval() {
    FrmEstand window;
    auto& timer = control<QTimer>(window, "tmrCont");
    // The timer runs although the window was never shown and nothing was typed. It does not run
    // for good: the typing test finds it stopped after the pending tick.
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), editing::kRecountMs);
  }

  void windowShouldOpenWithTheFocusInThePage() {
    FrmEstand window;
    window.show();
    // focusWidget() gives null until one of the application's windows is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), &control<TextBox>(window, "txtCont"));
  }

  void hiddenPanelsShouldStayHiddenWhenTheWindowOpens() {
    FrmEstand window;
    window.show();
    // Qt shows children together with their parent unless they were hidden explicitly, so these
    // panels must have been hidden before show().
    QVERIFY(!control<Panel>(window, "frmeTools").isVisible());
    QVERIFY(!control<Panel>(window, "frmeHelp").isVisible());
    // The indicator is asked isDrawn() where the other panels are asked isVisible().
    QVERIFY(!control<Panel>(window, "frmeCount").isDrawn());
    QVERIFY(control<Panel>(window, "frmeTexto").isVisible());
    QVERIFY(control<Panel>(window, "frmeTCont").isVisible());
    QVERIFY(control<Panel>(window, "frmeTabs").isVisible());
  }

  void everyControlShouldCarryItsName_data() {
    QTest::addColumn<QString>("name");
    // These names are what the other tests look controls up by, so renaming one breaks them too.
    for (const char* name :
         {"txtCont",  "frmeTCont", "frmeSCont", "frmeTabs",  "frmeTools", "frmeHelp",  "txtHelp",
          "lnDiv",    "lblAbout",  "lblTitle",  "frmeTexto", "frmeCount", "lblContar", "lnRegla",
          "lblRegla", "tmrCont",   "mnuMain",   "mnuExit",   "mnuDiv",    "mnuAbout"}) {
      QTest::newRow(name) << QString(name);
    }
    // The numbered controls get one row for each index, so a gap in an array is reported by its
    // name.
    for (int k = 0; k < kCountKinds; ++k) {
      QTest::addRow("lblCont%d", k) << "lblCont" + QString::number(k);
      QTest::addRow("lblSign%d", k) << "lblSign" + QString::number(k);
    }
    for (int k = 0; k < 7; ++k) QTest::addRow("lblButton%d", k) << "lblButton" + QString::number(k);
    for (int k = 0; k < kPageSlots; ++k)
      QTest::addRow("lblTab%d", k) << "lblTab" + QString::number(k);
  }
  void everyControlShouldCarryItsName() {
    QFETCH(QString, name);
    FrmEstand window;
    QCOMPARE(window.objectName(), QString("frmEstand"));
    // The search is for QObject and not QWidget because some of the names, such as the timer
    // tmrCont, are not widgets. It goes down through all levels, so the parent does not matter.
    QVERIFY(window.findChild<QObject*>(name) != nullptr);
  }

  void controlsListedFirstShouldLieAbove_data() {
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::newRow("toolbar over help") << "frmeTools"
                                       << "frmeHelp";
    QTest::newRow("help over writing area") << "frmeHelp"
                                            << "frmeTexto";
    QTest::newRow("writing area over counters bar") << "frmeTexto"
                                                    << "frmeTCont";
    QTest::newRow("counters bar over tab strip") << "frmeTCont"
                                                 << "frmeTabs";
    QTest::newRow("indicator over page") << "frmeCount"
                                         << "txtCont";
    QTest::newRow("page over ruler line") << "txtCont"
                                          << "lnRegla";
    QTest::newRow("ruler line over ruler") << "lnRegla"
                                           << "lblRegla";
    QTest::newRow("menu button over first tab") << "lblButton5"
                                                << "lblTab0";
    // Among the tabs the lower number lies above: lblTab0 over lblTab1, and so on to the last pair
    // below.
    QTest::newRow("tab over the tab on its left") << "lblTab0"
                                                  << "lblTab1";
    QTest::newRow("last two tabs") << "lblTab7"
                                   << "lblTab8";
    QTest::newRow("help box over divider") << "txtHelp"
                                           << "lnDiv";
    QTest::newRow("about button over title") << "lblAbout"
                                             << "lblTitle";
    QTest::newRow("number over its name") << "lblCont0"
                                          << "lblSign0";
  }
  void controlsListedFirstShouldLieAbove() {
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    FrmEstand window;
    auto& up = control<QWidget>(window, upper.toUtf8().constData());
    auto& down = control<QWidget>(window, lower.toUtf8().constData());
    // Positions in a list of children can be compared only when both controls have the same
    // parent.
    QCOMPARE(up.parentWidget(), down.parentWidget());
    // Qt paints siblings in the order of the children list, so the later one lies above.
    const QObjectList& siblings = up.parentWidget()->children();
    QVERIFY(siblings.indexOf(&up) > siblings.indexOf(&down));
  }

  void labelsShouldOfferCaptionAndTooltipToScreenReaders() {
    FrmEstand window;
    window.show();
    Label& sign = label(window, "lblSign5");
    // Qt keeps and frees this interface itself, so the test must not delete it.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&sign);
    QVERIFY(access != nullptr);
    // The name is the caption as it stands, including its two leading spaces.
    QCOMPARE(access->text(QAccessible::Name), QString("  RENGLÓN"));
    QCOMPARE(access->text(QAccessible::Description), q(kEmptyPageTip));
  }

  void showCountersShouldCopyTheCounterViewIntoTheBar() {
    FrmEstand window;
    // A reference to the window's live view, so what is written here is what showCounters() reads.
    CounterView& view = window.editor().view;
    for (int k = 0; k < kCountKinds; ++k) {
      // Each caption ends in its own index, "1,003" for kind 3, so a label filled from the wrong
      // slot is caught.
      view.contCaption[k] = u"1,00" + std::u16string(1, char16_t(u'0' + k));
      view.signCaption[k] = u"  N" + std::u16string(1, char16_t(u'0' + k));
    }
    view.contToolTip.fill(u" totals ");
    view.signToolTip.fill(u" page ");
    view.counterColour = {250, 250, 150};
    view.countingVisible = true;
    window.show();
    // The view is plain data: the labels are compared only after this hook has been called.
    window.editor().hooks.showCounters();
    for (int k = 0; k < kCountKinds; ++k) {
      Label& cont = label(window, "lblCont" + QString::number(k));
      Label& sign = label(window, "lblSign" + QString::number(k));
      QCOMPARE(cont.text(), "1,00" + QString::number(k));
      QCOMPARE(sign.text(), "  N" + QString::number(k));
      QCOMPARE(cont.toolTip(), QString(" totals "));
      QCOMPARE(sign.toolTip(), QString(" page "));
      // Numbers and names share the single counterColour.
      QCOMPARE(cont.foreColor(), (toolkit::Rgb{250, 250, 150}));
      QCOMPARE(sign.foreColor(), (toolkit::Rgb{250, 250, 150}));
    }
    QVERIFY(control<Panel>(window, "frmeCount").isDrawn());
  }

  void typingOnALongPageShouldShowTheIndicatorAndLeaveTheCountsToTheTick() {
    FrmEstand window;
    window.show();
    TextBox& box = control<TextBox>(window, "txtCont");
    box.setText(std::u16string(2500, u'a'));
    // The recount is called directly, so the result does not depend on when the timer fires.
    editing::onTick(window.editor());
    Panel& indicator = control<Panel>(window, "frmeCount");
    Label& characters = label(window, "lblCont0");
    // The separator comes from the window's locale, since the grouping can differ between
    // machines.
    const std::u16string_view separator = window.editor().locale.thousandsSeparator();
    QVERIFY(!indicator.isDrawn());
    QCOMPARE(characters.text(), q(numberText(2500, separator)));
    // One key on a page this long raises the indicator at once, while the number stays at 2500
    // until the next tick makes it 2501 and takes the indicator away.
    QTest::keyClick(&box, Qt::Key_B);
    QVERIFY(indicator.isDrawn());
    QCOMPARE(characters.text(), q(numberText(2500, separator)));
    editing::onTick(window.editor());
    QVERIFY(!indicator.isDrawn());
    QCOMPARE(characters.text(), q(numberText(2501, separator)));
  }

  void openHelpShouldTurnTheMenuButtonIntoTheCloseButton() {
    FrmEstand window;
    window.show();
    window.helpPanel().open();
    QVERIFY(control<Panel>(window, "frmeHelp").isVisible());
    // The same label serves both purposes: while the help is open it shows "x" and its tooltip
    // says that it closes.
    QCOMPARE(label(window, "lblButton5").text(), QString("x"));
    QCOMPARE(label(window, "lblButton5").toolTip(), QString(" Cerrar "));
  }

  void typingShouldUpdateTheCaptionAndTheCountersAfterATick() {
    FrmEstand window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto& page = control<TextBox>(window, "txtCont");
    QTest::keyClicks(&page, "Hola mundo");
    // The caption follows the typing at once, before any tick has run. The counters wait for the
    // one below.
    QCOMPARE(window.windowTitle(), QString("Tallybird | Hola"));
    QVERIFY(runPendingTick(window));
    // "Hola mundo" is 4 + 1 + 5 = 10 characters in 2 words, and its single space turns the name
    // into the singular "ESPACIO".
    QCOMPARE(label(window, "lblCont0").text(), QString("10"));
    QCOMPARE(label(window, "lblCont4").text(), QString("2"));
    QCOMPARE(label(window, "lblSign3").text(), QString("  ESPACIO"));
    // With nothing left to count the timer rests.
    QVERIFY(!control<QTimer>(window, "tmrCont").isActive());
  }

  void ctrlGShouldSaveThePageInTheWindowsFolder() {
    // Declared before the window, so the folder is removed only after the window is gone.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FrmEstand window;
    // Set before any key is sent, so the save goes to the temporary folder and not beside the
    // program.
    window.setSaveFolder({folder.path()});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto& page = control<TextBox>(window, "txtCont");
    QTest::keyClicks(&page, "Hola mundo");
    QTest::keyClick(&page, Qt::Key_G, Qt::ControlModifier);
    // The file takes its name from the first word of the page.
    QVERIFY(QFile::exists(folder.filePath("Hola.txt")));
  }

  void pagesShouldBeSavedInTheProgramsFolderWhereTheUserMayCreateFiles() {
    FrmEstand window;  // the test runs from its build folder
    QCOMPARE(window.saveFolder().path(), QCoreApplication::applicationDirPath());
    QVERIFY(!window.saveFolder().makeOnSave());
  }

  void theDocumentsFolderShouldBeMadeByTheFirstSaveThatWritesAFile() {
    QTemporaryDir home;
    // Neither of the two levels exists yet, so the save has to create both.
    const QString documents = home.filePath("Documentos/Tallybird");
    FrmEstand window;
    window.setSaveFolder({documents, true});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto& page = control<TextBox>(window, "txtCont");
    QTest::keyClick(&page, Qt::Key_G, Qt::ControlModifier);  // no text to name a file after
    // A save that writes nothing must not leave an empty folder behind.
    QVERIFY(!QFileInfo::exists(documents));

    QTest::keyClicks(&page, "Hola mundo");
    QTest::keyClick(&page, Qt::Key_G, Qt::ControlModifier);

    QFile saved(documents + "/Hola.txt");
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The file holds the page's text plus a closing line break. It is opened without text mode, so
    // the bytes are compared exactly as they lie on disk.
    QCOMPARE(saved.readAll(), QByteArray("Hola mundo\r\n"));
  }

  void ctrlPShouldAskBeforePrintingAndPrintNothingOnNo() {
    ScriptedMessages boxes;
    // The answer has to be ready before the key is sent, because the question comes up while that
    // key is being handled.
    boxes.answer(MsgAnswer::No);
    FrmEstand window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&control<TextBox>(window, "txtCont"), Qt::Key_P, Qt::ControlModifier);
    // Exactly one box: after No, nothing further is shown.
    QCOMPARE(boxes.shown().size(), std::size_t{1});
    QCOMPARE(boxes.shown()[0].buttons, MsgButtons::YesNo);
  }

  void droppingAFileShouldReplaceThePage() {
    QTemporaryDir folder;
    QFile file(folder.filePath("nota.txt"));
    // Without text mode "\r\n" is written unchanged, so the page can be compared with the same
    // bytes.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("uno dos\r\ntres");
    // Closing flushes the contents to disk before the drop reads the file.
    file.close();
    FrmEstand window;
    window.show();
    auto& page = control<TextBox>(window, "txtCont");
    // Text that must be gone afterwards: the drop replaces it and does not append.
    page.setText(u"antes");

    dropFilesOn(page, {file.fileName()});

    QCOMPARE(q(page.text()), QString("uno dos\r\ntres"));
    QCOMPARE(window.windowTitle(), QString("Tallybird | uno"));
  }

  void aNewWindowShouldHaveItsOwnPages() {
    FrmEstand opener;
    opener.show();
    QVERIFY(QTest::qWaitForWindowActive(&opener));
    QTest::keyClicks(&control<TextBox>(opener, "txtCont"), "Hola");
    opener.eNewWindow();
    FrmEstand* opened = otherEditorWindow(opener);
    QVERIFY(opened != nullptr);
    QVERIFY(opened->editor().state.pageText[0].empty());
    QCOMPARE(opened->windowTitle(), QString("Tallybird | Nuevo"));
    // The opener keeps its text, so neither window writes into the other's pages.
    QCOMPARE(opener.editor().state.pageText[0], std::u16string(u"Hola"));
  }

  void closingAWindowShouldDeleteItWithoutAQuestion() {
    ScriptedMessages boxes;
    // A QPointer turns null when its object is destroyed, which makes the deletion visible without
    // touching freed memory.
    QPointer<FrmEstand> window = &openEditorWindow();
    QTest::keyClicks(&control<TextBox>(*window, "txtCont"), "sin guardar");
    window->close();
    // Closing only posts the deletion, and deferred deletions need an event loop or this explicit
    // call to be carried out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    QVERIFY(boxes.shown().empty());
  }
};

// Supplies main() with an application object. The include after it is needed because a class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(FrmEstandTest)
#include "frm_estand_test.moc"
