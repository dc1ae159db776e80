#pragma once
// What is known of one fact (a pupil's problem under an operation): counters over all its
// answers, and its latest kKeptAnswers answers, which its median and trend are taken over, so
// that a fact's memory stays bounded over any number of logs. When it was last asked is its
// newest answer's drill (Progress::LastStamp).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "results/AnswerInfo.h"

namespace pelmora {

// One answer to a fact, in the fact's history.
struct FactAnswer {
    uint32_t ms = 0;        // the answer time, without the stored extra millisecond
    uint32_t drill : 31 {}; // index into Progress::drills
    uint32_t wrong : 1 {};
};

// A fact's latest answers, oldest first: up to kInline of them held in place, more in a block of
// their own. Most facts have few answers, and millions of facts are kept: no heap block and no
// pointer's alignment for them.
class FactAnswers {
public:
    static constexpr size_t kInline = 3;

    FactAnswers() = default;
    FactAnswers(std::initializer_list<FactAnswer> answers);
    FactAnswers(const FactAnswers& other);
    FactAnswers(FactAnswers&& other) noexcept;
    FactAnswers& operator=(const FactAnswers& other);
    FactAnswers& operator=(FactAnswers&& other) noexcept;
    ~FactAnswers();

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    FactAnswer* begin() { return Data(); }
    FactAnswer* end() { return Data() + m_size; }
    const FactAnswer* begin() const { return Data(); }
    const FactAnswer* end() const { return Data() + m_size; }
    FactAnswer& operator[](size_t i) { return Data()[i]; }
    const FactAnswer& operator[](size_t i) const { return Data()[i]; }
    const FactAnswer& front() const { return Data()[0]; }
    const FactAnswer& back() const { return Data()[m_size - 1]; }

    void push_back(FactAnswer answer) { insert(end(), answer); }
    void insert(const FactAnswer* at, FactAnswer answer);
    void erase(const FactAnswer* at);

private:
    bool OnHeap() const { return m_capacity > kInline; }
    FactAnswer* Heap() const;
    FactAnswer* Data() { return OnHeap() ? Heap() : m_inline; }
    const FactAnswer* Data() const { return OnHeap() ? Heap() : m_inline; }
    void Release();

    // In place, or the block's address (memcpy'd, so that the class keeps FactAnswer's
    // alignment of 4).
    FactAnswer m_inline[kInline];
    uint8_t m_size = 0;
    uint8_t m_capacity = kInline;
};

struct FactStats {
    static constexpr size_t kKeptAnswers = 100;

    uint32_t asked = 0;
    uint32_t wrong = 0;
    uint32_t bestMs = 0; // the fastest correct answer; 0 while there is none
    uint8_t oldest = 0;  // while the builder runs: where the ring of latest starts
    FactAnswers latest;  // the latest kKeptAnswers answers, oldest first

    // Over the correct answers among the latest: their median in seconds (NaN without one).
    double Median() const;
    // The median of the last three correct answers and of the correct ones before them; both
    // NaN unless there are at least four.
    struct Trend {
        double recent;
        double earlier;
    };
    Trend GetTrend() const;
    // -1 when the last three are more than a tenth faster than before, 1 when more than a
    // tenth slower, 0 otherwise or without a trend.
    int TrendDirection() const;
};

static_assert(FactStats::kKeptAnswers <= 255, "FactAnswers counts in a byte");
static_assert(sizeof(FactStats) <= 44, "millions of facts are kept");

// One pupil's facts under one operation, by problem index.
using FactMap = std::array<FactStats, kProblemCount>;

// The median of some values: the middle one, or the mean of the two in the middle; NaN when
// there are none. Reorders its argument.
template <typename T> double MedianOf(std::vector<T>& values) {
    if (values.empty())
        return std::nan("");
    const size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + mid, values.end());
    const double upper = values[mid];
    if (values.size() % 2)
        return upper;
    const double lower = *std::max_element(values.begin(), values.begin() + mid);
    return (lower + upper) / 2;
}

} // namespace pelmora
