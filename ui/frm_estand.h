// SPDX-License-Identifier: MIT
// The editor window: the page, its counters bar, the tab strip, the ruler and the hidden
// toolbar and help panel. Every window is independent; only the colour flag is shared.
#pragma once

#include <QString>
#include <QStringList>

#include "editing/editor.h"
#include "files/save.h"
#include "files/save_folder.h"
#include "toolkit/form.h"
#include "ui/commands.h"
#include "ui/counters_bar.h"
#include "ui/estand_controls.h"
#include "ui/help_panel.h"
#include "ui/keyboard_mode.h"
#include "ui/page_tabs.h"
#include "ui/schemes.h"
#include "ui/stats_window.h"
#include "ui/toolbar.h"

namespace tallybird::ui {

class FrmEstand : public toolkit::Form {
  Q_OBJECT
 public:
  // Creates the window at the screen's top-left corner and runs its Load step; the window is
  // not shown yet.
  FrmEstand();
  ~FrmEstand() override;

  // The window's commands, one row each, in CommandId order.
  static Commands commands();

  EstandControls& controls() { return controls_; }
  editing::Editor& editor() { return editor_; }
  CountersBar& countersBar() { return countersBar_; }
  Toolbar& toolbar() { return toolbar_; }
  HelpPanel& helpPanel() { return helpPanel_; }
  KeyboardMode& keyboardMode() { return keyboardMode_; }

  // Paints this window in the scheme darkMode names.
  void eBlackWhite();
  // Paints this window in the scheme opposite to darkMode's, then flips the flag.
  void eChangeColor();
  // Opens a new editor window 420 twips right of and below this one; it is placed there before
  // it is first shown.
  void eNewWindow();
  // Shows the about box over this window: the version information and this window's icon.
  void eAbout();
  // Opens the statistics window beside this one, or closes it when it is open.
  void toggleStats();
  // The statistics window, made hidden on first use.
  StatsWindow& statsWindow();

  // Saves the page on screen; a failure has been reported when it returns Failed.
  files::SaveResult savePage();
  // The drop of the files at `paths` on the page on screen: their text replaces the page's.
  void dropFiles(const QStringList& paths);

  // The folder pages are saved to, open for the window's life: the one chosen for the
  // program's folder unless set.
  [[nodiscard]] const files::SaveFolder& saveFolder() const { return saveFolder_; }
  void setSaveFolder(files::SaveFolder folder) { saveFolder_ = std::move(folder); }

 private:
  // Runs once, before the window is first shown.
  void load();
  // Fits the controls to the client size; ends at the first refused size.
  void layoutPass();
  SchemeTargets schemeTargets();
  editing::EditorHooks makeHooks();

  // Runs the command of `key`, pressed in `from`; false when no command has the key or its
  // command had nothing to do.
  bool runKey(const Shortcut& key, toolkit::TextBox& from);
  // Lets the window's own keys through to their commands from either text box.
  void connectKeys();
  bool eventFilter(QObject* watched, QEvent* event) override;

  EstandControls controls_{*this};
  CountersBar countersBar_{controls_};
  PageTabs pageTabs_{controls_, command(commands(), CommandId::Menu)};
  editing::Editor editor_;  // after the tabs are made: editing keeps their addresses
  Toolbar toolbar_{controls_, editor_.state, *this, commands()};
  HelpPanel helpPanel_{controls_, *this, commands()};
  KeyboardMode keyboardMode_{controls_, toolbar_};
  files::SaveFolder saveFolder_;
  StatsWindow* stats_ = nullptr;  // a child window, made on first use
};

// Creates an editor window that is deleted when it closes, runs its Load step and shows it.
FrmEstand& openEditorWindow();

}  // namespace tallybird::ui
