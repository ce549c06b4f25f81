// SPDX-License-Identifier: MIT
#include "bench/x11_typist.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>

namespace tallybird::bench {

// Drives a display with synthetic input through Xlib, sharing one connection and key code from
// constructor to destructor. Key events are only flushed, so typeKey does not wait for the server,
// while pointTo waits for the server to process the motion.
struct Typist::Connection {
  Display* display = nullptr;
  KeyCode key = 0;
};

Typist::Typist() : c_(std::make_unique<Connection>()) {
  c_->display = XOpenDisplay(nullptr);
  int event = 0, error = 0, major = 0, minor = 0;
  if (c_->display == nullptr || !XTestQueryExtension(c_->display, &event, &error, &major, &minor)) {
    throw std::runtime_error("an X server with the XTest extension is needed (DISPLAY)");
  }
  c_->key = XKeysymToKeycode(c_->display, XK_a);
}

Typist::~Typist() {
  if (c_->display != nullptr) XCloseDisplay(c_->display);
}

void Typist::typeKey() {
  XTestFakeKeyEvent(c_->display, c_->key, True, CurrentTime);
  XTestFakeKeyEvent(c_->display, c_->key, False, CurrentTime);
  XFlush(c_->display);
}

void Typist::pointTo(int x, int y) {
  // Screen -1 means the screen the pointer is already on.
  XTestFakeMotionEvent(c_->display, -1, x, y, CurrentTime);
  XSync(c_->display, False);
}

}  // namespace tallybird::bench
