// SPDX-License-Identifier: MIT
// How the command buttons show what they do: the symbol captions of the toolbar as icons from
// the desktop's theme (or our own drawings where it has none), and each button's tooltip,
// trimmed, as the name screen readers read.
#pragma once

#include <QIcon>
#include <string_view>

#include "toolkit/label.h"
#include "ui/commands.h"

namespace tallybird::ui {

inline constexpr int kCommandIconSize = 24;  // px, inside a button of 33 x 33 px

// The icon of `command`: the theme's icon of its name, else our own drawing in `ink`; a null
// icon for a command whose button keeps its text caption ("?" and "TB").
QIcon commandIcon(const Command& command, QColor ink);

// Shows `icon` on `button` in place of its caption. A theme icon drawn dark for a light
// ground is lightened, so it reads on the dark toolbar and over the pressed back colour.
void showCommandIcon(toolkit::Label& button, const QIcon& icon);

// Sets the tooltip of `button` (a marked text, translated here) and, without its surrounding
// blanks, its accessible name.
void setCommandTip(toolkit::Label& button, const char* tip);

}  // namespace tallybird::ui
