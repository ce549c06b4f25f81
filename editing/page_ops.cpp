// SPDX-License-Identifier: MIT
#include "editing/page_ops.h"

#include "core/doc_name.h"
#include "core/pages.h"
#include "editing/tab_colours.h"
#include "editing/texts.h"
#include "toolkit/message_box.h"
#include "toolkit/texts.h"

namespace tallybird::editing {
namespace {

void renumberTabs(Editor& editor) {
  for (int i = 0; i <= editor.state.tabLast; ++i) {
    editor.controls.lblTab[i]->setCaption(tabCaption(editor.state, i));
  }
  // Comes last because each page name is built from the tab text set just above.
  namePages(editor);
}

// "Página" and the number of the page a tab shows.
QString pageName(const toolkit::Label& tab) {
  return toolkit::tr(texts::kPageName).arg(tab.text());
}

// When eTitle returns no caption, the window keeps the one it has.
void applyTitle(Editor& editor) {
  if (auto caption = eTitle(editor.state, editor.controls.txtCont.text())) {
    editor.hooks.setCaption(*caption);
  }
}

}  // namespace

void showOpenedTabs(Editor& editor, std::int16_t lastBefore) {
  // With `lastBefore` 2 and tabLast 4 this shows slots 3 and 4; when the two are equal it shows
  // none and the tabs are only renumbered.
  for (int i = lastBefore + 1; i <= editor.state.tabLast; ++i) {
    editor.controls.lblTab[i]->setVisible(true);
  }
  renumberTabs(editor);
}

void sayPageLimit(Editor& editor) {
  toolkit::showMessage(&editor.owner,
                       {toolkit::tr(texts::kPageLimit), toolkit::MsgIcon::Information});
}

void eNewTab(Editor& editor) {
  EditorState& s = editor.state;
  if (!insertPage(s)) {
    sayPageLimit(editor);
    return;
  }
  showOpenedTabs(editor, static_cast<std::int16_t>(s.tabLast - 1));
  // insertPage has to run first: the change handling stores the box's text into page tabCurrent,
  // so emptying the box while the old page was still current would wipe that page.
  editor.controls.txtCont.setText(u"");
  editor.hooks.applyCountersBar();
}

// The text box still holds the deleted page's text until the caller runs eChangeTab.
void eDeleteTab(Editor& editor) {
  EditorState& s = editor.state;
  if (!deletePage(s)) {
    toolkit::showMessage(&editor.owner, {toolkit::tr(texts::kOnlyPage), toolkit::MsgIcon::Warning});
    return;
  }
  for (int k = 0; k < kPageSlots; ++k) {
    if (!tabVisible(s, k)) editor.controls.lblTab[k]->setVisible(false);
  }
  renumberTabs(editor);
  editor.hooks.applyCountersBar();
}

void recolourTabs(Editor& editor) {
  const EditorState& s = editor.state;
  for (int i = 0; i < kPageSlots; ++i) {
    if (i == s.tabCurrent) continue;
    editor.controls.lblTab[i]->setBackColor(kTabBack);
    editor.controls.lblTab[i]->setForeColor(kTabFore);
  }
  toolkit::Label& current = *editor.controls.lblTab[s.tabCurrent];
  current.setBackColor(editor.controls.txtCont.backColor());
  current.setForeColor(currentTabFore());
}

void namePages(Editor& editor) {
  for (int i = 0; i < kPageSlots; ++i) {
    toolkit::Label& tab = *editor.controls.lblTab[i];
    // A name that already matches is not set again, however often the pages are named.
    if (tab.accessibleName() != pageName(tab)) tab.setAccessibleName(pageName(tab));
    tab.setSelected(i == editor.state.tabCurrent);
  }
  toolkit::TextBox& box = editor.controls.txtCont;
  const QString name = pageName(*editor.controls.lblTab[editor.state.tabCurrent]);
  if (box.accessibleName() != name) box.setAccessibleName(name);
}

void eChangeTab(Editor& editor, std::int16_t caret) {
  EditorState& s = editor.state;
  toolkit::TextBox& box = editor.controls.txtCont;
  recolourTabs(editor);
  namePages(editor);

  // The page being left is not saved here: the change handling has already stored its text in
  // pageText. The caller must have set tabCurrent to the page to show.
  box.setText(s.pageText[s.tabCurrent]);
  if (caret == kCaretAtEnd || caret == kCaretAtEndFromLeft) {
    box.setSelStart(static_cast<int>(box.text().size()));
  } else if (caret == kCaretAtStart) {
    box.setSelStart(0);
  }
  applyTitle(editor);
  // Starting a running QTimer restarts its interval, so page moves in quick succession end in one
  // recount.
  editor.controls.tmrCont.start();
}

}  // namespace tallybird::editing
