#include "platform/Clock.h"

#include <chrono>

namespace pelmora {

uint32_t SteadyClock::TickCount() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

} // namespace pelmora
