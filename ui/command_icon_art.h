// SPDX-License-Identifier: MIT
// Our own drawings of the toolbar's icons, for desktops whose theme has none of their meaning.
#pragma once

#include <QColor>
#include <QIcon>

#include "ui/commands.h"

namespace tallybird::ui {

// The drawings, on a grid of 24 x 24 units in the painter's pen.
// A window with a title bar, and a plus sign at its lower right corner.
void drawNewWindow(QPainter& p);
// An eraser lying aslant on a line, its rubber end filled.
void drawClear(QPainter& p);
// A diskette: a square case with a cut corner, the shutter and the label.
void drawSave(QPainter& p);
// A circle, its right half filled: light and dark swapping sides.
void drawInvert(QPainter& p);
// A printer: the sheet going in on top, the body, and the printed sheet coming out below.
void drawPrint(QPainter& p);

// `drawing` in `ink` on a transparent ground, at 24 x 24 and 48 x 48 pixels; drawn once per
// process for each drawing and ink, the same icon returned every time after.
QIcon drawnIcon(IconDrawing drawing, QColor ink);

}  // namespace tallybird::ui
