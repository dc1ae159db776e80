#include "review/Mastery.h"

#include <cmath>
#include <vector>

namespace pelmora {

namespace {

bool WithinBar(uint32_t ms, double fluentSeconds) {
    return ms <= fluentSeconds * 1000;
}

} // namespace

FactStanding StandingOf(const FactStats& fact, double fluentSeconds) {
    FactStanding s;
    s.asked = !fact.latest.empty();
    const size_t n = fact.latest.size();
    for (size_t i = n > kRecentAnswers ? n - kRecentAnswers : 0; i < n; ++i)
        s.wrongRecently |= fact.latest[i].wrong != 0;
    std::vector<uint32_t> lastRight;
    for (size_t i = n; i-- > 0 && lastRight.size() < kFluentRightAnswers;)
        if (!fact.latest[i].wrong)
            lastRight.push_back(fact.latest[i].ms);
    s.fluent = lastRight.size() == kFluentRightAnswers && !s.wrongRecently;
    for (uint32_t ms : lastRight)
        s.fluent = s.fluent && WithinBar(ms, fluentSeconds);
    s.pace = MedianOf(lastRight) / 1000;
    s.median = fact.Median();
    return s;
}

bool IsFluent(const FactStats& fact, double fluentSeconds) {
    return StandingOf(fact, fluentSeconds).fluent;
}

FluentCounts CountFluent(const FactMap* facts, double fluentSeconds) {
    FluentCounts counts;
    if (!facts)
        return counts;
    const auto all = facts->All();
    for (size_t p = 0; p < all.size(); ++p)
        if (IsFluent(all[p], fluentSeconds)) {
            ++counts.fluent;
            ++counts.perTable[p / 10]; // problem p is of table p / 10 + 1
        }
    return counts;
}

FluentCounts CountFluent(const Progress& progress, uint32_t pupil, int32_t operation,
                         double fluentSeconds) {
    return CountFluent(progress.Facts(pupil, operation), fluentSeconds);
}

} // namespace pelmora
