// Our own drawings of the toolbar's icons, for desktops whose icon theme has none.
#pragma once

#include <QColor>
#include <QIcon>

namespace tallybird::ui {

// The drawing for toolbar button `index` (0 new window, 1 clear, 2 save, 4 invert colours,
// 6 print) in `ink` on a transparent ground, at 24 x 24 and 48 x 48 pixels; a null icon for
// any other index.
QIcon drawnCommandIcon(int index, QColor ink);

}  // namespace tallybird::ui
