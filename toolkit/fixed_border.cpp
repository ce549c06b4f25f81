// SPDX-License-Identifier: MIT
// The fixed border of a form. Qt's window flags cannot ask an X11 window manager for a border
// without a title bar (no title bar means no border at all there, and every function of the
// window), so on X11 the form states its Motif hints itself.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QGuiApplication>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "toolkit/form.h"

namespace tallybird::toolkit {
namespace {

// The Motif hints' fields: flags, functions, decorations, input mode, status.
using MotifHints = std::array<std::uint32_t, 5>;
constexpr std::uint32_t kHintFunctions = 1;
constexpr std::uint32_t kHintDecorations = 2;
constexpr std::uint32_t kFunctionMove = 4;
constexpr std::uint32_t kFunctionClose = 32;
constexpr std::uint32_t kDecorationBorder = 2;
constexpr MotifHints kBorderOnly{kHintFunctions | kHintDecorations, kFunctionMove | kFunctionClose,
                                 kDecorationBorder, 0, 0};

// Sets the window's Motif hints to `hints` when it is on an X11 desktop.
void setMotifHints(QWidget& window, const MotifHints& hints) {
  // The offscreen platform answers for X11 too, without a connection of its own.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  if (connection == nullptr) return;
  constexpr std::string_view kName = "_MOTIF_WM_HINTS";
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, kName.size(), kName.data()),
                            nullptr),
      &std::free);
  if (atom == nullptr) return;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      atom->atom, atom->atom, 32, hints.size(), hints.data());
  xcb_flush(connection);
}

}  // namespace

void Form::setFixedBorder() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
  setFixedSize(size());
  setMotifHints(*this, kBorderOnly);
}

}  // namespace tallybird::toolkit
