// SPDX-License-Identifier: MIT
#include "ui/frm_inicio.h"

#include <QKeyEvent>

#include "toolkit/texts.h"
#include "ui/app_icon.h"
#include "ui/design.h"
#include "ui/frm_estand.h"
#include "ui/program_end.h"
#include "ui/texts.h"

namespace tallybird::ui {
namespace {

using toolkit::BackStyle;

constexpr int kClientWidth = 7815;   // twips
constexpr int kClientHeight = 4455;  // twips
constexpr toolkit::Rgb kSplashBack{195, 195, 195};
constexpr toolkit::Rgb kBlack{0, 0, 0};
constexpr toolkit::Rgb kLineColour{0, 100, 220};
constexpr int kLineY = 4420;       // twips
constexpr int kLineStartX2 = 15;   // twips
constexpr int kLineThickness = 3;  // px
constexpr toolkit::Rgb kBorder{100, 100, 100};

}  // namespace

FrmInicio::FrmInicio(QStringList startFiles)
    : Form("frmInicio"), lnGo(this, "lnGo", kLineThickness), startFiles_(std::move(startFiles)) {
  setWindowIcon(programIcon());
  setClientSize(kClientWidth, kClientHeight);
  // On a small or highly scaled screen the splash would reach beyond its edges.
  fitToWorkArea();

  lnGo.setPoints(0, kLineY, kLineStartX2, kLineY);
  lnGo.setBorderColor(kLineColour);
  // left, top, width, height, back, fore, font, alignment, back style
  applyDesigns({
      {lblMarca,
       {180,
        120,
        1935,
        375,
        {128, 128, 128},
        kBlack,
        {"Segoe UI", 11.25},
        kLeftMiddle,
        BackStyle::Transparent},
       u"Brindlewood"},
      {lblEsc,
       {7320,
        0,
        495,
        495,
        {170, 170, 170},
        kBlack,
        {"Calibri Light", 18, toolkit::kLight},
        Qt::AlignCenter,
        BackStyle::Transparent},
       u"x",
       toolkit::tr(texts::kCloseTip).toStdU16String()},
      {lblName,
       {0,
        1920,
        7815,
        735,
        {64, 64, 64},
        kBlack,
        {"Segoe UI Semibold", 26.25, toolkit::kSemibold},
        Qt::AlignCenter,
        BackStyle::Transparent},
       u"Tallybird"},
  });
  stackTopFirst({&lblMarca, &lnGo, &lblEsc, &lblName});
  keepToTheEdges();
  makeSplash(kBorder);

  lblEsc.setReaderRole(toolkit::ReaderRole::Button);
  lblEsc.setAccessibleName(lblEsc.toolTip().trimmed());
  connect(&lblEsc, &toolkit::Label::mouseDown, this,
          [this] { lblEsc.setBackStyle(BackStyle::Opaque); });
  connect(&lblEsc, &toolkit::Label::mouseUp, this,
          [this] { lblEsc.setBackStyle(BackStyle::Transparent); });
  connect(&lblEsc, &toolkit::Label::clicked, this, [] { endProgram(); });

  Timer1.setObjectName("Timer1");
  Timer1.setInterval(kSplashIntervalMs);
  connect(&Timer1, &QTimer::timeout, this, &FrmInicio::onTimer1);
  Timer1.start();

  centreOnScreen();
  load();
}

// The "x" keeps to the right edge, the name spans the width and the line runs along the
// bottom, as they do in the full-size design, whatever size fitting the work area left.
void FrmInicio::keepToTheEdges() {
  lblEsc.setLeft(scaleWidth() - (kClientWidth - lblEsc.left()));
  lblName.setWidth(scaleWidth());
  const int lineY = scaleHeight() - (kClientHeight - kLineY);
  lnGo.setPoints(0, lineY, lnGo.x2(), lineY);
}

// Desktops give a splash window no keyboard of their own accord; it asks, so that Escape
// reaches it.
void FrmInicio::showEvent(QShowEvent* event) {
  Form::showEvent(event);
  activateWindow();
}

// Escape closes the splash as its "x" does.
void FrmInicio::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    endProgram();
    return;
  }
  Form::keyPressEvent(event);
}

void FrmInicio::load() {
  setBackColor(kSplashBack);
  lnGo.setBorderColor(kLineColour);
}

void FrmInicio::onTimer1() {
  // Counts 0 to 19 each grow the line; at 20 the editor opens instead, about 210 ms after the
  // start at the earliest.
  if (splashTicks_ >= kSplashSteps) {
    eGoForm();
    return;
  }
  lnGo.setX2(lnGo.x2() + kSplashStepTwips);
  ++splashTicks_;
}

void FrmInicio::eGoForm() {
  FrmEstand& editor = openEditorWindow();
  // With no start files the drop is skipped and the new page is left as its Load step made it.
  if (!startFiles_.isEmpty()) editor.dropFiles(startFiles_);
  // Closing a window does not stop its timer, and with the count still at 20 a further tick would
  // open another editor.
  Timer1.stop();
  close();
}

}  // namespace tallybird::ui
