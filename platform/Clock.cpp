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

bool StampCanBeWithin(uint32_t stampMs, int64_t sinceUs, int64_t untilUs) {
    const auto begin = StampBegin(stampMs, untilUs);
    return begin && *begin + 1000 > sinceUs;
}

int64_t PixelsTakenUs(const PaintHandover& h) {
    const int64_t latest = std::max(h.paintStartUs, h.answeredUs);
    if (!h.damageMs || !StampCanBeWithin(*h.damageMs, h.paintStartUs, latest))
        return StampedWithin(h.syncSentUs, h.answeredUs, h.answerMs);
    const int64_t arrived = *StampBegin(*h.damageMs, latest);
    // Qt hands the pixels over as its paint ends, just before the sync is sent: after that, or
    // where the stamp's millisecond ended sooner (the server took them while the program waited
    // between the two), between the paint's start and the sync.
    const int64_t from = arrived + 1000 > h.syncSentUs ? h.syncSentUs : h.paintStartUs;
    const int64_t low = std::max(from, arrived);
    int64_t high = std::min(latest, arrived + 1000);
    // The server answered after it took the pixels: its answer's millisecond cannot end sooner.
    if (const auto answered = h.answerMs ? StampBegin(*h.answerMs, latest) : std::nullopt)
        if (*answered >= arrived)
            high = std::min(high, *answered + 1000);
    high = std::max(low, high);
    return low + (high - low) / 2;
}

int64_t RoundedMilliseconds(int64_t us) {
    return us <= 0 ? 0 : (us + 500) / 1000;
}

} // namespace pelmora
