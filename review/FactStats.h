#pragma once
// What is known of one fact (a pupil's problem under an operation): counters over all its
// answers, and its latest kKeptAnswers answers, which its median and trend are taken over, so
// that a fact's memory stays bounded over any number of logs.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "results/AnswerInfo.h"

namespace pelmora {

// One answer to a fact, in the fact's history.
struct FactAnswer {
    uint32_t ms = 0;        // the answer time, without the stored extra millisecond
    uint32_t drill : 31 {}; // index into Progress::drills
    uint32_t wrong : 1 {};
};

struct FactStats {
    static constexpr size_t kKeptAnswers = 100;

    uint32_t asked = 0;
    uint32_t wrong = 0;
    uint32_t bestMs = 0;            // the fastest correct answer; 0 while there is none
    int64_t lastStamp = 0;          // when it was last asked
    std::vector<FactAnswer> latest; // the latest kKeptAnswers answers, oldest first
    uint32_t oldest = 0;            // while the builder runs: where the ring of latest starts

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
