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
// only after it has put their pixels on the screen. Returns when, on clock, the server took them:
// the middle of the round trip, for the reply reaches the program later than the server's other
// clients learn of the new pixels. Elsewhere there is no server to wait for: nullopt.
std::optional<int64_t> SyncDisplay(IClock& clock);

// The event's time as the X server stamped it (its milliseconds, truncated to 32 bits), on the
// xcb platform; nullopt on any other platform and for an event the program made itself.
std::optional<uint32_t> ServerStamp(const QInputEvent& event);

} // namespace pelmora
