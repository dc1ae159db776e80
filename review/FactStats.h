#pragma once
// What is known of one fact (a pupil's problem under an operation): counters over all its
// answers, and its latest kKeptAnswers answers, which its median and trend are taken over, so
// that a fact's memory stays bounded over any number of logs. When it was last asked is its
// newest answer's drill (Progress::LastStamp). A pupil's facts under an operation are a FactMap.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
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

// One pupil's facts under one operation, by problem index. Kept drill by drill: each drill
// holds the times of the facts it answered, 4 bytes each, with bit masks of which facts those
// are and which were wrong, so that a map costs what was answered and not a full table of 100
// facts. A fact keeps its latest kKeptAnswers answers by date (then by the order added); the
// times it no longer keeps are squeezed out when the block of times is full. A fact is read as
// a FactStats made on the spot.
class FactMap {
public:
    // The fact of the problem; one never answered is empty.
    FactStats operator[](size_t problem) const;
    // Every fact, by problem index, made in one pass over the drills held.
    std::array<FactStats, kProblemCount> All() const;

    // Every fact, by problem index.
    class Iterator {
    public:
        using value_type = FactStats;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const FactMap* map, size_t problem) : m_map(map), m_problem(problem) {}
        FactStats operator*() const { return (*m_map)[m_problem]; }
        Iterator& operator++() {
            ++m_problem;
            return *this;
        }
        Iterator operator++(int) {
            Iterator was = *this;
            ++m_problem;
            return was;
        }
        bool operator==(const Iterator& other) const { return m_problem == other.m_problem; }

    private:
        const FactMap* m_map = nullptr;
        size_t m_problem = 0;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, kProblemCount}; }
    static constexpr size_t size() { return kProblemCount; }

    // A drill's answers (the records with a time), as the drill of that index and date.
    // Indexes grow in the order drills are added.
    void Add(uint32_t drill, int64_t stamp, const AnswerRecords& records);
    // The drills' indexes renumbered: drill d becomes to[d], in the same order.
    void RenumberDrills(const std::vector<uint32_t>& to);

    // What is held, for the tests and benchmarks: drills holding a kept answer or not yet
    // squeezed out, and times held, kept or not.
    size_t HeldDrills() const { return m_drills.size(); }
    size_t HeldTimes() const { return m_times.size(); }

private:
    using Mask = std::array<uint64_t, 2>; // bit p: problem p
    struct Drill {
        int64_t stamp = 0;
        uint32_t index = 0; // into Progress::drills
        uint32_t first = 0; // its first time in m_times
        Mask held{};        // the facts whose times it holds, in problem order
        Mask kept{};        // those still among their fact's latest
        Mask wrong{};
    };
    // Counters over all of a fact's answers, and a drill before which it keeps none: made once
    // a fact has let an answer go, since until then its kept answers are all it had.
    struct Totals {
        uint32_t asked = 0;
        uint32_t wrong = 0;
        uint32_t bestMs = 0;
        uint32_t from = 0;
    };

    uint32_t TimeOf(const Drill& d, size_t problem) const;
    // The fact's counts, from its totals or else its latest answers.
    void Count(FactStats& fact, size_t problem) const;
    // Where a drill of that date goes among those held.
    size_t Position(int64_t stamp) const;
    size_t OldestKept(size_t problem);
    void MakeTotals();
    // Only the kept times, in a block with room for that many more (a quarter again at least).
    void Squeeze(size_t room);

    std::vector<Drill> m_drills; // by date, then in the order added
    std::vector<uint32_t> m_times;
    std::array<uint8_t, kProblemCount> m_keptCount{};
    std::vector<Totals> m_totals; // empty, or one per problem
    size_t m_let = 0;             // times held that no fact keeps
};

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
