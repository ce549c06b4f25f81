// SPDX-License-Identifier: MIT
// The commands of an editor window: one row each, naming the button that shows it, how the
// button looks, the menu item that runs it, its keys and the function that runs it. The
// toolbar, the tab strip's menu button, the popup menu, the help panel's button and the keys
// all read their parts from the rows.
#pragma once

#include <Qt>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

class QPainter;

namespace tallybird::toolkit {
class TextBox;
}

namespace tallybird::ui {

class FrmEstand;

// The indices of the command buttons lblButton(0..6): six on the toolbar and the menu button
// on the tab strip.
inline constexpr int kNewWindowButton = 0;
inline constexpr int kClearButton = 1;
inline constexpr int kSaveButton = 2;
inline constexpr int kHelpButton = 3;
inline constexpr int kColourButton = 4;
inline constexpr int kMenuButton = 5;
inline constexpr int kPrintButton = 6;
inline constexpr int kButtonCount = 7;
inline constexpr int kNoButton = -1;

// The commands, in the order of their rows.
enum class CommandId : int {
  NewWindow,
  Clear,
  Save,
  Help,
  Colour,
  Menu,
  Print,
  ToolbarByKeyboard,
  PopUpMenu,
  CloseHelp,
  Exit,
  About,
  Statistics,
};
inline constexpr int kCommandCount = static_cast<int>(CommandId::Statistics) + 1;

// How a key reaches a command.
enum class KeyRoute {
  None,
  CtrlLetter,  // Ctrl with a letter typed in the page, `key` the code its key-press gives
               // (Ctrl+A 1 .. Ctrl+Z 26); the letter is dropped
  PageKey,     // the virtual key `key` in the page, with any shift state: its key-down, and the
               // key goes on to the page
  WindowKey,   // the Qt key `key` with exactly `modifiers` held, in the page or the help text;
               // the box does not get it when the command ran
};

struct Shortcut {
  KeyRoute route = KeyRoute::None;
  int key = 0;
  Qt::KeyboardModifiers modifiers{};
  friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

constexpr Shortcut ctrlCode(int charCode) { return {KeyRoute::CtrlLetter, charCode, {}}; }
constexpr Shortcut ctrlLetter(char letter) { return ctrlCode(letter - 'A' + 1); }
constexpr Shortcut pageKey(int virtualKey) { return {KeyRoute::PageKey, virtualKey, {}}; }
constexpr Shortcut windowKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  return {KeyRoute::WindowKey, key, modifiers};
}

// How a command button is drawn at creation: its caption in its design font, where the symbol
// buttons show an icon instead.
struct ButtonLook {
  int slot = -1;  // place on the toolbar from the left; -1 off the toolbar
  std::u16string_view caption;
  const char* family = "";
  double points = 0;  // pt
  int weight = 0;
};

using IconDrawing = void (*)(QPainter& painter);

// The icon a symbol button shows: the freedesktop name the desktop's theme knows it by, and our
// own drawing for a theme without it. It takes both, so no row names one alone.
struct CommandIcon {
  constexpr CommandIcon(const char* name, IconDrawing art) : themeName(name), drawing(art) {}
  CommandIcon(const char* name, std::nullptr_t) = delete;
  const char* themeName;
  IconDrawing drawing;
};

// Runs a command given in `window`, from `from` (the text box a key was pressed in, else the
// page); false when it failed or had nothing to do: the toolbar then stays open, and a window
// key goes on to the box.
using CommandRun = bool (*)(FrmEstand& window, toolkit::TextBox& from);

struct Command {
  CommandId id;
  int button = kNoButton;             // its index in lblButton
  ButtonLook look{};                  // its button
  const char* tip = nullptr;          // its button's tooltip, a marked text (ui/texts.h)
  std::optional<CommandIcon> icon{};  // its button's icon; none keeps the caption
  const char* item = nullptr;         // its menu item's or help panel button's caption, marked
  const char* itemName = nullptr;     // its menu item's name; none when not in the menu
  std::array<Shortcut, 2> keys{};     // the keys that run it
  CommandRun run = nullptr;
};

using Commands = std::span<const Command, kCommandCount>;

// The row of `id`.
inline const Command& command(Commands commands, CommandId id) {
  return commands[static_cast<int>(id)];
}

// The row of the command on lblButton(index).
const Command& buttonCommand(Commands commands, int index);

// The row with the key `key`; null when no command has it.
const Command* keyCommand(Commands commands, const Shortcut& key);

}  // namespace tallybird::ui
