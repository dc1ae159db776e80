#pragma once
// Mastery: whether a fact is fluent, and how many are, per pupil and per table. A fact is fluent
// when its last three right answers were within the fluency bar and none of its recent answers
// (the last kRecentAnswers) was wrong.
#include <array>
#include <cstddef>
#include <cstdint>

#include "results/Operations.h"
#include "review/FactMap.h"
#include "review/FactStats.h"
#include "review/Progress.h"

namespace pelmora {

// The fluency bar's default, in seconds.
inline constexpr double kDefaultFluentSeconds = 3.0;
// How many of a fact's last right answers must be within the bar, and how far back a wrong
// answer still counts against it: a slip is forgiven once a few answers have followed it, so a fact
// missed once in September is not held back for the hundred answers a fact keeps.
inline constexpr size_t kFluentRightAnswers = 3;
inline constexpr size_t kRecentAnswers = 5;

// What practice needs to know of a fact, from its kept answers.
struct FactStanding {
    bool asked = false;         // any answer kept
    bool wrongRecently = false; // a wrong answer among the last kRecentAnswers
    bool fluent = false;
    double median = 0; // seconds over the right answers kept; NaN without one
    double pace = 0;   // seconds, median of the last kFluentRightAnswers right answers;
                       // NaN without one
};

FactStanding StandingOf(const FactStats& fact, double fluentSeconds);

bool IsFluent(const FactStats& fact, double fluentSeconds);

struct FluentCounts {
    size_t fluent = 0;
    std::array<uint8_t, kTableCount> perTable{}; // index n-1: table n's fluent facts, 0 to 10
};

// Counts fluent facts over a pass through a map's kept answers (FactMap::ForEachKept, oldest
// first), with two counters per fact in place of its answers: for a caller that walks the
// answers for figures of its own as well.
class FluentTally {
public:
    explicit FluentTally(double fluentSeconds) : m_fluentSeconds(fluentSeconds) {}
    void Answer(size_t problem, uint32_t ms, bool wrong);
    FluentCounts Counts() const;

private:
    // Answers since the last wrong one, and the latest right answers all within the bar, each
    // counted up to what the rule asks for.
    struct Run {
        uint8_t sinceWrong = static_cast<uint8_t>(kRecentAnswers);
        uint8_t within = 0;
    };
    double m_fluentSeconds;
    std::array<Run, kProblemCount> m_runs{};
};

// The fluent facts of one pupil under one operation; none for a null map.
FluentCounts CountFluent(const FactMap* facts, double fluentSeconds);
// The same by pupil index; a pupil or operation never drilled has none.
FluentCounts CountFluent(const Progress& progress, uint32_t pupil, int32_t operation,
                         double fluentSeconds);

} // namespace pelmora
