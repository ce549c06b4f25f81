// SPDX-License-Identifier: MIT
// The program's icon: four tally strokes crossed by a fifth on a blue tile. Its images are the
// same files the installed launcher shows, compiled into the program.
#pragma once

#include <QIcon>

namespace tallybird::ui {

// The program's icon in seven sizes, 16 x 16 to 256 x 256: the application's, every window's and
// the about box's.
QIcon programIcon();

}  // namespace tallybird::ui
