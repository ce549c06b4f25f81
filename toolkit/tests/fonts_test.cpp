// SPDX-License-Identifier: MIT
// Design fonts: a family the system has is used as named; one it lacks becomes the desktop's
// own font, keeping the size and weight of the design.
#include <QFontDatabase>
#include <QTest>

#include "toolkit/fonts.h"

using namespace tallybird::toolkit;

class FontsTest : public QObject {
  Q_OBJECT
 private slots:
  void designFontShouldKeepSizeAndWeightAndFallBackWhenMissing_data();
  void designFontShouldKeepSizeAndWeightAndFallBackWhenMissing();
};

void FontsTest::designFontShouldKeepSizeAndWeightAndFallBackWhenMissing_data() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<double>("points");
  QTest::addColumn<int>("weight");
  QTest::addColumn<QString>("expectedFamily");

  // The expected names are read from the running system, so the rows hold whatever fonts it has.
  const QString desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  const QStringList installed = QFontDatabase::families();
  // first() needs a list that is not empty; a failed QVERIFY returns before the rows are built.
  QVERIFY(!installed.isEmpty());
  QTest::newRow("installed family") << installed.first() << 12.0 << kRegular << installed.first();
  // The sizes with fractions show a fallback that rounds to whole points, and each row has another
  // weight, so a fixed one cannot pass.
  QTest::newRow("missing, bold") << "Tallybird Missing Sans" << 9.75 << kBold << desktop;
  QTest::newRow("missing, light") << "Tallybird Missing Light" << 18.0 << kLight << desktop;
  QTest::newRow("missing, semibold")
      << "Tallybird Missing Semibold" << 26.25 << kSemibold << desktop;
}

void FontsTest::designFontShouldKeepSizeAndWeightAndFallBackWhenMissing() {
  QFETCH(QString, family);
  QFETCH(double, points);
  QFETCH(int, weight);
  QFETCH(QString, expectedFamily);
  const QFont font = designFont(family, points, weight);
  // family() gives the name the font was asked for, not the one Qt matched, so a missing name left
  // in place fails here.
  QCOMPARE(font.family(), expectedFamily);
  QCOMPARE(font.pointSizeF(), points);
  // weight() returns the enum and QCOMPARE wants both sides of one type, hence the cast.
  QCOMPARE(font.weight(), static_cast<QFont::Weight>(weight));
}

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
