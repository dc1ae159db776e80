#include "review/FactMap.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>

namespace pelmora {

namespace {

constexpr size_t kKept = FactStats::kKeptAnswers;

using Mask = std::array<uint64_t, 2>;

bool Has(const Mask& m, size_t p) {
    return (m[p / 64] >> (p % 64)) & 1u;
}

void Set(Mask& m, size_t p) {
    m[p / 64] |= uint64_t{1} << (p % 64);
}

void Clear(Mask& m, size_t p) {
    m[p / 64] &= ~(uint64_t{1} << (p % 64));
}

bool IsEmpty(const Mask& m) {
    return (m[0] | m[1]) == 0;
}

// Set bits, counted in registers: std::popcount is a call into libgcc on baseline x86-64,
// which has no popcnt instruction, and a map counts bits for every time it reads.
constexpr int BitCount(uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((x * 0x0101010101010101u) >> 56);
}
static_assert(BitCount(0) == 0 && BitCount(~uint64_t{0}) == 64 &&
              BitCount(0x8000000000000001u) == 2 && BitCount(0xF0F0) == 8);

// How many of the mask's problems come before p.
size_t CountBefore(const Mask& m, size_t p) {
    const uint64_t below = (uint64_t{1} << (p % 64)) - 1;
    return static_cast<size_t>((p >= 64 ? BitCount(m[0]) : 0) + BitCount(m[p / 64] & below));
}

// Calls f(p) for each problem of the mask, in ascending order.
template <typename F> void ForEach(const Mask& m, F f) {
    for (size_t w = 0; w < m.size(); ++w)
        for (uint64_t bits = m[w]; bits; bits &= bits - 1)
            f(w * 64 + static_cast<size_t>(std::countr_zero(bits)));
}

// The fastest correct answer: a time of 0 ms stands for none, as everywhere else, so that the
// best does not depend on the order the logs came in.
void CountAnswer(uint32_t& asked, uint32_t& wrongCount, uint32_t& bestMs, uint32_t ms, bool wrong) {
    ++asked;
    wrongCount += wrong;
    if (!wrong && ms != 0 && (bestMs == 0 || ms < bestMs))
        bestMs = ms;
}

} // namespace

FactMap::FactMap(const FactMap& other)
    : m_drills(other.m_drills), m_times(other.m_times),
      m_rare(other.m_rare ? std::make_unique<Rare>(*other.m_rare) : nullptr) {}

FactMap& FactMap::operator=(const FactMap& other) {
    if (this != &other)
        *this = FactMap(other);
    return *this;
}

FactMap::Rare& FactMap::Rarely() {
    if (!m_rare)
        m_rare = std::make_unique<Rare>();
    return *m_rare;
}

uint32_t FactMap::TimeOf(const Drill& d, size_t problem) const {
    return Time(d, d.first + CountBefore(d.held, problem));
}

template <typename F> void FactMap::KeptTimes(const Drill& d, F f) const {
    size_t time = d.first;
    ForEach(d.held, [&](size_t p) {
        if (Has(d.kept, p))
            f(p, Time(d, time));
        ++time;
    });
}

void FactMap::Count(FactStats& fact, size_t problem) const {
    if (HasTotals()) {
        const Totals& t = m_rare->totals[problem];
        fact.asked = t.asked;
        fact.wrong = t.wrong;
        fact.bestMs = t.bestMs;
    } else {
        for (const FactAnswer& a : fact.latest)
            CountAnswer(fact.asked, fact.wrong, fact.bestMs, a.ms, a.wrong);
    }
}

FactStats FactMap::operator[](size_t problem) const {
    FactStats fact;
    if (problem >= kProblemCount)
        return fact;
    for (const Drill& d : m_drills)
        if (Has(d.kept, problem))
            fact.latest.push_back(FactAnswer{TimeOf(d, problem), d.index, Has(d.wrong, problem)});
    Count(fact, problem);
    return fact;
}

std::array<FactStats, kProblemCount> FactMap::All() const {
    std::array<FactStats, kProblemCount> facts;
    for (const Drill& d : m_drills) {
        size_t time = d.first;
        ForEach(d.held, [&](size_t p) {
            if (Has(d.kept, p))
                facts[p].latest.push_back(FactAnswer{Time(d, time), d.index, Has(d.wrong, p)});
            ++time;
        });
    }
    for (size_t p = 0; p < facts.size(); ++p)
        Count(facts[p], p);
    return facts;
}

std::array<FactMap::Counts, kProblemCount> FactMap::AllCounts() const {
    std::array<Counts, kProblemCount> counts;
    if (HasTotals()) {
        const std::vector<Totals>& totals = m_rare->totals;
        for (size_t p = 0; p < counts.size(); ++p)
            counts[p] = {totals[p].asked, totals[p].wrong, totals[p].bestMs};
        return counts;
    }
    ForEachKept([&](size_t p, uint32_t ms, bool wrong) {
        Counts& c = counts[p];
        CountAnswer(c.asked, c.wrong, c.bestMs, ms, wrong);
    });
    return counts;
}

void FactMap::MakeTotals() {
    std::vector<Totals>& totals = Rarely().totals;
    totals.assign(kProblemCount, Totals{});
    for (const Drill& d : m_drills)
        KeptTimes(d, [&](size_t p, uint32_t ms) {
            Totals& t = totals[p];
            CountAnswer(t.asked, t.wrong, t.bestMs, ms, Has(d.wrong, p));
        });
}

size_t FactMap::Position(int64_t stamp) const {
    // After every drill of the same date or before: those of one date keep the order added.
    if (m_drills.empty() || m_drills.back().stamp <= stamp)
        return m_drills.size();
    return static_cast<size_t>(
        std::upper_bound(m_drills.begin(), m_drills.end(), stamp,
                         [](int64_t s, const Drill& d) { return s < d.stamp; }) -
        m_drills.begin());
}

size_t FactMap::OldestKept(size_t problem) {
    uint32_t& from = m_rare->totals[problem].from;
    while (!Has(m_drills[from].kept, problem))
        ++from;
    return from;
}

bool FactMap::Full(size_t problem) const {
    return m_rare && !m_rare->keptCount.empty() && m_rare->keptCount[problem] == kKept;
}

void FactMap::CountKept() {
    std::vector<uint8_t>& keptCount = Rarely().keptCount;
    keptCount.assign(kProblemCount, 0);
    for (const Drill& d : m_drills)
        ForEach(d.kept, [&](size_t p) { ++keptCount[p]; });
}

void FactMap::Add(uint32_t drill, int64_t stamp, const AnswerRecords& records) {
    if ((!m_rare || m_rare->keptCount.empty()) && m_drills.size() >= kKept)
        CountKept();
    Mask answered{}, wrong{};
    bool full = false;
    for (size_t p = 0; p < records.size(); ++p) {
        if (records[p].m_dwTime == 0)
            continue;
        Set(answered, p);
        if (records[p].m_nWrong != CAnswerInfo::kNoWrongAnswer)
            Set(wrong, p);
        full |= Full(p);
    }
    if (IsEmpty(answered))
        return;
    const size_t at = Position(stamp);
    // The first answer a fact lets go is the first its kept ones no longer tell all about.
    if (full && !HasTotals())
        MakeTotals();
    const Mask kept = Keep(answered, wrong, records, at);
    if (!IsEmpty(kept))
        Hold(Drill{.stamp = stamp,
                   .index = drill,
                   .held = kept,
                   .kept = kept,
                   .wrong = {wrong[0] & kept[0], wrong[1] & kept[1]}},
             records);
}

FactMap::Mask FactMap::Keep(const Mask& answered, const Mask& wrong, const AnswerRecords& records,
                            size_t at) {
    Mask kept{};
    ForEach(answered, [&](size_t p) {
        if (HasTotals()) {
            Totals& t = m_rare->totals[p];
            CountAnswer(t.asked, t.wrong, t.bestMs, records[p].m_dwTime - 1, Has(wrong, p));
        }
        if (!Full(p)) {
            if (m_rare && !m_rare->keptCount.empty())
                ++m_rare->keptCount[p];
            Set(kept, p);
            return;
        }
        const size_t oldest = OldestKept(p);
        if (oldest >= at)
            return; // older than every answer kept
        Clear(m_drills[oldest].kept, p);
        ++m_rare->let; // a full fact: its counts are rare
        Set(kept, p);
    });
    return kept;
}

void FactMap::Hold(Drill d, const AnswerRecords& records) {
    const auto count = static_cast<size_t>(BitCount(d.kept[0]) + BitCount(d.kept[1]));
    uint32_t longest = 0;
    ForEach(d.kept, [&](size_t p) { longest = std::max(longest, records[p].m_dwTime - 1); });
    const bool wide = longest > UINT16_MAX;
    MakeRoom(count, wide); // which may let drills that kept nothing go
    std::vector<uint32_t>* const wideTimes = wide ? &Rarely().wideTimes : nullptr;
    d.first = static_cast<uint32_t>(wide ? wideTimes->size() : m_times.size());
    d.wide = wide;
    ForEach(d.kept, [&](size_t p) {
        const uint32_t ms = records[p].m_dwTime - 1;
        if (wide)
            wideTimes->push_back(ms);
        else
            m_times.push_back(static_cast<uint16_t>(ms));
    });
    // A fact's Totals::from stays a bound: a fact kept by this drill is either not full
    // (from is 0) or full with its oldest before this drill.
    m_drills.insert(m_drills.begin() + static_cast<std::ptrdiff_t>(Position(d.stamp)), d);
}

void FactMap::MakeRoom(size_t count, bool wide) {
    std::vector<uint32_t>* const wideTimes = wide ? &Rarely().wideTimes : nullptr;
    const size_t size = wide ? wideTimes->size() : m_times.size();
    if ((wide ? wideTimes->capacity() : m_times.capacity()) >= size + count)
        return;
    // Where there is no room, times no fact keeps make way first; more room is a quarter again,
    // not double: most maps hold a few drills, and a map that lets go of answers as fast as it
    // takes them stays at its kept answers and a quarter.
    if (m_rare && m_rare->let > 0) {
        Squeeze(count, wide);
        return;
    }
    const size_t room = std::max(size + count, size * 5 / 4);
    if (wide)
        wideTimes->reserve(room);
    else
        m_times.reserve(room);
}

void FactMap::Squeeze(size_t room, bool wide) {
    size_t keptNarrow = 0, keptWide = 0;
    for (const Drill& d : m_drills)
        (d.wide ? keptWide : keptNarrow) +=
            static_cast<size_t>(BitCount(d.kept[0]) + BitCount(d.kept[1]));
    std::vector<uint16_t> times;
    std::vector<uint32_t> wideTimes;
    times.reserve(keptNarrow + std::max(wide ? 0 : room, keptNarrow / 4));
    if (wide || keptWide > 0)
        wideTimes.reserve(keptWide + std::max(wide ? room : 0, keptWide / 4));
    size_t held = 0;
    for (const Drill& d : m_drills) {
        if (IsEmpty(d.kept))
            continue;
        Drill moved = d;
        moved.first = static_cast<uint32_t>(d.wide ? wideTimes.size() : times.size());
        KeptTimes(d, [&](size_t, uint32_t ms) {
            if (d.wide)
                wideTimes.push_back(ms);
            else
                times.push_back(static_cast<uint16_t>(ms));
        });
        moved.held = d.kept;
        moved.wrong = {d.wrong[0] & d.kept[0], d.wrong[1] & d.kept[1]};
        m_drills[held++] = moved;
    }
    m_drills.resize(held);
    m_times = std::move(times);
    Rare& rare = Rarely();
    rare.wideTimes = std::move(wideTimes);
    rare.let = 0;
    for (Totals& t : rare.totals)
        t.from = 0;
}

void FactMap::RenumberDrills(const std::vector<uint32_t>& to) {
    for (Drill& d : m_drills)
        d.index = to[d.index];
}

} // namespace pelmora
