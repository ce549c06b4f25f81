// The editor window: the page, its counters bar, the tab strip, the ruler and the hidden
// toolbar and help panel. Every window is independent; only the colour flag is shared.
#pragma once

#include <QString>
#include <QStringList>

#include "editing/editor.h"
#include "files/save.h"
#include "files/save_folder.h"
#include "toolkit/form.h"
#include "ui/estand_controls.h"
#include "ui/schemes.h"

namespace tallybird::ui {

class FrmEstand : public toolkit::Form {
  Q_OBJECT
 public:
  // Creates the window at the screen's top-left corner and runs its Load step; the window is
  // not shown yet.
  FrmEstand();
  ~FrmEstand() override;

  EstandControls& controls() { return controls_; }
  editing::Editor& editor() { return editor_; }

  // Paints this window in the scheme darkMode names.
  void eBlackWhite();
  // Paints this window in the scheme opposite to darkMode's, then flips the flag.
  void eChangeColor();
  // Opens a new editor window 420 twips right of and below this one; it is placed there before
  // it is first shown.
  void eNewWindow();
  // Copies the CounterView into the twelve counter labels and the counting indicator.
  void showCounters();
  // The counters-bar rule: the bar's width for tabCount, then the strip centred in it. A
  // negative width is refused: the bar and the strip then stay as they were.
  void applyCountersBar();
  // Shows the help panel; the menu button becomes its close button.
  void openHelp();
  // Hides the help panel; its close button becomes the menu button again.
  void closeHelp();
  // Shows the about box over this window: the version information and this window's icon.
  void eAbout();
  // The drop of the files at `paths` on the page on screen: their text replaces the page's.
  void dropFiles(const QStringList& paths);

  // The folder pages are saved to: the one chosen for the program's folder unless set.
  const files::SaveFolder& saveFolder() const { return saveFolder_; }
  void setSaveFolder(files::SaveFolder folder) { saveFolder_ = std::move(folder); }

 private:
  // Runs once, before the window is first shown.
  void load();
  // Fits the controls to the client size; ends at the first refused size.
  void layoutPass();
  // The counters-bar rule, part (a): throws toolkit::RefusedSize for a negative width.
  void fitCountersBar();
  // The counters-bar rule, part (b).
  void centreCountersStrip();
  SchemeTargets schemeTargets();
  editing::EditorHooks makeHooks();
  // Saves the page on screen; a failure has been reported when it returns Failed.
  files::SaveResult savePage();

  // Connects the command buttons, the about button and the menu items to their handlers.
  void connectCommands();
  // Lets the window's own keys through to their commands from either text box.
  void connectKeys();
  bool eventFilter(QObject* watched, QEvent* event) override;
  // MouseDown of lblButton(index): the pressed look, arming auto-save, the button pressed.
  void onButtonDown(int index, int button);
  // MouseUp of lblButton(index): the pressed look ends, but a save button armed stays down.
  void onButtonUp(int index);
  // A press on lblButton(index) that ended away from it: a press on the save button leaves
  // auto-save and the button's look as they were before it.
  void onButtonCancelled(int index);
  // Click of lblButton(index): its command, then the toolbar closes unless the menu button
  // was clicked or the command failed.
  void onButtonClick(int index);
  // The command of lblButton(index); false when it failed.
  bool runCommand(int index);
  // Button 5: closes the help panel if open; else toggles the toolbar or shows the menu.
  void onMenuButton();

  EstandControls controls_{*this};
  editing::Editor editor_;
  files::SaveFolder saveFolder_;
  bool autoSaveBeforePress_ = false;  // auto-save before the last press on the save button
};

// Creates an editor window that is deleted when it closes, runs its Load step and shows it.
FrmEstand& openEditorWindow();

}  // namespace tallybird::ui
