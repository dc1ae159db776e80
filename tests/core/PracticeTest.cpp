/*
 * Checks how practice judges facts known from past answers, picks the facts of a round and moves
 * from one round to the next. Small helpers turn lists of answer times into a FactMap, which the
 * Mastery tests query and the PracticeSession tests start a session from. A session is played by
 * reading Round(), answering it through Answered and passing the records to Finish, which sets up
 * the next round or ends the session. A problem number is ten times the table less one, plus the
 * multiplier less one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "practice/PracticeSession.h"
#include "results/LogName.h"
#include "results/ResultsLog.h"
#include "review/Mastery.h"
#include "review/ProgressBuilder.h"

namespace pelmora {
namespace {

constexpr int32_t k7x8 = 67; // table 7, multiplier 8
constexpr int32_t k7x9 = 68;
// Bit t stands for table t + 1, so bits 6 and 7 choose tables 7 and 8, the problems 60 to 79.
constexpr uint16_t kTables7And8 = (1u << 6) | (1u << 7);

struct Answer {
    uint32_t ms;
    bool wrong = false;
};
using Answers = std::vector<Answer>;

// A pupil's facts: each problem's answers, oldest first, its k-th answer in drill k.
FactMap MakeHistory(const std::map<int32_t, Answers>& answers) {
    // Lists may differ in length. They line up at the oldest drill, so a fact with a short list is
    // simply not asked in the later ones: with lists of 5 and 3 answers, drills 3 and 4 hold the
    // first fact alone.
    FactMap map;
    size_t drills = 0;
    for (const auto& [p, list] : answers)
        drills = std::max(drills, list.size());
    for (uint32_t d = 0; d < drills; ++d) {
        AnswerRecords r{};
        for (const auto& [p, list] : answers)
            if (d < list.size()) {
                // A stored time of 0 means the problem was not asked, so times are kept one
                // millisecond higher: 1500 ms is stored as 1501.
                r[p].m_dwTime = list[d].ms + 1;
                // Any m_nWrong other than 0 marks the answer as wrong; a right answer leaves it at
                // 0.
                if (list[d].wrong)
                    r[p].m_nWrong = 55;
            }
        // The stamp reads YYYYMMDDHHMMSS as one number, so adding 100 moves a drill one minute on:
        // drill 2 is at 09:02:00. Rising stamps keep the answers in the order of their lists.
        map.Add(d, 20261001090000 + int64_t{d} * 100, r);
    }
    return map;
}

Answers Times(std::initializer_list<uint32_t> ms) {
    Answers a;
    for (uint32_t m : ms)
        a.push_back({m});
    return a;
}

// Every fact of tables 7 and 8 answered right five times in 1.5 s: all fluent.
std::map<int32_t, Answers> FluentTables7And8() {
    std::map<int32_t, Answers> answers;
    for (int32_t p = 60; p < 80; ++p)
        answers[p] = Times({1500, 1500, 1500, 1500, 1500});
    return answers;
}

// Draws in a fixed sequence that is not always 0, so a round is really shuffled.
class FixedRandom final : public IRandom {
public:
    // The product wraps modulo 2^32, which is well defined for unsigned numbers. From the state 1
    // the first step gives 1103527590, so Below(7) returns 4. n must not be 0, as it is the
    // divisor.
    uint32_t Below(uint32_t n) override { return (m_next = m_next * 1103515245u + 12345u) % n; }

private:
    // Every new FixedRandom starts from the same state, so a test that creates its own gets the
    // same draws on each run.
    uint32_t m_next = 1;
};

// The answers a pupil gives to a round: each fact right in `ms`, those listed wrong.
AnswerRecords Answered(const std::vector<int32_t>& round, uint32_t ms,
                       const std::set<int32_t>& wrong = {}) {
    // Facts outside the round keep time 0 and so count as not asked. A wrong fact has the same
    // time as the right ones; m_nWrong alone tells them apart.
    AnswerRecords r{};
    for (int32_t p : round) {
        r[p].m_dwTime = ms + 1;
        if (wrong.count(p))
            r[p].m_nWrong = 1;
    }
    return r;
}

bool InTables(const std::vector<int32_t>& round, uint16_t tables) {
    // A mask of 0 stands for all tables, the same reading the session is expected to give it.
    // Below, p / 10 is the bit of a problem's table: 67 / 10 = 6 tests bit 6, table 7.
    tables = tables ? tables : kAllTables;
    return std::all_of(round.begin(), round.end(),
                       [&](int32_t p) { return tables & (1u << (p / 10)); });
}

// The cases pin both halves of the rule. Each of the last three right answers must be within the
// bar, not just their median, since 1000, 1000, 3001 fails at 3 s. A mistake fourth from the end
// still spoils the fact, while one sixth from the end no longer does.
TEST(Mastery, AFactIsFluentOnItsLastThreeRightAnswersAndNoRecentMistake) {
    struct Case {
        const char* what;
        Answers answers;
        bool fluent;
    };
    const Case cases[] = {
        {"never asked", {}, false},
        {"two right answers only", Times({1000, 1000}), false},
        {"three right within the bar", Times({1000, 1200, 2900}), true},
        {"the bar itself is within it", Times({3000, 3000, 3000}), true},
        {"a millisecond over the bar", Times({1000, 1000, 3001}), false},
        {"slow before, fast the last three", Times({6000, 6000, 6000, 1000, 1000, 1000}), true},
        {"fast before, one slow among the last three", Times({1000, 1000, 1000, 4000, 1000}),
         false},
        {"wrong among the recent answers",
         {{1000}, {1000}, {1000, true}, {1000}, {1000}, {1000}},
         false},
        {"wrong just before the recent answers",
         {{1000, true}, {1000}, {1000}, {1000}, {1000}, {1000}},
         true},
        {"wrong answers are skipped, not counted as right",
         {{1000}, {1000}, {1000}, {1000}, {1000}, {1000}, {900, true}},
         false},
    };
    for (const Case& c : cases) {
        // The history holds one fact, so the count over the whole map must be 1 exactly when that
        // fact is fluent. The case without answers makes a map with no drills, whose facts are all
        // unasked.
        const FactMap map = MakeHistory({{k7x8, c.answers}});
        EXPECT_EQ(IsFluent(map[k7x8], kDefaultFluentSeconds), c.fluent) << c.what;
        EXPECT_EQ(CountFluent(&map, kDefaultFluentSeconds).fluent, c.fluent ? 1u : 0u) << c.what;
    }
    // The bar is the caller's: the same answers under another bar.
    const FactMap map = MakeHistory({{k7x8, Times({4000, 4000, 4000})}});
    // The bar is in seconds and inclusive, while the history is in milliseconds: 4000 ms fails at
    // 3.0 and passes at 4.0.
    EXPECT_FALSE(IsFluent(map[k7x8], 3.0));
    EXPECT_TRUE(IsFluent(map[k7x8], 4.0));
}

TEST(Mastery, CountsFluentFactsPerPupilAndPerTable) {
    std::map<int32_t, Answers> answers = FluentTables7And8();
    answers[k7x8] = Times({5000, 5000, 5000});
    // Problem 75 is 8 x 6. Its three right answers are well within the bar, so the recent mistake
    // is the one thing that keeps it from being fluent.
    answers[75] = {{1000}, {1000, true}, {1000}, {1000}};
    answers[3] = Times({1000, 1000, 1000}); // table 1
    const FactMap map = MakeHistory(answers);
    const FluentCounts counts = CountFluent(&map, kDefaultFluentSeconds);
    // Of the 20 facts in tables 7 and 8, 7 x 8 is too slow and 8 x 6 has a mistake, which leaves
    // 18; 1 x 4 makes it 19. By table that is 1 in table 1 and 9 each in tables 7 and 8.
    EXPECT_EQ(counts.fluent, 19u);
    const std::array<uint8_t, kTableCount> perTable{1, 0, 0, 0, 0, 0, 9, 9, 0, 0};
    EXPECT_EQ(counts.perTable, perTable);

    // No map at all counts as no fluent fact, so callers can pass on the null that a pupil without
    // drills gives.
    EXPECT_EQ(CountFluent(nullptr, kDefaultFluentSeconds).fluent, 0u);
    ProgressBuilder builder;
    AnswerRecords r{};
    for (int i = 0; i < 3; ++i) {
        // The records are reused, so each of the three drills holds 7 x 8 at 1000 ms, the fewest
        // right answers that can make a fact fluent.
        r[k7x8].m_dwTime = 1001;
        builder.Add(LogName{20261001090000 + int64_t{i} * 100, 'M', "Anna"}, kMultiplication, r);
    }
    // Finish is called on an rvalue and uses the builder up; nothing may be added to it
    // afterwards.
    const Progress progress = std::move(builder).Finish();
    EXPECT_EQ(CountFluent(progress, 0, kMultiplication, 3.0).fluent, 1u);
    EXPECT_EQ(CountFluent(progress, 0, kMultiplication, 3.0).perTable[6], 1u);
    EXPECT_EQ(CountFluent(progress, 0, 0, 3.0).fluent, 0u) << "an operation never drilled";
}

// The choice of the first round from a history, over tables 7 and 8 unless a row says otherwise.
struct HistoryCase {
    const char* what;
    std::map<int32_t, Answers> answers;
    // Bit mask of the chosen tables, where 0 stands for all ten.
    uint16_t tables;
    std::vector<int32_t> chosenFirst; // the slowest chosen facts, in that order
    size_t chosen;
    size_t roundSize;
    // Counted over the whole history, not just the chosen tables: practising table 7 with a
    // history of fluent 1 x 4 still expects 1 here.
    size_t fluent;
    // True when the chosen tables have no history, so their facts come in table order and
    // unshuffled.
    bool fromTables;
};

// An empty list removes the fact, which then counts as never asked. The map is taken by value, so
// the caller's own is left as it was unless moved in.
std::map<int32_t, Answers> With(std::map<int32_t, Answers> answers, int32_t p, Answers a) {
    if (a.empty())
        answers.erase(p);
    else
        answers[p] = std::move(a);
    return answers;
}

// The median of problem p is 3600 + 20p ms, from 3600 for problem 0 to 5580 for problem 99. Even
// the fastest time, 3500 ms, is over a 3 s bar, and a higher number is slower, so the slowest
// facts come from the end.
std::map<int32_t, Answers> AllSlow() {
    std::map<int32_t, Answers> answers;
    for (int32_t p = 0; p < kProblemCount; ++p)
        answers[p] =
            Times({3600 + 20u * static_cast<uint32_t>(p), 3500 + 20u * static_cast<uint32_t>(p),
                   3700 + 20u * static_cast<uint32_t>(p)});
    return answers;
}

// All 20 facts are within 3 s, but 7 x 8 at 2.5 s and 7 x 9 at 2.0 s are slower than the rest at
// 1.5 s, which fixes the first two chosen.
std::map<int32_t, Answers> AllFluentOneSlowest() {
    std::map<int32_t, Answers> answers = FluentTables7And8();
    answers[k7x8] = Times({2500, 2500, 2500});
    answers[k7x9] = Times({2000, 2000, 2000});
    return answers;
}

// GoogleTest finds this overload by the argument's namespace and prints the case's text in a
// failure instead of the bytes of the struct.
void PrintTo(const HistoryCase& c, std::ostream* out) {
    *out << c.what;
}

class FirstRound : public testing::TestWithParam<HistoryCase> {};

TEST_P(FirstRound, ChoosesTheFactsThatNeedIt) {
    const HistoryCase& c = GetParam();
    const FactMap map = MakeHistory(c.answers);
    FixedRandom random;
    // A case without answers passes a null map, the form in which a pupil without a history
    // arrives. The empty braces take the default rules.
    const PracticeSession session(c.answers.empty() ? nullptr : &map, c.tables, {}, random);

    const std::vector<int32_t>& chosen = session.Chosen();
    EXPECT_EQ(chosen.size(), c.chosen);
    // Must stop the test when it fails: the range built next would otherwise run past the end of
    // the chosen facts.
    ASSERT_GE(chosen.size(), c.chosenFirst.size());
    EXPECT_EQ(std::vector<int32_t>(chosen.begin(), chosen.begin() + c.chosenFirst.size()),
              c.chosenFirst);
    EXPECT_EQ(session.FromTables(), c.fromTables);
    EXPECT_EQ(CountFluent(c.answers.empty() ? nullptr : &map, 3.0).fluent, c.fluent);

    const std::vector<int32_t>& round = session.Round();
    EXPECT_EQ(session.RoundNumber(), 1u);
    EXPECT_EQ(round.size(), c.roundSize);
    // A set drops duplicates, so equal sizes mean that no fact is asked twice.
    EXPECT_EQ(std::set<int32_t>(round.begin(), round.end()).size(), round.size())
        << "each fact at most once";
    EXPECT_TRUE(InTables(round, c.tables));
    for (int32_t p : c.chosenFirst)
        EXPECT_NE(std::find(round.begin(), round.end(), p), round.end())
            << p << " is among the first round's facts";
    // About two known facts for each one being learned.
    const size_t learning =
        static_cast<size_t>(std::count_if(round.begin(), round.end(), [&](int32_t p) {
            return std::find(chosen.begin(), chosen.end(), p) != chosen.end();
        }));
    // With one fact being learned at most two known ones may join it, which gives the rounds of 3
    // below; two being learned allow a round of 6. A round of nothing but chosen facts passes with
    // 0 known.
    EXPECT_LE(round.size() - learning, 2 * learning);
    // Shuffling could leave a round of three or fewer in sorted order by chance, so the random
    // order is checked on larger rounds alone.
    if (c.fromTables) {
        EXPECT_TRUE(std::is_sorted(round.begin(), round.end())) << "in order of the tables";
    } else if (round.size() > 3) {
        EXPECT_FALSE(std::is_sorted(round.begin(), round.end())) << "in random order";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Histories, FirstRound,
    testing::Values(
        HistoryCase{
            "wrong once among the latest",
            With(FluentTables7And8(), k7x8, {{1500}, {1500}, {1500}, {1500}, {1500, true}, {1500}}),
            kTables7And8,
            {k7x8},
            1,
            3,
            19,
            false},
        HistoryCase{"slow but right",
                    With(FluentTables7And8(), k7x8, Times({4500, 4200, 4800, 4500})),
                    kTables7And8,
                    {k7x8},
                    1,
                    3,
                    19,
                    false},
        // Fluent now, but its median is still over the bar: practised after one that is slow
        // still.
        HistoryCase{
            "getting faster",
            With(With(FluentTables7And8(), k7x8, Times({6000, 6000, 6000, 6000, 2000, 2000, 2000})),
                 k7x9, Times({4000, 4000, 4000})),
            kTables7And8,
            {k7x9, k7x8},
            2,
            6,
            19,
            false},
        HistoryCase{"one fact never asked",
                    With(FluentTables7And8(), k7x8, {}),
                    kTables7And8,
                    {k7x8},
                    1,
                    3,
                    19,
                    false},
        HistoryCase{
            "no history: the tables in order", {}, kTables7And8, {60, 61, 62}, 20, 15, 0, true},
        HistoryCase{"another table's history only: the chosen tables in order",
                    {{3, Times({1000, 1000, 1000})}},
                    1u << 6,
                    {60, 61},
                    10,
                    10,
                    1,
                    true},
        // Nothing needs it: the slowest known facts still make a round, never an empty one.
        HistoryCase{
            "all fluent", AllFluentOneSlowest(), kTables7And8, {k7x8, k7x9}, 15, 15, 20, false},
        HistoryCase{"100 slow facts", AllSlow(), kAllTables, {99, 98, 97}, 100, 15, 0, false},
        HistoryCase{"no table chosen stands for all", AllSlow(), 0, {99}, 100, 15, 0, false}),
    [](const testing::TestParamInfo<HistoryCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in the name of a parameterised
        // test, so every other character becomes an underscore. The texts must still differ after
        // that, as duplicate names are rejected.
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
        return name;
    });

TEST(PracticeSession, AMissedFactComesBackInTheNextRound) {
    std::map<int32_t, Answers> answers = FluentTables7And8();
    answers[k7x8] = Times({5000, 5000, 5000});
    answers[k7x9] = Times({4000, 4000, 4000});
    const FactMap map = MakeHistory(answers);
    FixedRandom random;
    PracticeSession session(&map, kTables7And8, {}, random);
    // 7 x 8 at 5 s comes before 7 x 9 at 4 s. The search for a known fact below relies on the
    // round holding at least one besides these two.
    ASSERT_EQ(session.Chosen(), (std::vector<int32_t>{k7x8, k7x9}));

    // 7 x 8 missed, 7 x 9 right in time, and one known fact missed: both missed come back.
    std::vector<int32_t> round = session.Round();
    const int32_t known =
        *std::find_if(round.begin(), round.end(), [](int32_t p) { return p != k7x8 && p != k7x9; });
    session.Finish(Answered(round, 1000, {k7x8, known}));
    ASSERT_FALSE(session.Ended());
    EXPECT_EQ(session.RoundNumber(), 2u);
    round = session.Round();
    EXPECT_NE(std::find(round.begin(), round.end(), k7x8), round.end());
    EXPECT_NE(std::find(round.begin(), round.end(), known), round.end());
    EXPECT_EQ(std::find(round.begin(), round.end(), k7x9), round.end()) << "it is done";
    // The known fact that was missed joins the two chosen at the start. Only 7 x 9 is within the
    // bar so far; known facts answered right do not add to that count.
    EXPECT_EQ(session.Chosen().size(), 3u);
    EXPECT_EQ(session.NowWithinBar(), 1u);

    // Right but slow is not yet done; unasked facts of the records (time 0) change nothing.
    session.Finish(Answered(round, 3500));
    ASSERT_FALSE(session.Ended());
    EXPECT_EQ(session.NowWithinBar(), 1u);
    // At 2900 ms the two facts left over are within 3 s, so all three are done. The session ends
    // with an empty round, and the round number stays at the last one played.
    session.Finish(Answered(session.Round(), 2900));
    EXPECT_TRUE(session.Ended());
    EXPECT_TRUE(session.Round().empty());
    EXPECT_EQ(session.NowWithinBar(), 3u);
    EXPECT_EQ(session.RoundNumber(), 3u);
}

// A round missed whole: every fact of it, being learned or known, is one the next round asks
// again, as long as the round has room for them.
TEST(PracticeSession, EveryFactMissedInARoundComesBackInTheNext) {
    std::map<int32_t, Answers> answers;
    for (int32_t p = 0; p < kProblemCount; ++p)
        answers[p] = Times({1500, 1500, 1500, 1500, 1500});
    // Five facts to learn allow ten known ones beside them, just enough to fill the round of 15.
    // The round of 4 has less room than there are facts to learn.
    for (int32_t p : {k7x8, k7x9, 75, 86, 97})
        answers[p] = Times({5000, 5000, 5000});
    const FactMap map = MakeHistory(answers);
    for (const size_t size : {size_t{4}, size_t{15}}) {
        FixedRandom random;
        PracticeSession session(&map, kAllTables, {3.0, size, 5}, random);
        const std::vector<int32_t> first = session.Round();
        ASSERT_EQ(first.size(), size);
        // Everything in the round is answered wrong, including the known facts. In the round of 15
        // the missed facts take all the room of the next one, so the usual share of known facts
        // must give way.
        session.Finish(Answered(first, 1000, std::set<int32_t>(first.begin(), first.end())));
        ASSERT_FALSE(session.Ended());
        const std::vector<int32_t>& next = session.Round();
        for (int32_t p : first)
            EXPECT_NE(std::find(next.begin(), next.end(), p), next.end())
                << "round size " << size << ": problem " << p << " missed, not asked again";
    }
}

TEST(PracticeSession, EndsAfterTheLastRoundAllowedAndWorksThroughEveryChosenFact) {
    const std::map<int32_t, Answers> answers = AllSlow();
    const FactMap map = MakeHistory(answers);
    struct Case {
        const char* what;
        PracticeRules rules;
        uint32_t answerMs;
        size_t rounds;
        size_t within;
    };
    // The rules are the bar in seconds, the round size and the most rounds. With 15 facts in each
    // of 5 rounds, 75 are done before the limit; with 10 in each, the 100 facts run out after 10
    // rounds, long before the limit of 20.
    const Case cases[] = {
        {"too slow every time: the round limit ends it", {3.0, 15, 5}, 3100, 5, 0},
        {"right in time: five rounds take 75 of the 100", {3.0, 15, 5}, 1000, 5, 75},
        {"rounds of ten, enough of them for all", {3.0, 10, 20}, 1000, 10, 100},
        {"a round of one", {3.0, 1, 3}, 1000, 3, 3},
        {"a round size and limit of 0 ask one fact once", {3.0, 0, 0}, 1000, 1, 1},
        // Under 4 s the first 16 facts are known: each round of 50 holds 34 being learned.
        {"a higher bar", {4.0, 50, 2}, 3100, 2, 68},
    };
    for (const Case& c : cases) {
        FixedRandom random;
        PracticeSession session(&map, kAllTables, c.rules, random);
        std::set<int32_t> asked;
        size_t rounds = 0;
        while (!session.Ended()) {
            const std::vector<int32_t> round = session.Round();
            ASSERT_FALSE(round.empty()) << c.what;
            // A round size of 0 is treated as 1, hence the lower bound on the limit.
            ASSERT_LE(round.size(), std::max<size_t>(1, c.rules.roundSize)) << c.what;
            asked.insert(round.begin(), round.end());
            session.Finish(Answered(round, c.answerMs));
            // Stops the loop should a session fail to end, so that the test fails instead of
            // hanging.
            ASSERT_LE(++rounds, 100u) << c.what;
        }
        EXPECT_EQ(rounds, c.rounds) << c.what;
        EXPECT_EQ(session.NowWithinBar(), c.within) << c.what;
        session.Finish(AnswerRecords{}); // after its end: nothing changes
        EXPECT_TRUE(session.Ended()) << c.what;
    }
}

TEST(PracticeSession, StartsFromTheNamedPupilsHistoryOrFromTheTables) {
    ProgressBuilder builder;
    AnswerRecords r{};
    for (int i = 0; i < 3; ++i) {
        for (int32_t p = 60; p < 70; ++p)
            r[p].m_dwTime = p == k7x8 ? 6001 : 1001;
        builder.Add(LogName{20261001090000 + int64_t{i} * 100, 'M', "Anna"}, kMultiplication, r);
    }
    const Progress progress = std::move(builder).Finish();
    FixedRandom random;
    // Anna's history for table 7 has nine facts at 1 s and 7 x 8 at 6 s, so 7 x 8 alone is chosen
    // and the session does not fall back on the tables.
    const PracticeSession anna =
        StartPractice(progress, "Anna", kMultiplication, 1u << 6, {}, random);
    EXPECT_EQ(anna.Chosen(), std::vector<int32_t>{k7x8});
    EXPECT_FALSE(anna.FromTables());
    for (const auto& [name, operation] :
         {std::pair<const char*, int32_t>{"Ben", kMultiplication}, {"Anna", 0}}) {
        // Ben has no drills and Anna has none of operation 0. Both must give the ten facts of
        // table 7 in order rather than borrow Anna's multiplication history.
        const PracticeSession none = StartPractice(progress, name, operation, 1u << 6, {}, random);
        EXPECT_TRUE(none.FromTables()) << name << operation;
        EXPECT_EQ(none.Round().size(), 10u) << name << operation;
    }
}

} // namespace
} // namespace pelmora
