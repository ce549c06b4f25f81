// SPDX-License-Identifier: MIT
#include "bench/x11_round_trips.h"

#include <dlfcn.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <atomic>

#include "bench/paired.h"

namespace {

std::atomic<xcb_connection_t*> watched{nullptr};
std::atomic<std::uint64_t> waits{0};
std::atomic<double> waitSeconds{0};

// The X library's own function of the name, found after this program's.
template <class Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Runs `wait` on `c`, counting it and the CPU time it takes when `c` is the watched connection.
template <class Wait>
auto counted(xcb_connection_t* c, Wait wait) {
  if (c != watched.load(std::memory_order_relaxed)) return wait();
  waits.fetch_add(1, std::memory_order_relaxed);
  const double start = tallybird::bench::threadSeconds();
  auto result = wait();
  waitSeconds.store(
      waitSeconds.load(std::memory_order_relaxed) + (tallybird::bench::threadSeconds() - start),
      std::memory_order_relaxed);
  return result;
}

}  // namespace

// Every reply the X library hands over, to Qt or to itself, is waited for in one of these.
extern "C" void* xcb_wait_for_reply(xcb_connection_t* c, unsigned int request,
                                    xcb_generic_error_t** e) {
  static const auto real = next<decltype(&xcb_wait_for_reply)>("xcb_wait_for_reply");
  return counted(c, [&] { return real(c, request, e); });
}

extern "C" void* xcb_wait_for_reply64(xcb_connection_t* c, uint64_t request,
                                      xcb_generic_error_t** e) {
  static const auto real = next<decltype(&xcb_wait_for_reply64)>("xcb_wait_for_reply64");
  return counted(c, [&] { return real(c, request, e); });
}

extern "C" xcb_generic_error_t* xcb_request_check(xcb_connection_t* c, xcb_void_cookie_t cookie) {
  static const auto real = next<decltype(&xcb_request_check)>("xcb_request_check");
  return counted(c, [&] { return real(c, cookie); });
}

namespace tallybird::bench {

void watchRoundTrips(xcb_connection_t* connection) { watched.store(connection); }

std::uint64_t roundTrips() { return waits.load(); }

double roundTripSeconds() { return waitSeconds.load(); }

std::uint32_t markRequest() { return xcb_no_operation(watched.load()).sequence; }

}  // namespace tallybird::bench
