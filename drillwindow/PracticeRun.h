#pragma once
// A practice session in the drill window: the pupil it is for, its rounds, and what the status
// line says between them and at its end ("7 of 9 facts now within 3 seconds").
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "practice/PracticeSession.h"

namespace pelmora {

class PracticeRun {
public:
    PracticeRun(std::string name, PracticeSession session, double fluentSeconds)
        : m_name(std::move(name)), m_session(std::move(session)), m_fluentSeconds(fluentSeconds) {}

    const std::string& Name() const { return m_name; }
    const std::vector<int32_t>& Round() const { return m_session.Round(); }
    bool Ended() const { return m_session.Ended(); }
    // Takes the round's answers and says what follows: the next round on Enter, or the end.
    QString Finish(const AnswerRecords& answers);

private:
    std::string m_name;
    PracticeSession m_session;
    double m_fluentSeconds;
};

// "7 of 9 facts now within 3 seconds", the numbers as the language writes them.
QString WithinBarText(size_t within, size_t facts, double seconds);

} // namespace pelmora
