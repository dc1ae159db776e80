#include "review/Mastery.h"

#include <algorithm>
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

void FluentTally::Answer(size_t problem, uint32_t ms, bool wrong) {
    Run& run = m_runs[problem];
    if (wrong) {
        run.sinceWrong = 0;
        return;
    }
    if (run.sinceWrong < kRecentAnswers)
        ++run.sinceWrong;
    if (!WithinBar(ms, m_fluentSeconds))
        run.within = 0;
    else if (run.within < kFluentRightAnswers)
        ++run.within;
}

FluentCounts FluentTally::Counts() const {
    FluentCounts counts;
    for (size_t p = 0; p < m_runs.size(); ++p)
        if (m_runs[p].within == kFluentRightAnswers && m_runs[p].sinceWrong == kRecentAnswers) {
            ++counts.fluent;
            ++counts.perTable[p / 10]; // problem p is of table p / 10 + 1
        }
    return counts;
}

FluentCounts CountFluent(const FactMap* facts, double fluentSeconds) {
    if (!facts)
        return {};
    // Over a class of thousands no fact's answers are made.
    FluentTally tally(fluentSeconds);
    facts->ForEachKept([&](size_t p, uint32_t ms, bool wrong) { tally.Answer(p, ms, wrong); });
    return tally.Counts();
}

FluentCounts CountFluent(const Progress& progress, uint32_t pupil, int32_t operation,
                         double fluentSeconds) {
    return CountFluent(progress.Facts(pupil, operation), fluentSeconds);
}

} // namespace pelmora
