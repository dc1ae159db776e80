#include "review/FactStats.h"

#include <array>

namespace pelmora {

namespace {

// The times of the correct answers among the latest, in ms, oldest first, in a block on the
// stack while they are as few as a fact keeps: a grid of 20,000 pupils takes millions of
// medians, and a block from the heap for each was most of their time.
class CorrectTimes {
public:
    explicit CorrectTimes(const FactStats& fact) {
        if (fact.latest.size() > m_inline.size()) {
            m_heap.reserve(fact.latest.size());
            for (const FactAnswer& a : fact.latest)
                if (!a.wrong)
                    m_heap.push_back(a.ms);
            m_first = m_heap.data();
            m_count = m_heap.size();
            return;
        }
        for (const FactAnswer& a : fact.latest)
            if (!a.wrong)
                m_inline[m_count++] = a.ms;
    }
    CorrectTimes(const CorrectTimes&) = delete;
    CorrectTimes& operator=(const CorrectTimes&) = delete;
    uint32_t* begin() { return m_first; }
    uint32_t* end() { return m_first + m_count; }

private:
    std::array<uint32_t, FactStats::kKeptAnswers> m_inline;
    std::vector<uint32_t> m_heap;
    uint32_t* m_first = m_inline.data();
    size_t m_count = 0;
};

double Seconds(double ms) {
    return ms / 1000.0;
}

} // namespace

double MedianSecondsOver(uint32_t* first, uint32_t* last) {
    return Seconds(MedianOf(first, last));
}

FactStats::Trend TrendOver(uint32_t* first, uint32_t* last) {
    if (last - first < 4)
        return {std::nan(""), std::nan("")};
    // The last three and the ones before them, each reordered in its own place.
    return {Seconds(MedianOf(last - 3, last)), Seconds(MedianOf(first, last - 3))};
}

double FactStats::Median() const {
    CorrectTimes ms(*this);
    return MedianSecondsOver(ms.begin(), ms.end());
}

FactStats::Trend FactStats::GetTrend() const {
    CorrectTimes ms(*this);
    return TrendOver(ms.begin(), ms.end());
}

int FactStats::TrendDirection() const {
    const Trend t = GetTrend();
    return TrendOf(t.recent, t.earlier);
}

} // namespace pelmora
