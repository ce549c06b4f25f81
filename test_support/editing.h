// SPDX-License-Identifier: MIT
// The editing context on real controls, loaded as a fresh window loads, with every hook and
// message box recorded (message boxes answer Yes or Ok).
#pragma once

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/counting.h"
#include "core/global.h"
#include "editing/editor.h"
#include "editing/page_ops.h"
#include "editing/recount.h"
#include "editing/wiring.h"
#include "test_support/core.h"
#include "toolkit/accessibility.h"
#include "toolkit/message_box.h"

namespace tallybird::editing::testing {

inline constexpr toolkit::Rgb kPaper{250, 250,
                                     250};  // the text box's back colour in the light scheme

// While it lives, the shared flag names the dark scheme; the value it found comes back when it
// is destroyed, also after a failed check.
class ScopedDarkMode {
 public:
  ScopedDarkMode() : previous_(std::exchange(mdlGlobal::darkMode, true)) {}
  ~ScopedDarkMode() { mdlGlobal::darkMode = previous_; }
  ScopedDarkMode(const ScopedDarkMode&) = delete;
  ScopedDarkMode& operator=(const ScopedDarkMode&) = delete;

 private:
  bool previous_;
};

class EditorHarness {
 public:
  EditorHarness()
      : txtCont(&window, QStringLiteral("txtCont")),
        editor(EditorControls{txtCont, tabPointers(), tmrCont}, recordingHooks(), locale, window) {
    toolkit::installAccessibility();  // as a form does
    window.resize(800, 400);
    txtCont.setGeometry(0, 40, 800, 360);
    txtCont.setBackColor(kPaper);
    for (int k = 0; k < kPageSlots; ++k) {
      tabs[k]->setGeometry(760 - 24 * k, 0, 25, 25);
      tabs[k]->setBackColor(k == 0 ? kPaper : toolkit::Rgb{200, 200, 200});
      tabs[k]->setCaption(std::u16string(1, static_cast<char16_t>(u'9' - k)));
      tabs[k]->setVisible(k == 0);
    }
    tabs[0]->setCaption(u"1");
    uContar(editor.state, editor.view, 0, locale);
    connectEditing(editor);
    tmrCont.start();
    window.show();
    txtCont.setFocus();
  }
  EditorState& state() { return editor.state; }
  const std::u16string& text() const { return txtCont.text(); }
  // Runs the pending tick of the recount timer now, as the event loop would.
  void tick() {
    if (tmrCont.isActive()) onTick(editor);
  }
  // Opens pages until the window holds `texts` from the left, shows page number `current`
  // (the right-most when 0) and lets the recount run.
  void openPages(const std::vector<std::u16string>& texts, int current = 0) {
    txtCont.setText(texts.front());
    for (std::size_t n = 1; n < texts.size(); ++n) {
      eNewTab(editor);
      txtCont.setText(texts[n]);
    }
    if (current == 0) current = static_cast<int>(texts.size());
    editor.state.tabCurrent = static_cast<std::int16_t>(editor.state.tabLast - (current - 1));
    eChangeTab(editor, kCaretAtEnd);
    tick();
  }
  // The page texts from the left-most (page 1) to the right-most.
  std::vector<std::u16string> pagesFromLeft() const {
    std::vector<std::u16string> pages;
    for (int slot = editor.state.tabLast; slot >= 0; --slot)
      pages.push_back(editor.state.pageText[slot]);
    return pages;
  }
  int currentNumber() const { return editor.state.tabLast - editor.state.tabCurrent + 1; }
  // A double click as the window system delivers it: press, release, double click, release.
  static void doubleClick(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseDClick(widget->window()->windowHandle(), button, {},
                       widget->mapTo(widget->window(), widget->rect().center()));
  }

  QWidget window;
  std::array<std::unique_ptr<toolkit::Label>, kPageSlots> tabs = makeTabs(window);
  toolkit::TextBox txtCont;
  QTimer tmrCont;
  tallybird::testing::FixedLocale locale;
  toolkit::ScriptedMessages messages;
  std::vector<std::u16string> captions;
  int saves = 0;
  int counterBars = 0;
  std::vector<int> ctrlLetters;  // the codes given to the window's Ctrl commands
  std::vector<int> pageKeys;     // the key-downs given to the window's commands
  Editor editor;

 private:
  static std::array<std::unique_ptr<toolkit::Label>, kPageSlots> makeTabs(QWidget& parent) {
    std::array<std::unique_ptr<toolkit::Label>, kPageSlots> made;
    for (int k = 0; k < kPageSlots; ++k) {
      made[k] = std::make_unique<toolkit::Label>(&parent, QStringLiteral("lblTab%1").arg(k));
    }
    return made;
  }
  std::array<toolkit::Label*, kPageSlots> tabPointers() {
    std::array<toolkit::Label*, kPageSlots> pointers;
    for (int k = 0; k < kPageSlots; ++k) pointers[k] = tabs[k].get();
    return pointers;
  }
  EditorHooks recordingHooks() {
    return EditorHooks{
        .setCaption = [this](std::u16string_view c) { captions.emplace_back(c); },
        .showCounters = [] {},
        .showIndicator = [] {},
        .applyCountersBar = [this] { ++counterBars; },
        .save = [this] { ++saves; },
        .ctrlLetter = [this](int code) { ctrlLetters.push_back(code); },
        .pageKey =
            [this](int key) {
              pageKeys.push_back(key);
              return false;
            },
        .readDrop = [](const QStringList&) { return std::optional<std::u16string>(); },
    };
  }
};

}  // namespace tallybird::editing::testing
