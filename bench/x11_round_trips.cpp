// SPDX-License-Identifier: MIT
#include "bench/x11_round_trips.h"

#include <dlfcn.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <atomic>

namespace {

std::atomic<xcb_connection_t*> watched{nullptr};
std::atomic<std::uint64_t> waits{0};

void note(xcb_connection_t* connection) {
  if (connection == watched.load(std::memory_order_relaxed)) {
    waits.fetch_add(1, std::memory_order_relaxed);
  }
}

// The X library's own function of the name, found after this program's.
template <class Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// Every reply the X library hands over, to Qt or to itself, is waited for in one of these.
extern "C" void* xcb_wait_for_reply(xcb_connection_t* c, unsigned int request,
                                    xcb_generic_error_t** e) {
  static const auto real = next<decltype(&xcb_wait_for_reply)>("xcb_wait_for_reply");
  note(c);
  return real(c, request, e);
}

extern "C" void* xcb_wait_for_reply64(xcb_connection_t* c, uint64_t request,
                                      xcb_generic_error_t** e) {
  static const auto real = next<decltype(&xcb_wait_for_reply64)>("xcb_wait_for_reply64");
  note(c);
  return real(c, request, e);
}

extern "C" xcb_generic_error_t* xcb_request_check(xcb_connection_t* c, xcb_void_cookie_t cookie) {
  static const auto real = next<decltype(&xcb_request_check)>("xcb_request_check");
  note(c);
  return real(c, cookie);
}

namespace tallybird::bench {

void watchRoundTrips(xcb_connection_t* connection) { watched.store(connection); }

std::uint64_t roundTrips() { return waits.load(); }

std::uint32_t markRequest() { return xcb_no_operation(watched.load()).sequence; }

}  // namespace tallybird::bench
