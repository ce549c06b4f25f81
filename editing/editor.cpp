/*
 * Defines connectEditing, which leaves the editor it is given unchanged.
 */
#include "editing/editor.h"

namespace tallybird::editing {

void connectEditing(Editor&) {}

}  // namespace tallybird::editing
