// SPDX-License-Identifier: MIT
// Types and moves the pointer as a user would, through the X server's XTest extension, on an X
// connection of its own.
#pragma once

#include <memory>

namespace tallybird::bench {

class Typist {
 public:
  // Connects to the display DISPLAY names; throws std::runtime_error without XTest there.
  Typist();
  ~Typist();
  Typist(const Typist&) = delete;
  Typist& operator=(const Typist&) = delete;

  // Presses and releases the key of the letter a, and hands both to the server.
  void typeKey();
  // Moves the pointer to (x, y) of the screen, in pixels, once the server has done so.
  void pointTo(int x, int y);

 private:
  struct Connection;
  std::unique_ptr<Connection> c_;
};

}  // namespace tallybird::bench
