// SPDX-License-Identifier: MIT
// The light and dark colour schemes of the writing area, and the procedures that paint them.
// Which scheme is meant is the program-wide flag mdlGlobal::darkMode; painting is per window.
#pragma once

#include <optional>

#include "core/editor_state.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/panel.h"
#include "toolkit/text_box.h"

namespace tallybird::ui {

// The six colours of one scheme, in the order they are painted, and the colours of the scroll
// bars of the page and the help text, painted last.
struct Scheme {
  toolkit::Rgb textBack;   // txtCont
  toolkit::Rgb textFore;   // txtCont
  toolkit::Rgb tabFore;    // the current tab
  toolkit::Rgb rulerBack;  // lblRegla
  toolkit::Rgb rulerFore;  // lblRegla
  toolkit::Rgb rulerLine;  // lnRegla
  // The desktop's scroll bars where there are none.
  std::optional<toolkit::ScrollBarColours> scrollBars;
};

inline constexpr toolkit::ScrollBarColours kDarkScrollBars{
    .groove = {40, 40, 40}, .handle = {60, 60, 60}, .arrows = {200, 200, 200}};

inline constexpr Scheme kLightScheme{{250, 250, 250}, {0, 0, 0},       {0, 0, 0},   {240, 240, 240},
                                     {100, 100, 100}, {100, 100, 100}, std::nullopt};
inline constexpr Scheme kDarkScheme{{40, 40, 40},    {250, 250, 250}, {250, 250, 250}, {60, 60, 60},
                                    {200, 200, 200}, {200, 200, 200}, kDarkScrollBars};

// The controls of one window that a scheme paints.
struct SchemeTargets {
  toolkit::TextBox& txtCont;
  toolkit::Label& currentTab;  // lblTab(tabCurrent)
  toolkit::Label& lblRegla;
  toolkit::Line& lnRegla;
  toolkit::Panel& frmeTexto;
  toolkit::TextBox& txtHelp;
};

// Sets the six colours of `scheme` in order, then gives frmeTexto and the current tab the text
// box's back colour, so that they form one surface with the page, and colours the scroll bars.
void paintScheme(const SchemeTargets& targets, const Scheme& scheme);

// Paints the window in the scheme darkMode names; the flag stays.
void eBlackWhite(const SchemeTargets& targets);

// Paints the window in the scheme opposite to the one darkMode names, then flips the flag.
void eChangeColor(const SchemeTargets& targets);

}  // namespace tallybird::ui
