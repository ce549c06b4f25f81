// The program's icon, drawn in code: four tally strokes crossed by a fifth on a blue tile.
#pragma once

#include <QIcon>

namespace tallybird::ui {

// The editor windows' icon: one 32 x 32 image.
QIcon editorIcon();

// The program's icon in six sizes, 16 x 16 to 256 x 256 (the splash window's).
QIcon programIcon();

}  // namespace tallybird::ui
