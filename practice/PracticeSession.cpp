/*
 * Runs a practice session as a series of rounds. The constructor sorts the facts of the chosen
 * tables into those to learn and those known, and picks the first round; each call of Finish reads
 * the answers to the current round, updates the lists and picks the next. A fact is in m_chosen or
 * in m_known, not in both, and m_pending holds the chosen facts that have not yet been answered
 * right within the bar. The session has no further round once m_pending is empty or the round
 * limit is reached.
 */
#include "practice/PracticeSession.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "results/Problems.h"

namespace pelmora {

namespace {

// Slowest first: a recent wrong answer weighs more than any time, as the score's penalty does;
// then the pace of the last right answers, none at all being the slowest.
bool Slower(const FactStanding& a, const FactStanding& b) {
    if (a.wrongRecently != b.wrongRecently)
        return a.wrongRecently;
    // NaN compares false with everything, which would break the ordering the sort relies on;
    // infinity puts such facts first and makes two of them equal.
    const double inf = std::numeric_limits<double>::infinity();
    const double pa = std::isnan(a.pace) ? inf : a.pace;
    const double pb = std::isnan(b.pace) ? inf : b.pace;
    return pa > pb;
}

// Swaps each place, from the last down, with a random one at or before it; Below(i) has to give 0
// to i - 1.
void Shuffle(std::vector<int32_t>& v, IRandom& random) {
    for (size_t i = v.size(); i > 1; --i)
        std::swap(v[i - 1], v[random.Below(static_cast<uint32_t>(i))]);
}

bool Contains(const std::vector<int32_t>& v, int32_t p) {
    return std::find(v.begin(), v.end(), p) != v.end();
}

} // namespace

PracticeSession::PracticeSession(const FactMap* history, uint16_t tables,
                                 const PracticeRules& rules, IRandom& random)
    : m_rules(rules), m_random(random) {
    // At least one fact and one round, so that a zero in the rules still gives a session.
    m_rules.roundSize = std::max<size_t>(1, m_rules.roundSize);
    m_rules.maxRounds = std::max<size_t>(1, m_rules.maxRounds);
    // Bits outside kAllTables are dropped; if no table is left, all are practised.
    const uint16_t mask = (tables & kAllTables) ? tables & kAllTables : kAllTables;
    const std::vector<int32_t> problems = ProblemsOfMask(mask);

    std::array<FactStats, kProblemCount> facts{};
    if (history)
        facts = history->All();
    std::array<FactStanding, kProblemCount> standing{};
    std::vector<int32_t> learning, neverAsked;
    for (int32_t p : problems) {
        standing[p] = StandingOf(facts[p], m_rules.fluentSeconds);
        const FactStanding& s = standing[p];
        if (!s.asked)
            neverAsked.push_back(p);
        else if (!s.fluent || s.median > m_rules.fluentSeconds)
            learning.push_back(p);
        else
            m_known.push_back(p);
    }
    auto slowestFirst = [&](std::vector<int32_t>& v) {
        std::stable_sort(v.begin(), v.end(),
                         [&](int32_t a, int32_t b) { return Slower(standing[a], standing[b]); });
    };
    // With nothing asked before, rounds are put in problem order instead of being shuffled.
    m_fromTables = neverAsked.size() == problems.size();
    slowestFirst(learning);
    // Facts already tried come before those never asked, and rounds are filled from the front.
    m_chosen = std::move(learning);
    m_chosen.insert(m_chosen.end(), neverAsked.begin(), neverAsked.end());
    if (m_chosen.empty()) {
        // Every fact is fluent: the slowest of them still make a round.
        slowestFirst(m_known);
        const size_t n = std::min(m_rules.roundSize, m_known.size());
        m_chosen.assign(m_known.begin(), m_known.begin() + static_cast<std::ptrdiff_t>(n));
        // Taken out of m_known, or a round could hold the same fact twice.
        m_known.erase(m_known.begin(), m_known.begin() + static_cast<std::ptrdiff_t>(n));
    }
    m_pending = m_chosen;
    ChooseRound();
}

// Shuffles only the first count places of a copy, so m_known keeps its order. count must not
// exceed the number of known facts.
std::vector<int32_t> PracticeSession::TakeKnown(size_t count) {
    std::vector<int32_t> pool = m_known;
    for (size_t i = 0; i < count; ++i)
        std::swap(pool[i], pool[i + m_random.Below(static_cast<uint32_t>(pool.size() - i))]);
    pool.resize(count);
    return pool;
}

void PracticeSession::ChooseRound() {
    m_round.clear();
    if (m_pending.empty() || m_rounds == m_rules.maxRounds)
        return;
    const size_t size = m_rules.roundSize;
    // About one fact being learned for two known ones; more of them where too few are known.
    const size_t third = (size + 2) / 3;
    // Every fact missed in the last round comes back in this one, as far as the round has room.
    const size_t wanted = std::max(
        {third, size > m_known.size() ? size - m_known.size() : 0, std::min(size, m_missedLast)});
    // At least 1, since the size and m_pending are not zero here. A single pending fact brings at
    // most two known ones, so a round can be shorter than its size.
    const size_t learning = std::min(m_pending.size(), wanted);
    m_round.assign(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(learning));
    const std::vector<int32_t> known =
        TakeKnown(std::min({m_known.size(), 2 * learning, size - learning}));
    m_round.insert(m_round.end(), known.begin(), known.end());
    if (m_fromTables)
        std::sort(m_round.begin(), m_round.end());
    else
        Shuffle(m_round, m_random);
    ++m_rounds;
}

void PracticeSession::Finish(const AnswerRecords& answers) {
    if (Ended())
        return;
    const auto barMs = m_rules.fluentSeconds * 1000;
    std::vector<int32_t> missed, rest;
    for (int32_t p : m_round) {
        const CAnswerInfo& a = answers[p];
        if (a.m_nWrong != CAnswerInfo::kNoWrongAnswer && !Contains(m_chosen, p)) {
            // A known fact missed is one to learn again.
            m_known.erase(std::find(m_known.begin(), m_known.end(), p));
            m_chosen.push_back(p);
            m_pending.push_back(p);
        }
    }
    // Runs after the loop above, so that known facts just missed are sorted here too. A fact
    // answered right in time goes into neither list and is not asked again.
    for (int32_t p : m_pending) {
        const CAnswerInfo& a = answers[p];
        const bool asked = Contains(m_round, p);
        if (asked && a.m_nWrong != CAnswerInfo::kNoWrongAnswer)
            missed.push_back(p);
        else if (asked && a.m_dwTime != 0 && a.m_dwTime - 1 <= barMs)
            m_within[p] = true;
        else
            rest.push_back(p);
    }
    m_missedLast = missed.size();
    // Missed facts go to the front, where ChooseRound takes them first, making room for
    // m_missedLast of them.
    missed.insert(missed.end(), rest.begin(), rest.end());
    m_pending = std::move(missed);
    ChooseRound();
}

size_t PracticeSession::NowWithinBar() const {
    return static_cast<size_t>(
        std::count_if(m_chosen.begin(), m_chosen.end(), [&](int32_t p) { return m_within[p]; }));
}

PracticeSession StartPractice(const Progress& progress, const std::string& name, int32_t operation,
                              uint16_t tables, const PracticeRules& rules, IRandom& random) {
    // A name without a record gives a null history, which the constructor accepts.
    const std::optional<uint32_t> pupil = progress.Pupil(name);
    return PracticeSession(pupil ? progress.Facts(*pupil, operation) : nullptr, tables, rules,
                           random);
}

} // namespace pelmora
