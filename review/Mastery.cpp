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

FluentCounts CountFluent(const FactMap* facts, double fluentSeconds) {
    FluentCounts counts;
    if (!facts)
        return counts;
    // One pass over the answers kept, oldest first, with two counters per fact in place of its
    // answers: over a class of thousands no fact's answers are made.
    struct Run {
        // Answers since the last wrong one, and the latest right answers all within the bar,
        // each counted up to what the rule asks for.
        size_t sinceWrong = kRecentAnswers;
        size_t within = 0;
    };
    std::array<Run, kProblemCount> runs{};
    facts->ForEachKept([&](size_t p, uint32_t ms, bool wrong) {
        Run& run = runs[p];
        if (wrong) {
            run.sinceWrong = 0;
            return;
        }
        run.sinceWrong = std::min(run.sinceWrong + 1, kRecentAnswers);
        run.within =
            WithinBar(ms, fluentSeconds) ? std::min(run.within + 1, kFluentRightAnswers) : 0;
    });
    for (size_t p = 0; p < runs.size(); ++p)
        if (runs[p].within == kFluentRightAnswers && runs[p].sinceWrong == kRecentAnswers) {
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
