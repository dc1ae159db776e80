#include "review/FactMap.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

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

void FactMap::Free::operator()(Drill* d) const {
    std::free(d); // NOLINT(cppcoreguidelines-no-malloc): a block that shrinks in place
}

FactMap::DrillPtr FactMap::MakeDrill(const Drill& header) {
    void* raw = std::malloc(header.Bytes()); // NOLINT(cppcoreguidelines-no-malloc)
    if (!raw)
        throw std::bad_alloc();
    return DrillPtr(new (raw) Drill(header));
}

FactMap::FactMap(const FactMap& other)
    : m_rare(other.m_rare ? std::make_unique<Rare>(*other.m_rare) : nullptr) {
    m_drills.reserve(other.m_drills.size());
    for (const DrillPtr& d : other.m_drills) {
        DrillPtr copy = MakeDrill(*d);
        std::memcpy(copy.get() + 1, d.get() + 1, d->Bytes() - sizeof(Drill));
        m_drills.push_back(std::move(copy));
    }
}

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

size_t FactMap::HeldTimes() const {
    size_t room = 0;
    for (const DrillPtr& d : m_drills)
        room += d->room;
    return room;
}

uint32_t FactMap::TimeOf(const Drill& d, size_t problem) {
    return d.Time(CountBefore(d.kept, problem));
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
    for (const DrillPtr& d : m_drills)
        if (Has(d->kept, problem))
            fact.latest.push_back(
                FactAnswer{TimeOf(*d, problem), d->index, Has(d->wrong, problem)});
    Count(fact, problem);
    return fact;
}

std::array<FactStats, kProblemCount> FactMap::All() const {
    std::array<FactStats, kProblemCount> facts;
    for (const DrillPtr& d : m_drills) {
        size_t time = 0;
        ForEach(d->kept, [&](size_t p) {
            facts[p].latest.push_back(FactAnswer{d->Time(time++), d->index, Has(d->wrong, p)});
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
    ForEachKept([&](size_t p, uint32_t ms, bool wrong) {
        Totals& t = totals[p];
        CountAnswer(t.asked, t.wrong, t.bestMs, ms, wrong);
    });
}

size_t FactMap::Position(int64_t stamp) const {
    // After every drill of the same date or before: those of one date keep the order added.
    if (m_drills.empty() || m_drills.back()->stamp <= stamp)
        return m_drills.size();
    return static_cast<size_t>(
        std::upper_bound(m_drills.begin(), m_drills.end(), stamp,
                         [](int64_t s, const DrillPtr& d) { return s < d->stamp; }) -
        m_drills.begin());
}

size_t FactMap::OldestKept(size_t problem) {
    uint32_t& from = m_rare->totals[problem].from;
    while (!Has(m_drills[from]->kept, problem))
        ++from;
    return from;
}

bool FactMap::Full(size_t problem) const {
    return m_rare && !m_rare->keptCount.empty() && m_rare->keptCount[problem] == kKept;
}

void FactMap::CountKept() {
    std::vector<uint8_t>& keptCount = Rarely().keptCount;
    keptCount.assign(kProblemCount, 0);
    for (const DrillPtr& d : m_drills)
        ForEach(d->kept, [&](size_t p) { ++keptCount[p]; });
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
    // The first answer a fact lets go is the first its kept ones no longer tell all about.
    if (full && !HasTotals())
        MakeTotals();
    LetGoList letGo;
    const Mask kept = Keep(answered, wrong, records, Position(stamp), letGo);
    bool emptied = false;
    for (auto& [place, gone] : letGo)
        emptied |= LetGo(m_drills[place], gone);
    if (emptied) {
        // The drills that keep nothing go; the facts' bounds start again from the first.
        std::erase_if(m_drills, [](const DrillPtr& d) { return IsEmpty(d->kept); });
        for (Totals& t : m_rare->totals)
            t.from = 0;
    }
    if (!IsEmpty(kept))
        Hold(Drill{.stamp = stamp,
                   .index = drill,
                   .kept = kept,
                   .wrong = {wrong[0] & kept[0], wrong[1] & kept[1]}},
             records);
}

FactMap::Mask FactMap::Keep(const Mask& answered, const Mask& wrong, const AnswerRecords& records,
                            size_t at, LetGoList& letGo) {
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
        // Mostly one drill, the oldest, lets go of all it keeps: its block is passed over once.
        auto entry = std::find_if(letGo.rbegin(), letGo.rend(),
                                  [&](const auto& e) { return e.first == oldest; });
        if (entry == letGo.rend())
            Set(letGo.emplace_back(oldest, Mask{}).second, p);
        else
            Set(entry->second, p);
        Set(kept, p);
    });
    return kept;
}

namespace {

// The times of the facts kept but not gone moved up in place, in their order; how many stay.
template <typename T> size_t Compact(T* times, const Mask& kept, const Mask& gone) {
    size_t from = 0, to = 0;
    ForEach(kept, [&](size_t p) {
        if (!Has(gone, p))
            times[to++] = times[from];
        ++from;
    });
    return to;
}

} // namespace

bool FactMap::LetGo(DrillPtr& d, const Mask& gone) {
    const size_t left =
        d->wide ? Compact(d->Wide(), d->kept, gone) : Compact(d->Narrow(), d->kept, gone);
    for (size_t w = 0; w < gone.size(); ++w) {
        d->kept[w] &= ~gone[w];
        d->wrong[w] &= ~gone[w];
    }
    if (left == 0)
        return true;
    if (left * 2 > d->room)
        return false;
    const uint16_t room = d->room;
    d->room = static_cast<uint16_t>(left);
    // Smaller in place: realloc keeps the block where it is, or leaves it whole if it cannot.
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc)
    if (void* smaller = std::realloc(d.get(), d->Bytes())) {
        static_cast<void>(d.release());
        d.reset(static_cast<Drill*>(smaller));
    } else {
        d->room = room;
    }
    return false;
}

void FactMap::Hold(const Drill& header, const AnswerRecords& records) {
    Drill made = header;
    uint32_t longest = 0;
    ForEach(made.kept, [&](size_t p) { longest = std::max(longest, records[p].m_dwTime - 1); });
    made.wide = longest > UINT16_MAX;
    made.room = static_cast<uint16_t>(BitCount(made.kept[0]) + BitCount(made.kept[1]));
    DrillPtr d = MakeDrill(made);
    size_t time = 0;
    ForEach(made.kept, [&](size_t p) {
        const uint32_t ms = records[p].m_dwTime - 1;
        if (made.wide)
            d->Wide()[time++] = ms;
        else
            d->Narrow()[time++] = static_cast<uint16_t>(ms);
    });
    // A fact's Totals::from stays a bound: a fact kept by this drill is either not full
    // (from is 0) or full with its oldest before this drill.
    m_drills.insert(m_drills.begin() + static_cast<std::ptrdiff_t>(Position(made.stamp)),
                    std::move(d));
}

void FactMap::RenumberDrills(const std::vector<uint32_t>& to) {
    for (DrillPtr& d : m_drills)
        d->index = to[d->index];
}

} // namespace pelmora
