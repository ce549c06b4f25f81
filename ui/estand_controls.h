// SPDX-License-Identifier: MIT
// The controls of an editor window, each by its name. The writing area gets its design values
// here (place, size, colours, font, stacking order); the window's parts design the rest.
#pragma once

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <array>

#include "core/editor_state.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/panel.h"
#include "toolkit/text_box.h"
#include "ui/commands.h"

namespace tallybird::ui {

// The client area of an editor window as it is created, before its Load step.
inline constexpr int kClientWidthAtCreation = 15615;  // twips
inline constexpr int kClientHeightAtCreation = 6735;  // twips

// Every control of one editor window. Parents are declared before their children, so the
// children go first when the record is destroyed; the arrays hold labels their panel owns.
struct EstandControls {
  explicit EstandControls(toolkit::Form& window);
  EstandControls(const EstandControls&) = delete;
  EstandControls& operator=(const EstandControls&) = delete;

  toolkit::Form& form;

  // Top level.
  toolkit::Panel frmeTools{&form, "frmeTools"};
  QTimer tmrCont{&form};
  toolkit::Panel frmeHelp{&form, "frmeHelp"};
  toolkit::Panel frmeTexto{&form, "frmeTexto"};
  toolkit::Panel frmeTCont{&form, "frmeTCont"};
  toolkit::Panel frmeTabs{&form, "frmeTabs"};
  QMenu mnuMain{&form};

  // Help panel.
  toolkit::TextBox txtHelp{&frmeHelp, "txtHelp"};
  toolkit::Line lnDiv{&frmeHelp, "lnDiv"};
  toolkit::Label lblAbout{&frmeHelp, "lblAbout"};
  toolkit::Label lblTitle{&frmeHelp, "lblTitle"};

  // Writing area: the counting indicator, the text box and the line-number ruler.
  toolkit::Panel frmeCount{&frmeTexto, "frmeCount"};
  toolkit::Label lblContar{&frmeCount, "lblContar"};
  toolkit::TextBox txtCont{&frmeTexto, "txtCont"};
  toolkit::Line lnRegla{&frmeTexto, "lnRegla"};
  toolkit::Label lblRegla{&frmeTexto, "lblRegla"};

  // Counters bar and its strip.
  toolkit::Panel frmeSCont{&frmeTCont, "frmeSCont"};
  std::array<toolkit::Label*, kCountKinds> lblCont{};  // owned by frmeSCont
  std::array<toolkit::Label*, kCountKinds> lblSign{};  // owned by frmeSCont

  // Button 5 is owned by frmeTabs, the others by frmeTools.
  std::array<toolkit::Label*, kButtonCount> lblButton{};
  std::array<toolkit::Label*, kPageSlots> lblTab{};  // owned by frmeTabs

  // Items of mnuMain, owned by it.
  QAction* mnuExit = nullptr;
  QAction* mnuDiv = nullptr;
  QAction* mnuAbout = nullptr;

 private:
  void designTopLevel();
  void designWritingArea();
};

}  // namespace tallybird::ui
