// SPDX-License-Identifier: MIT
#include "ui/counters_bar.h"

#include <cmath>

#include "toolkit/texts.h"
#include "ui/design.h"
#include "ui/texts.h"

namespace tallybird::ui {
namespace {

constexpr toolkit::Rgb kCounterBack{0, 80, 200};
constexpr toolkit::Rgb kCounterFore{224, 224, 224};
constexpr FontDesign kCountFont{.points = 9.75, .weight = toolkit::kBold};
constexpr FontDesign kSignFont{.points = 9.75};

// Where each kind's number and name lie on the strip, in CountKind order; twips.
struct CounterPlace {
  int countLeft;
  int signLeft;
  int signWidth;
};
constexpr auto kPlaces = std::to_array<CounterPlace>({
    {0, 600, 1335},
    {2160, 2760, 855},
    {3840, 4440, 1215},
    {5760, 6360, 1095},
    {7680, 8280, 1095},
    {9720, 10320, 1335},
});
static_assert(kPlaces.size() == kCountKinds, "kPlaces needs one place for each count kind");

constexpr int kCountWidth = 615;        // twips
constexpr int kStripLeft = 120;         // twips, inside the bar at creation
constexpr int kStripTop = 60;           // twips
constexpr int kStripHeight = 255;       // twips
constexpr int kFirstCountHeight = 285;  // twips, clipped by the strip
constexpr int kStripWidth = kPlaces.back().signLeft + kPlaces.back().signWidth;  // twips
constexpr int kBarHeight = 375;                                                  // twips

// The counters-bar rule: the bar ends where the leftmost visible tab begins.
constexpr int kTabWidth = 375;         // twips
constexpr int kTabOverlap = 15;        // twips
constexpr int kMenuButtonWidth = 495;  // twips

}  // namespace

CountersBar::CountersBar(EstandControls& controls) : c_(controls) {
  c_.frmeTCont.setBounds(0, 0, kStripWidth + 2 * kStripLeft, kBarHeight);
  c_.frmeTCont.setBackColor({0, 0, 0});
  c_.frmeTCont.setToolTipText(toolkit::tr(texts::kCountersBarTip).toStdU16String());

  c_.frmeSCont.setBounds(kStripLeft, kStripTop, kStripWidth, kStripHeight);
  c_.frmeSCont.setBackColor({128, 128, 128});
  const CounterView atCreation;
  for (int k = 0; k < kCountKinds; ++k) {
    const auto index = QString::number(k);
    toolkit::Label& count = *(c_.lblCont[k] = new toolkit::Label(&c_.frmeSCont, "lblCont" + index));
    toolkit::Label& sign = *(c_.lblSign[k] = new toolkit::Label(&c_.frmeSCont, "lblSign" + index));
    const int countHeight = k == 0 ? kFirstCountHeight : kStripHeight;
    // left, top, width, height, back, fore, font, alignment
    applyDesigns({
        {count,
         {kPlaces[k].countLeft, 0, kCountWidth, countHeight, kCounterBack, kCounterFore, kCountFont,
          kRightMiddle},
         atCreation.contCaption[k]},
        {sign,
         {kPlaces[k].signLeft, 0, kPlaces[k].signWidth, kStripHeight, kCounterBack, kCounterFore,
          kSignFont, kLeftMiddle},
         atCreation.signCaption[k]},
    });
  }
  for (int k = 0; k < kCountKinds; ++k) {
    c_.lblCont[k]->shrinkCaptionToFit();
    c_.lblSign[k]->shrinkCaptionToFit();
  }
  // Each number lies above the name it overlaps by one pixel.
  for (int k = kCountKinds - 1; k >= 0; --k) {
    c_.lblSign[k]->raise();
    c_.lblCont[k]->raise();
  }
}

void CountersBar::show(const CounterView& view) {
  const toolkit::Rgb colour{view.counterColour.r, view.counterColour.g, view.counterColour.b};
  for (int k = 0; k < kCountKinds; ++k) {
    toolkit::Label& count = *c_.lblCont[k];
    toolkit::Label& sign = *c_.lblSign[k];
    count.setCaption(view.contCaption[k]);
    count.setToolTipText(view.contToolTip[k]);
    count.setForeColor(colour);
    sign.setCaption(view.signCaption[k]);
    sign.setToolTipText(view.signToolTip[k]);
    sign.setForeColor(colour);
  }
  c_.frmeCount.setDrawn(view.countingVisible);
}

void CountersBar::showIndicator() { c_.frmeCount.setDrawn(true); }

void CountersBar::fit(int tabs) {
  c_.frmeTCont.setWidth(c_.form.scaleWidth() -
                        (tabs * kTabWidth + (kMenuButtonWidth - tabs * kTabOverlap)));
}

void CountersBar::centreStrip() {
  const double left = c_.frmeTCont.width() / 2.0 - c_.frmeSCont.width() / 2.0;
  c_.frmeSCont.setLeft(left < 0 ? 0 : static_cast<int>(std::lrint(left)));
}

void CountersBar::apply(int tabs) {
  try {
    fit(tabs);
    centreStrip();
  } catch (const toolkit::RefusedSize&) {
    // Too narrow for this many tabs: the bar and the strip stay until the next layout pass.
  }
}

}  // namespace tallybird::ui
