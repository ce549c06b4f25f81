// SPDX-License-Identifier: MIT
// The platform's text rules as counting sees them through Qt.
#include <QTest>

#include "core/counting.h"
#include "ui/qt_text_locale.h"

using tallybird::ui::QtTextLocale;

// Checks QtTextLocale twice: its upper() unit by unit against a table, and then its effect on
// countText(), where the upper case of a character helps decide whether it is a letter. No state
// is shared between the tests.
class QtTextLocaleTest : public QObject {
  Q_OBJECT
 private slots:
  void upperShouldMapOneUnitToOneUnit_data() {
    QTest::addColumn<ushort>("unit");
    QTest::addColumn<ushort>("upper");
    QTest::newRow("a") << ushort(u'a') << ushort(u'A');
    QTest::newRow("enye") << ushort(u'ñ') << ushort(u'Ñ');
    QTest::newRow("accented vowel") << ushort(u'é') << ushort(u'É');
    QTest::newRow("y with diaeresis leaves Latin-1") << ushort(u'ÿ') << ushort(u'Ÿ');
    // The full capital of ß is "SS", which one unit cannot hold, so the unit must come back
    // unchanged.
    QTest::newRow("sharp s has no one-unit upper case") << ushort(u'ß') << ushort(u'ß');
    QTest::newRow("already upper") << ushort(u'Z') << ushort(u'Z');
    QTest::newRow("digit") << ushort(u'7') << ushort(u'7');
    QTest::newRow("carriage return") << ushort(13) << ushort(13);
  }
  void upperShouldMapOneUnitToOneUnit() {
    QFETCH(ushort, unit);
    QFETCH(ushort, upper);
    const QtTextLocale locale;
    QCOMPARE(ushort(locale.upper(char16_t(unit))), upper);
  }

  // Dotless i and long s upper-case to I and S; the vector paths still take these classes.
  void countingShouldTakeQtsUpperCaseBeyondLatin1OnTheVectorPaths() {
    const QtTextLocale locale;
    // Checked first, since a right count alone would not show that the locale allows the vector
    // paths.
    QVERIFY(locale.unitClasses().vectorReady);
    const tallybird::StatsRow row =
        tallybird::countText(u"\u0131 \u017F \u00F1 \u00FF \u00E9", locale);
    // The text has five single characters and three are expected to count, so having a capital is
    // not enough to be a letter.
    QCOMPARE(row[static_cast<int>(tallybird::CountKind::Letters)], std::int16_t{3});
  }
};

QTEST_MAIN(QtTextLocaleTest)
#include "qt_text_locale_test.moc"
