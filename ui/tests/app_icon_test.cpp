// SPDX-License-Identifier: MIT
// The program's icon: the very images the launcher installs, in every window.
#include <QTest>
#include <algorithm>

#include "ui/app_icon.h"
#include "ui/frm_estand.h"
#include "ui/frm_inicio.h"

using namespace tallybird::ui;

namespace {

// Checks the program icon in two steps: that it holds exactly these sizes with the pixels of the
// installed files, then that both kinds of window carry an icon with the same sizes.
const QList<QSize> kSizes{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};

// The sizes `icon` holds, smallest first.
QList<QSize> sizesOf(const QIcon& icon) {
  QList<QSize> sizes = icon.availableSizes();
  // The images are square, so comparing widths is enough to order them.
  std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
  return sizes;
}

}  // namespace

class AppIconTest : public QObject {
  Q_OBJECT
 private slots:
  void theIconShouldBeTheInstalledImagesAtEverySize() {
    const QIcon icon = programIcon();
    QCOMPARE(sizesOf(icon), kSizes);
    for (const QSize& size : kSizes) {
      const QImage installed(
          QStringLiteral(TALLYBIRD_ICON_DIR "/tallybird-%1.png").arg(size.width()));
      // Both sides are brought to one format because QImage equality also compares the format, not
      // the pixels alone.
      QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
               installed.convertToFormat(QImage::Format_ARGB32));
    }
  }

  void everyWindowShouldShowTheProgramIcon() {
    FrmInicio splash;
    // Neither window is shown; the icon has to be set by the time construction ends.
    FrmEstand editor;
    QCOMPARE(sizesOf(splash.windowIcon()), kSizes);
    QCOMPARE(sizesOf(editor.windowIcon()), kSizes);
  }
};

QTEST_MAIN(AppIconTest)
#include "app_icon_test.moc"
