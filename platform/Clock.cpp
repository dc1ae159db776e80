#include "platform/Clock.h"

#include <algorithm>
#include <chrono>

namespace pelmora {

uint32_t SteadyClock::TickCount() {
    return static_cast<uint32_t>(static_cast<uint64_t>(Microseconds() / 1000));
}

int64_t SteadyClock::Microseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {

// Where the stamp's millisecond begins on the clock, for a stamp taken no later than handledUs.
std::optional<int64_t> StampBegin(uint32_t stampMs, int64_t handledUs) {
    if (handledUs < 0)
        return std::nullopt;
    const int64_t handledMs = handledUs / 1000;
    // How many milliseconds before the handling the stamp's millisecond began, modulo 2^32: a
    // stamp from before the 32-bit counter last wrapped is a few milliseconds old, not 49 days.
    const uint32_t age = static_cast<uint32_t>(static_cast<uint64_t>(handledMs)) - stampMs;
    if (age > kMaxStampAgeMs || age > handledMs)
        return std::nullopt;
    return (handledMs - age) * 1000;
}

} // namespace

std::optional<int64_t> StampToMicroseconds(uint32_t stampMs, int64_t handledUs) {
    const std::optional<int64_t> begin = StampBegin(stampMs, handledUs);
    if (!begin)
        return std::nullopt;
    return std::min(*begin + 500, handledUs);
}

int64_t StampedWithin(int64_t earliestUs, int64_t latestUs, std::optional<uint32_t> stampMs) {
    int64_t low = earliestUs, high = std::max(earliestUs, latestUs);
    if (const auto begin = stampMs ? StampBegin(*stampMs, high) : std::nullopt) {
        if (*begin + 1000 >= low) {
            low = std::max(low, *begin);
            high = std::min(high, *begin + 1000);
        }
    }
    return low + (high - low) / 2;
}

int64_t RoundedMilliseconds(int64_t us) {
    return us <= 0 ? 0 : (us + 500) / 1000;
}

} // namespace pelmora
