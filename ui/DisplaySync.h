#pragma once
// The display server's side of timing: when painted pixels have reached it, and when it says an
// input event happened.
#include <cstdint>
#include <optional>

#include "platform/Clock.h"

class QInputEvent;

namespace pelmora {

// Hands everything painted so far to the display server and returns once the server has taken
// it: on an X server (xcb), a round trip behind the paint's requests, which the server answers
// only after it has put their pixels on the screen, with its time (SYNC's SERVERTIME). Returns
// when, on clock, the server took them: within the round trip, and within the server's
// millisecond where serverClockIsTheClock (the steady clock is the X server's on Linux): a
// program kept waiting for the reply by a busy processor still times from when the server had
// the pixels. Elsewhere there is no server to wait for: nullopt.
std::optional<int64_t> SyncDisplay(IClock& clock, bool serverClockIsTheClock);

// The event's time as the X server stamped it (its milliseconds, truncated to 32 bits), on the
// xcb platform; nullopt on any other platform and for an event the program made itself.
std::optional<uint32_t> ServerStamp(const QInputEvent& event);

} // namespace pelmora
