// SPDX-License-Identifier: MIT
// Text files dropped onto the text box replace the page on screen.
#pragma once

#include <QStringList>

#include "editing/editor.h"

namespace tallybird::editing {

// The drop of the files at `paths` on the page: the text the window reads from them replaces
// the page's whole text through the change handling (which stores and splits it), and the caret
// goes to the end. A drop that carries no files, or that cannot be read, changes nothing.
void dropOnPage(Editor& editor, const QStringList& paths);

}  // namespace tallybird::editing
