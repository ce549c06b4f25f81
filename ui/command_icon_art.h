// What the toolbar's symbol buttons mean as icons: the name of each one's icon in the
// desktop's theme, and our own drawing of it for desktops whose theme has none.
#pragma once

#include <QColor>
#include <QIcon>

namespace tallybird::ui {

// The freedesktop name of the icon that means what toolbar button `index` does; null for the
// buttons that keep their text caption ("?" and "TB").
const char* commandThemeName(int index);

// Our drawing of the same meaning for toolbar button `index`, in `ink` on a transparent
// ground, at 24 x 24 and 48 x 48 pixels; a null icon where commandThemeName is null.
QIcon drawnCommandIcon(int index, QColor ink);

}  // namespace tallybird::ui
