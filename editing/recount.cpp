// SPDX-License-Identifier: MIT
#include "editing/recount.h"

#include "core/counting.h"

namespace tallybird::editing {

void onTick(Editor& editor) {
  EditorState& s = editor.state;
  if (s.pagesCounted - 1 != s.tabLast) {
    const std::int16_t last = s.tabLast;
    const std::int16_t current = s.tabCurrent;
    for (std::int16_t i = 0; i <= last; ++i) {
      if (i != current) uContar(s, editor.view, i, editor.locale);
    }
  }
  uContar(s, editor.view, s.tabCurrent, editor.locale);
  editor.hooks.showCounters();
  editor.controls.tmrCont.stop();  // before the save, so no tick runs under its question
  if (s.autoSave && s.pageStats[s.tabCurrent][static_cast<int>(CountKind::Words)] >= 2) {
    editor.hooks.save();
  }
}

}  // namespace tallybird::editing
