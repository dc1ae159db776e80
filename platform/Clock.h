#pragma once
// Millisecond tick counter standing in for the 32-bit tick count of the original platform:
// readers take differences modulo 2^32, so a counter that wraps mid-drill still times right.
#include <cstdint>

namespace pelmora {

class IClock {
public:
    virtual ~IClock() = default;
    virtual uint32_t TickCount() = 0;
};

// Monotonic milliseconds, truncated to 32 bits.
class SteadyClock final : public IClock {
public:
    uint32_t TickCount() override;
};

// A clock that moves only when told to; for tests and benchmarks.
class FakeClock final : public IClock {
public:
    explicit FakeClock(uint32_t start = 0) : m_now(start) {}
    uint32_t TickCount() override { return m_now; }
    void Advance(uint32_t ms) { m_now += ms; }

private:
    uint32_t m_now;
};

} // namespace pelmora
