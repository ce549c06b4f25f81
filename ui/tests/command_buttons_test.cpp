// SPDX-License-Identifier: MIT
// The icons of the toolbar's symbol buttons: the desktop theme's icon where it has one, our own
// drawing where it has none, and either way something that reads on the dark toolbar.
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "ui/command_buttons.h"
#include "ui/command_icon_art.h"
#include "ui/commands.h"
#include "ui/frm_estand.h"

using namespace tallybird;
using namespace tallybird::ui;

namespace {

// Writes the icon theme `name` into `root`: one 24 x 24 "document-save", a disc of `colour`.
bool writeTheme(const QString& root, const QString& name, QColor colour) {
  const QString folder = root + "/" + name;
  if (!QDir().mkpath(folder + "/24x24/actions")) return false;
  QFile index(folder + "/index.theme");
  if (!index.open(QIODevice::WriteOnly)) return false;
  // Qt finds the icon through this index: Directories names the subfolder, and the section of the
  // same name gives its icon size.
  index.write("[Icon Theme]\nName=" + name.toUtf8() +
              "\nDirectories=24x24/actions\n\n[24x24/actions]\nSize=24\nType=Fixed\n");
  index.close();
  QPixmap disc(kCommandIconSize, kCommandIconSize);
  // A new QPixmap holds undefined pixels until it is filled.
  disc.fill(Qt::transparent);
  QPainter painter(&disc);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(QRect(2, 2, 20, 20));
  // The painter must let go of the pixmap before it is saved.
  painter.end();
  return disc.save(folder + "/24x24/actions/document-save.png");
}

QImage shownImage(const toolkit::Label& button) { return button.pixmap().toImage(); }

const Command& buttonRow(int index) { return buttonCommand(FrmEstand::commands(), index); }

}  // namespace

// The theme name and search paths are state of the whole process, so a test that changes them
// relies on cleanup() to put them back, after a failed check too.
class CommandButtonsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { searchPaths_ = QIcon::themeSearchPaths(); }
  void cleanup() {
    QIcon::setThemeName(QString());
    QIcon::setThemeSearchPaths(searchPaths_);
  }

  void withoutAThemeIconTheButtonShouldShowOurDrawing() {
    QIcon::setThemeName(QString());
    toolkit::Label button(nullptr, "lblButton2");
    showCommandIcon(button, commandIcon(buttonRow(kSaveButton), Qt::white));
    const QImage drawn = drawnIcon(drawSave, Qt::white).pixmap(24).toImage();
    QCOMPARE(shownImage(button), drawn);
  }

  // Each drawing puts ink on the ground, and no two look alike.
  void everyCommandsOwnDrawingShouldDrawItsIcon() {
    // Holds the images passed so far; each new one is compared with all of them, so every pair is
    // checked once.
    std::vector<QImage> drawn;
    for (const Command& command : FrmEstand::commands()) {
      if (!command.icon) continue;
      const QImage image =
          drawnIcon(command.icon->drawing, Qt::white).pixmap(kCommandIconSize).toImage();
      int inked = 0;
      for (int y = 0; y < image.height(); ++y) {
        // A pixel counts as ink when it is more than half opaque; the comparison adds 0 or 1.
        for (int x = 0; x < image.width(); ++x) inked += image.pixelColor(x, y).alpha() > 128;
      }
      QVERIFY2(inked > 20, command.icon->themeName);
      for (const QImage& other : drawn) QVERIFY2(image != other, command.icon->themeName);
      drawn.push_back(image);
    }
    // Without this the test would pass if no command had an icon.
    QVERIFY(!drawn.empty());
  }

  void aThemeIconShouldBeShownLightenedOnlyWhenItIsDark_data() {
    QTest::addColumn<QColor>("drawn");
    QTest::addColumn<bool>("lightened");
    // HSL lightness is the mean of the largest and smallest channel: (35 + 41) / 2 / 255 = 0.15
    // here, 0.42 for the mid blue and 0.75 for the light grey. The rows thus place the limit for
    // lightening between 0.15 and 0.42.
    QTest::newRow("dark grey lines, as for a light ground") << QColor(35, 38, 41) << true;
    QTest::newRow("a mid blue") << QColor(52, 101, 164) << false;
    QTest::newRow("light grey") << QColor(190, 190, 190) << false;
  }
  void aThemeIconShouldBeShownLightenedOnlyWhenItIsDark() {
    QFETCH(QColor, drawn);
    QFETCH(bool, lightened);
    QTemporaryDir themes;
    // For the dark grey name() gives "#232629"; mid(1) drops the #, so the row's theme is
    // fixture-232629.
    const QString name = "fixture-" + drawn.name().mid(1);
    QVERIFY(writeTheme(themes.path(), name, drawn));
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(name);

    toolkit::Label button(nullptr, "lblButton2");
    showCommandIcon(button, commandIcon(buttonRow(kSaveButton), Qt::white));

    // Well inside the disc, which covers 2 to 21 both ways, so no edge pixel is read.
    const QColor centre = shownImage(button).pixelColor(12, 12);
    if (lightened) {
      QVERIFY2(centre.lightnessF() > 0.8F, qPrintable(centre.name()));
      // Integer division allows for rounding in the lighter colour: the dark grey has hue 210, so
      // 210 to 219 pass.
      QCOMPARE(centre.hslHue() / 10, drawn.hslHue() / 10);  // the hue stays
    } else {
      QCOMPARE(centre, drawn);
    }
  }

  void everyWindowShouldShowTheSameIconsDrawnOnce() {
    QIcon::setThemeName(QString());
    FrmEstand first;
    FrmEstand second;
    for (int index : {kNewWindowButton, kClearButton, kSaveButton, kColourButton, kPrintButton}) {
      const QPixmap shown = first.controls().lblButton[index]->pixmap();
      const QPixmap again = second.controls().lblButton[index]->pixmap();
      QVERIFY(!shown.isNull());
      // cacheKey() is equal only for copies of one pixmap; two equal drawings made separately
      // would differ.
      QCOMPARE(again.cacheKey(), shown.cacheKey());  // one pixmap, shared
    }
  }

  void onlyTheSymbolButtonsShouldHaveAnIcon_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("symbol");
    QTest::newRow("new window") << kNewWindowButton << true;
    QTest::newRow("clear") << kClearButton << true;
    QTest::newRow("save") << kSaveButton << true;
    QTest::newRow("help, \"?\"") << kHelpButton << false;
    QTest::newRow("colours") << kColourButton << true;
    QTest::newRow("menu, \"TB\"") << kMenuButton << false;
    QTest::newRow("print") << kPrintButton << true;
  }
  void onlyTheSymbolButtonsShouldHaveAnIcon() {
    QFETCH(int, index);
    QFETCH(bool, symbol);
    QIcon::setThemeName(QString());
    const Command& command = buttonRow(index);
    QCOMPARE(command.icon.has_value(), symbol);
    // The row's icon entry and the icon made from it must agree: a command without an entry gives
    // a null QIcon.
    QCOMPARE(commandIcon(command, Qt::white).isNull(), !symbol);
  }

 private:
  QStringList searchPaths_;
};

QTEST_MAIN(CommandButtonsTest)
#include "command_buttons_test.moc"
