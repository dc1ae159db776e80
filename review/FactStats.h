#pragma once
// What is known of one fact (a pupil's problem under an operation): counters over all its
// answers, and its latest kKeptAnswers answers, which its median and trend are taken over, so
// that a fact's memory stays bounded over any number of logs. When it was last asked is its
// newest answer's drill (Progress::LastStamp). A pupil's facts under an operation are a FactMap
// (review/FactMap.h).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "review/FactAnswers.h"

namespace pelmora {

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
    // TrendOf the last three against the ones before.
    int TrendDirection() const;
};

static_assert(FactStats::kKeptAnswers <= 255, "FactAnswers counts in a byte");

// A fact's figures over the times of its correct answers among the latest, in ms, oldest first,
// given in place (and reordered there): for a reader that gathers them without a FactStats.
double MedianSecondsOver(uint32_t* first, uint32_t* last);
FactStats::Trend TrendOver(uint32_t* first, uint32_t* last);

// The median of some values: the middle one, or the mean of the two in the middle; NaN when
// there are none. Reorders them.
template <typename T> double MedianOf(T* first, T* last) {
    if (first == last)
        return std::nan("");
    const auto mid = (last - first) / 2;
    std::nth_element(first, first + mid, last);
    const double upper = first[mid];
    if ((last - first) % 2)
        return upper;
    const double lower = *std::max_element(first, first + mid);
    return (lower + upper) / 2;
}
template <typename T> double MedianOf(std::vector<T>& values) {
    return MedianOf(values.data(), values.data() + values.size());
}

// A trend, for a fact and for a pupil's drills alike: -1 when recent is more than a tenth
// faster than earlier, 1 when more than a tenth slower, 0 otherwise or when either is NaN.
inline int TrendOf(double recent, double earlier) {
    if (recent < earlier * 0.9)
        return -1;
    if (recent > earlier * 1.1)
        return 1;
    return 0;
}

} // namespace pelmora
