// SPDX-License-Identifier: MIT
// What the X client of one connection asks of the X server: its requests, and the round trips
// in which it waits for a reply (a reply, or the check of a request).
#pragma once

#include <cstdint>

struct xcb_connection_t;

namespace tallybird::bench {

// Starts counting the round trips made on `connection`; a program with this counter is linked
// with its symbols exported, so that the X library's waits for a reply come here first.
void watchRoundTrips(xcb_connection_t* connection);

// Round trips made on the watched connection since it was watched.
[[nodiscard]] std::uint64_t roundTrips();
// The CPU time spent in those waits, by the threads that waited, in seconds.
[[nodiscard]] double roundTripSeconds();

// Sends a request of no effect on the watched connection and returns its number: the
// requests made between two of these are the difference less one.
[[nodiscard]] std::uint32_t markRequest();

}  // namespace tallybird::bench
