#pragma once
// Millisecond tick counter standing in for the 32-bit tick count of the original platform:
// readers take differences modulo 2^32, so a counter that wraps mid-drill still times right.
// Beside it, the same clock in microseconds, for differences finer than a tick.
#include <cstdint>
#include <optional>

namespace pelmora {

class IClock {
public:
    virtual ~IClock() = default;
    virtual uint32_t TickCount() = 0;
    // The same clock in microseconds, never wrapping: TickCount() is its milliseconds, truncated
    // to 32 bits.
    virtual int64_t Microseconds() = 0;
};

// The monotonic clock (CLOCK_MONOTONIC, as std::chrono::steady_clock reads it on Linux).
class SteadyClock final : public IClock {
public:
    uint32_t TickCount() override;
    int64_t Microseconds() override;
};

// A clock that moves only when told to; for tests and benchmarks.
class FakeClock final : public IClock {
public:
    explicit FakeClock(uint32_t startMs = 0) : m_now(int64_t{startMs} * 1000) {}
    uint32_t TickCount() override { return static_cast<uint32_t>(m_now / 1000); }
    int64_t Microseconds() override { return m_now; }
    void Advance(uint32_t ms) { m_now += int64_t{ms} * 1000; }
    void AdvanceMicroseconds(int64_t us) { m_now += us; }

private:
    int64_t m_now;
};

// A stamp older than this when its event is handled is taken to be of another clock.
constexpr uint32_t kMaxStampAgeMs = 60'000;

// The instant, in a clock's microseconds, at which an event stamped stampMs happened, given the
// instant handledUs at which the program handled it on that clock. The stamp is the clock's own
// milliseconds truncated to 32 bits (an X server's event time on Linux is CLOCK_MONOTONIC's), so
// the event happened within that millisecond: its middle, or the handling if that came sooner
// (the event cannot have come later). nullopt for a stamp that cannot be of this clock: later than
// handledUs, or more than kMaxStampAgeMs before it.
std::optional<int64_t> StampToMicroseconds(uint32_t stampMs, int64_t handledUs);

// The instant at which something the server stamped stampMs happened, known to lie between
// earliestUs and latestUs on a clock whose milliseconds the stamp counts (a sync's round trip and
// the server's time as it answered it): the middle of what the span and the stamp's millisecond
// have in common, or of the span alone without a stamp of that clock or where the two do not meet.
int64_t StampedWithin(int64_t earliestUs, int64_t latestUs, std::optional<uint32_t> stampMs);

// Whether something a server stamped stampMs (its milliseconds on the clock, truncated to 32
// bits) can have happened between sinceUs and untilUs.
bool StampCanBeWithin(uint32_t stampMs, int64_t sinceUs, int64_t untilUs);

// What a program knows of when the display server took a paint's pixels, on a clock whose
// milliseconds the server's stamps count.
struct PaintHandover {
    int64_t paintStartUs = 0; // the paint began: its pixels cannot have reached the server sooner
    int64_t syncSentUs = 0;   // a sync behind the paint's requests was sent
    int64_t answeredUs = 0;   // its answer came: the server had taken the pixels
    std::optional<uint32_t> answerMs; // the server's time as it answered the sync
    std::optional<uint32_t> damageMs; // the server's own stamp of the pixels' arrival
};

// The instant the server took the pixels. With a stamp of their arrival whose millisecond lies
// between the paint's start and the sync's answer, and not after the server's answer: the middle
// of what that millisecond, the span and the time before the answer's millisecond ended have in
// common, which holds however long the program waited for the processor on either side of the
// hand-over. Without one (no such stamp, or one of another paint), StampedWithin over the sync's
// round trip and the answer's time.
int64_t PixelsTakenUs(const PaintHandover& handover);

// A difference in microseconds as whole milliseconds, rounded to the nearest, halves up; a
// negative difference counts as none.
int64_t RoundedMilliseconds(int64_t us);

} // namespace pelmora
