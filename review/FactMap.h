#pragma once
// A pupil's facts under one operation, kept drill by drill (review/FactStats.h for one fact).
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "results/AnswerInfo.h"
#include "review/FactStats.h"

namespace pelmora {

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

    // A fact's counters, without its answers.
    struct Counts {
        uint32_t asked = 0;
        uint32_t wrong = 0;
        uint32_t bestMs = 0;
    };
    // Every fact's counters, by problem index, in one pass.
    std::array<Counts, kProblemCount> AllCounts() const;
    // Calls f(problem, ms, wrong) for every answer the facts keep, drill by drill in date
    // order: what a fact's latest answers hold, without making them.
    template <typename F> void ForEachKept(F f) const {
        for (const Drill& d : m_drills) {
            size_t time = d.first;
            for (size_t w = 0; w < d.held.size(); ++w)
                for (uint64_t bits = d.held[w]; bits; bits &= bits - 1, ++time) {
                    const auto bit = static_cast<size_t>(std::countr_zero(bits));
                    if ((d.kept[w] >> bit) & 1u)
                        f(w * 64 + bit, Time(d, time), ((d.wrong[w] >> bit) & 1u) != 0);
                }
        }
    }

    // A drill's answers (the records with a time), as the drill of that index and date.
    // Indexes grow in the order drills are added.
    void Add(uint32_t drill, int64_t stamp, const AnswerRecords& records);

    FactMap() = default;
    FactMap(const FactMap& other);
    FactMap& operator=(const FactMap& other);
    FactMap(FactMap&&) noexcept = default;
    FactMap& operator=(FactMap&&) noexcept = default;
    ~FactMap() = default;
    // The drills' indexes renumbered: drill d becomes to[d], in the same order.
    void RenumberDrills(const std::vector<uint32_t>& to);

    // What is held, for the tests and benchmarks: drills holding a kept answer or not yet
    // squeezed out, and times held, kept or not.
    size_t HeldDrills() const { return m_drills.size(); }
    size_t HeldTimes() const { return m_times.size() + (m_rare ? m_rare->wideTimes.size() : 0); }

private:
    using Mask = std::array<uint64_t, 2>; // bit p: problem p
    struct Drill {
        int64_t stamp = 0;
        uint32_t index = 0;      // into Progress::drills
        uint32_t first : 31 = 0; // its first time in m_times, or in the wide times when wide
        uint32_t wide : 1 = 0;
        Mask held{}; // the facts whose times it holds, in problem order
        Mask kept{}; // those still among their fact's latest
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

    // What few maps need, made when first needed: one pointer in every map rather than three
    // vectors, of 40,000 maps over 20,000 pupils.
    struct Rare {
        // The times of the drills with an answer over 65.535 s, each in four bytes.
        std::vector<uint32_t> wideTimes;
        // How many answers each fact keeps, counted once the map holds kKeptAnswers drills: a
        // fact keeps at most one a drill, so none is full before, and most maps never get there.
        std::vector<uint8_t> keptCount;
        std::vector<Totals> totals; // empty, or one per problem
        size_t let = 0;             // times held that no fact keeps
    };

    // The time at that place of the drill's block.
    uint32_t Time(const Drill& d, size_t at) const {
        return d.wide ? m_rare->wideTimes[at] : m_times[at];
    }
    Rare& Rarely();
    bool HasTotals() const { return m_rare && !m_rare->totals.empty(); }
    uint32_t TimeOf(const Drill& d, size_t problem) const;
    // Calls f(problem, ms) for each fact the drill keeps, in problem order, walking its times
    // in step rather than counting bits for each.
    template <typename F> void KeptTimes(const Drill& d, F f) const;
    // The fact's counts, from its totals or else its latest answers.
    void Count(FactStats& fact, size_t problem) const;
    // Where a drill of that date goes among those held.
    size_t Position(int64_t stamp) const;
    size_t OldestKept(size_t problem);
    bool Full(size_t problem) const;
    void CountKept();
    // Of a drill's answers, those its facts keep, letting go of the oldest of a full fact.
    Mask Keep(const Mask& answered, const Mask& wrong, const AnswerRecords& records, size_t at);
    // A drill that keeps answers, with its times, in its place by date.
    void Hold(Drill d, const AnswerRecords& records);
    void MakeTotals();
    // Only the kept times, in blocks with room for that many more in the wide block or the other
    // (a quarter again at least).
    void Squeeze(size_t room, bool wide);
    // Room for count more times in the block of their kind, made first by letting go of the
    // times no fact keeps (and the drills that then keep nothing).
    void MakeRoom(size_t count, bool wide);

    std::vector<Drill> m_drills; // by date, then in the order added
    // The drills' times, each in two bytes: nearly every answer takes less than 65.536 s, and
    // these are most of a class's memory. A drill with a longer one holds its times in four.
    std::vector<uint16_t> m_times;
    std::unique_ptr<Rare> m_rare; // none until needed
};

} // namespace pelmora
