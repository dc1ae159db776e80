#pragma once
// A practice session: short rounds built from a pupil's history under one operation. The facts
// that need it (a wrong answer among the recent ones, a median over the fluency bar, or not yet
// fluent) are chosen, slowest first, and each round mixes a few of them with about two facts the
// pupil already knows, in random order, as incremental rehearsal does. A fact missed in a round
// comes back in the next. The session ends when every chosen fact has been answered right within
// the bar once more, or after the last round allowed.
//
// A round is a list of problem indexes, each at most once, in the order to ask them: the drill
// logic can ask them in place of a drill's problems, and its answer records come back to Finish.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "drill/DrillLogic.h"
#include "results/AnswerInfo.h"
#include "results/Operations.h"
#include "review/FactMap.h"
#include "review/FactStats.h"
#include "review/Mastery.h"
#include "review/Progress.h"

namespace pelmora {

struct PracticeRules {
    double fluentSeconds = kDefaultFluentSeconds;
    size_t roundSize = 15; // problems at most in a round; at least 1 is asked
    size_t maxRounds = 5;  // the session ends after this many rounds, at least 1
};

class PracticeSession {
public:
    // From the pupil's facts under the operation (null: no history) over the tables of the mask;
    // a mask that selects no table stands for all of them, since a round is never empty.
    PracticeSession(const FactMap* history, uint16_t tables, const PracticeRules& rules,
                    IRandom& random);

    // The round to ask now; empty only once the session has ended.
    const std::vector<int32_t>& Round() const { return m_round; }
    size_t RoundNumber() const { return m_rounds; } // 1 for the first round
    // Takes the round's answers (records as a drill keeps them; an unasked fact has time 0) and
    // chooses the next round, or ends the session.
    void Finish(const AnswerRecords& answers);
    bool Ended() const { return m_round.empty(); }

    // The facts the session works on, slowest first, and how many of them have been answered
    // right within the bar in it: "7 of 9 facts now within 3 seconds".
    const std::vector<int32_t>& Chosen() const { return m_chosen; }
    size_t NowWithinBar() const;
    // Whether the history held nothing for these tables: the facts are then asked in the
    // order of the tables.
    bool FromTables() const { return m_fromTables; }

private:
    void ChooseRound();
    std::vector<int32_t> TakeKnown(size_t count);

    PracticeRules m_rules;
    IRandom& m_random;
    bool m_fromTables = false;
    std::vector<int32_t> m_chosen;  // slowest first
    std::vector<int32_t> m_pending; // chosen, not yet right within the bar; missed ones first
    std::vector<int32_t> m_known;   // facts of the tables that need no practice
    std::vector<int32_t> m_round;
    std::array<bool, kProblemCount> m_within{}; // answered right within the bar in the session
    size_t m_rounds = 0;
    size_t m_missedLast = 0; // facts missed in the last round, first in m_pending
};

// A session for the pupil of that name (as the log names spell it) under the operation; a name
// or operation with no history practises the tables' facts in their order.
PracticeSession StartPractice(const Progress& progress, const std::string& name, int32_t operation,
                              uint16_t tables, const PracticeRules& rules, IRandom& random);

} // namespace pelmora
