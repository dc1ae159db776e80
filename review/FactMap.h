#pragma once
// A pupil's facts under one operation, kept drill by drill (review/FactStats.h for one fact).
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "results/AnswerInfo.h"
#include "review/FactStats.h"

namespace pelmora {

// One pupil's facts under one operation, by problem index. Kept drill by drill: each drill is
// one block on the heap, made once to the size it needs and never grown, holding the times of
// the facts it keeps (2 bytes each, 4 in a drill with an answer over 65.535 s) after bit masks
// of which facts those are and which were wrong, so that a map costs what was answered and not
// a full table of 100 facts, and 40,000 maps leave no gaps in the heap where their blocks
// grew. A fact keeps its latest kKeptAnswers answers by date (then by the order added); a time
// let go leaves its drill's block at once, and a drill that keeps none goes. A fact is read as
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
        for (const DrillPtr& d : m_drills) {
            size_t time = 0;
            for (size_t w = 0; w < d->kept.size(); ++w)
                for (uint64_t bits = d->kept[w]; bits; bits &= bits - 1, ++time) {
                    const auto bit = static_cast<size_t>(std::countr_zero(bits));
                    f(w * 64 + bit, d->Time(time), ((d->wrong[w] >> bit) & 1u) != 0);
                }
        }
    }

    // A drill's answers (the records with a time), as the drill of that index and date.
    // Indexes grow in the order drills are added.
    void Add(uint32_t drill, int64_t stamp, const AnswerRecords& records);
    // The drills' indexes renumbered: drill d becomes to[d], in the same order.
    void RenumberDrills(const std::vector<uint32_t>& to);

    FactMap() = default;
    FactMap(const FactMap& other);
    FactMap& operator=(const FactMap& other);
    FactMap(FactMap&&) noexcept = default;
    FactMap& operator=(FactMap&&) noexcept = default;
    ~FactMap() = default;

    // What is held, for the tests and benchmarks: drills holding a kept answer, and the room
    // for times their blocks hold.
    size_t HeldDrills() const { return m_drills.size(); }
    size_t HeldTimes() const;

private:
    using Mask = std::array<uint64_t, 2>; // bit p: problem p
    // A drill's block starts with this; its times follow, room of them, the first `Kept()` in
    // use: one for each fact it keeps, in problem order.
    struct Drill {
        int64_t stamp = 0;
        uint32_t index = 0; // into Progress::drills
        uint16_t room = 0;
        uint16_t wide = 0; // times in four bytes
        Mask kept{};       // the facts whose times it holds, each still among its fact's latest
        Mask wrong{};

        uint16_t* Narrow() { return reinterpret_cast<uint16_t*>(this + 1); }
        uint32_t* Wide() { return reinterpret_cast<uint32_t*>(this + 1); }
        uint32_t Time(size_t at) const {
            const auto* times = reinterpret_cast<const unsigned char*>(this + 1);
            return wide ? reinterpret_cast<const uint32_t*>(times)[at]
                        : reinterpret_cast<const uint16_t*>(times)[at];
        }
        size_t Bytes() const { return sizeof(Drill) + size_t{room} * (wide ? 4 : 2); }
    };
    static_assert(sizeof(Drill) % alignof(uint32_t) == 0, "the times follow aligned");
    // Blocks come from malloc, so that one that lets most of its times go shrinks in place.
    struct Free {
        void operator()(Drill* d) const;
    };
    using DrillPtr = std::unique_ptr<Drill, Free>;
    static DrillPtr MakeDrill(const Drill& header);

    // Counters over all of a fact's answers, and a drill before which it keeps none: made once
    // a fact has let an answer go, since until then its kept answers are all it had.
    struct Totals {
        uint32_t asked = 0;
        uint32_t wrong = 0;
        uint32_t bestMs = 0;
        uint32_t from = 0;
    };
    // What few maps need, made when first needed: one pointer in every map rather than two
    // vectors, of 40,000 maps over 20,000 pupils.
    struct Rare {
        // How many answers each fact keeps, counted once the map holds kKeptAnswers drills: a
        // fact keeps at most one a drill, so none is full before, and most maps never get there.
        std::vector<uint8_t> keptCount;
        std::vector<Totals> totals; // empty, or one per problem
    };
    Rare& Rarely();
    bool HasTotals() const { return m_rare && !m_rare->totals.empty(); }

    static uint32_t TimeOf(const Drill& d, size_t problem);
    // The fact's counts, from its totals or else its latest answers.
    void Count(FactStats& fact, size_t problem) const;
    // Where a drill of that date goes among those held.
    size_t Position(int64_t stamp) const;
    size_t OldestKept(size_t problem);
    bool Full(size_t problem) const;
    void CountKept();
    // The facts each drill held lets go of, by its place.
    using LetGoList = std::vector<std::pair<size_t, Mask>>;
    // Of a drill's answers, those its facts keep, and in letGo the oldest a full fact lets go.
    Mask Keep(const Mask& answered, const Mask& wrong, const AnswerRecords& records, size_t at,
              LetGoList& letGo);
    // The times of the facts gone taken out of the drill's block in one pass, which shrinks
    // once it has room for twice the times it keeps; true when it then keeps none.
    static bool LetGo(DrillPtr& d, const Mask& gone);
    // A drill that keeps answers, with its times, in its place by date.
    void Hold(const Drill& header, const AnswerRecords& records);
    void MakeTotals();

    std::vector<DrillPtr> m_drills; // by date, then in the order added
    std::unique_ptr<Rare> m_rare;   // none until needed
};

} // namespace pelmora
