#include "drill/DrillLogic.h"

#include <algorithm>
#include <cstdint>

#include "drill/AnswerParse.h"
#include "drill/Problems.h"
#include "platform/MessageFormat.h"
#include "platform/Unicode.h"
#include "platform/Utf8.h"
#include "res/Strings.h"
#include "results/ResultsLog.h"

namespace pelmora {

bool IsAcceptableName(const std::string& name) {
    if (name.empty() || name.find_first_of("\"/\\<>|*?.:") != std::string::npos)
        return false;
    // The log's file name, "YYYYMMDD HHMMSS L name", must fit a file name of the system.
    if (kResultsLogNameStart + name.size() > kMaxFileNameBytes)
        return false;
    for (size_t i = 0; i < name.size();) {
        const Utf8Char c = DecodeUtf8(name, i);
        if (c.length == 0 || IsHiddenOrControl(c.codePoint))
            return false;
        i += c.length;
    }
    return true;
}

DrillLogic::DrillLogic(AppState& app, IDrillView& view, IClock& clock, IRandom& random,
                       bool hasOperatorArea)
    : m_strStatusFormat(LoadString(IDS_STATUS_FORMAT)), m_app(app), m_view(view), m_clock(clock),
      m_random(random), m_hasOperatorArea(hasOperatorArea) {}

DrillLogic::State DrillLogic::CurrentState() const {
    if (m_correcting)
        return State::Correcting;
    if (m_nRemaining < 0)
        return State::Finished;
    return m_nRemaining == m_wTotal ? State::NameEntry : State::Answering;
}

void DrillLogic::OnCancel() {
    // A drill whose last answer is in is ranked first: a restart never loses it.
    RankSavedDrill();
    if (m_nRemaining > 0 && !m_view.AskYesNo(LoadString(IDS_RESTART)))
        return;
    if (m_correcting) {
        m_correcting = false;
        m_view.HideCorrection();
    }
    m_view.FocusAnswer(false);
    m_nRemaining = 0;
    for (const int32_t p : ProblemsOfMask(m_app.m_wSelected))
        m_anPending[static_cast<size_t>(m_nRemaining++)] = p;
    m_wTotal = static_cast<uint16_t>(m_nRemaining);
    for (CAnswerInfo& record : m_aAnswers) {
        record.m_dwTime = 0;
        record.m_nWrong = CAnswerInfo::kNoWrongAnswer;
    }
    m_nWrongCount = 0;
    m_view.SetStatusText(LoadString(IDS_NAME_PROMPT));
    m_view.SetProblemText({});
    if (m_hasOperatorArea)
        m_view.SetOperatorText({});
    m_view.SetAnswerText({});
    m_view.SetAnswerFont(AnswerFont::Name);
}

void DrillLogic::OnOK() {
    switch (CurrentState()) {
    case State::NameEntry:
        AcceptName();
        break;
    case State::Answering:
        TakeAnswer();
        break;
    case State::Correcting:
        EndCorrection();
        break;
    case State::Finished:
        break;
    }
}

void DrillLogic::OnSelectTable(int32_t table) {
    if (table < 1 || table > 10)
        return;
    RankSavedDrill();
    m_app.m_wSelected = static_cast<uint16_t>(m_app.m_wSelected ^ (1u << (table - 1)));
    m_nRemaining = 0;
    OnCancel();
}

void DrillLogic::OnChooseTables(uint16_t mask) {
    if (mask == m_app.m_wSelected || !MayLeaveDrill())
        return;
    m_app.m_wSelected = mask;
    m_nRemaining = 0;
    OnCancel();
}

void DrillLogic::OnSelectOperation(int32_t operation, IOperationSwitch* operationSwitch) {
    if (operation == m_app.m_nOperation || operation < 0 || operation >= kOperationCount ||
        !MayLeaveDrill())
        return;
    if (operationSwitch)
        operationSwitch->SwitchOperation(operation);
    else
        m_app.m_nOperation = operation;
    m_nRemaining = 0;
    OnCancel();
}

void DrillLogic::OnLayoutChanged(bool hasOperatorArea) {
    m_hasOperatorArea = hasOperatorArea;
    // At the name entry the areas are empty; otherwise they show the current (or, once the
    // drill is finished, the last) problem.
    if (CurrentState() == State::NameEntry)
        return;
    const ProblemDescription d = DescribeProblem(m_nCurrent, m_app.m_nOperation);
    if (m_hasOperatorArea) {
        m_view.SetProblemText(NumberText(d.first));
        m_view.SetOperatorText(d.operatorText);
    } else {
        m_view.SetProblemText(WideProblemText(d));
    }
}

// A drill is under way from the accepted name to its last answer: leaving it asks first. A
// drill whose last answer is in is ranked before anything else happens.
bool DrillLogic::MayLeaveDrill() {
    RankSavedDrill();
    const State state = CurrentState();
    if (state != State::Answering && state != State::Correcting)
        return true;
    return m_view.AskYesNo(LoadString(IDS_RESTART));
}

void DrillLogic::AcceptName() {
    if (m_nRemaining == 0) {
        m_view.Tell(LoadString(IDS_SELECT_TABLES));
        return;
    }
    m_strName = m_view.AnswerText();
    if (!IsAcceptableName(m_strName)) {
        m_view.Tell(LoadString(IDS_BAD_NAME));
        return;
    }
    m_dwStartTime = m_clock.TickCount();
    m_pausedMs = 0;
    m_view.SetAnswerFont(AnswerFont::Problem);
    DrawNextProblem();
}

void DrillLogic::TakeAnswer() {
    const ParsedAnswer parsed = ParseAnswer(m_view.AnswerText());
    switch (parsed.kind) {
    case ParsedAnswer::Kind::Empty:
        return;
    case ParsedAnswer::Kind::NotInteger:
        m_view.Tell(LoadString(IDS_NOT_INTEGER));
        m_view.FocusAnswer(true);
        return;
    case ParsedAnswer::Kind::OutOfRange:
        m_view.Tell(FormatMessage(LoadString(IDS_OUT_OF_RANGE),
                                  {NumberText(kMinAnswer), NumberText(kMaxAnswer)}));
        m_view.FocusAnswer(true);
        return;
    case ParsedAnswer::Kind::Value:
        break;
    }
    m_nAnswer = parsed.value;
    CAnswerInfo& record = m_aAnswers[static_cast<size_t>(m_nCurrent)];
    const uint32_t now = m_clock.TickCount();
    record.m_dwTime = now + 1 - m_dwShownTime;
    const bool wrong = m_nAnswer != m_nExpected;
    if (wrong) {
        ++m_nWrongCount;
        record.m_nWrong = m_nAnswer;
    }
    if (wrong && m_app.m_showCorrection) {
        // The pause runs from the answer's own instant, so nothing of showing the correction
        // counts in the score. After the last answer the log is written at once, whatever
        // happens during the correction; the ranking waits for its end.
        m_correcting = true;
        m_correctionStart = now;
        if (m_nRemaining == 0)
            SaveDrill();
        m_view.SetStatusText(StatusText(m_nRemaining, now - m_dwStartTime - m_pausedMs));
        m_view.ShowCorrection(FactText(DescribeProblem(m_nCurrent, m_app.m_nOperation)));
        return;
    }
    if (m_nRemaining == 0)
        Finish();
    else
        DrawNextProblem();
}

void DrillLogic::EndCorrection() {
    if (!m_correcting)
        return;
    m_correcting = false;
    m_pausedMs += m_clock.TickCount() - m_correctionStart;
    m_view.HideCorrection();
    if (m_drillSaved)
        RankDrill();
    else
        DrawNextProblem();
}

void DrillLogic::RankSavedDrill() {
    if (m_drillSaved)
        EndCorrection();
}

void DrillLogic::DrawNextProblem() {
    const auto idx = static_cast<size_t>(m_random.Below(static_cast<uint32_t>(m_nRemaining)));
    const int32_t p = m_anPending[idx];
    m_nCurrent = p;
    m_aAnswers[static_cast<size_t>(p)].m_nOrder = m_nRemaining;
    --m_nRemaining;
    m_anPending[idx] = m_anPending[static_cast<size_t>(m_nRemaining)];
    const ProblemDescription d = DescribeProblem(p, m_app.m_nOperation);
    m_nExpected = d.expected;
    if (m_hasOperatorArea) {
        m_view.SetProblemText(NumberText(d.first));
        m_view.SetOperatorText(d.operatorText);
    } else {
        m_view.SetProblemText(WideProblemText(d));
    }
    m_view.SetStatusText(StatusText(m_nRemaining, Elapsed()));
    m_view.SetAnswerText({});
    m_view.FocusAnswer(false);
    m_view.ShowNow();
    m_dwShownTime = m_clock.TickCount();
}

void DrillLogic::Finish() {
    SaveDrill();
    RankDrill();
}

void DrillLogic::SaveDrill() {
    m_elapsed = Elapsed();
    int32_t wrong = 0;
    for (const CAnswerInfo& record : m_aAnswers)
        if (record.m_nWrong != CAnswerInfo::kNoWrongAnswer)
            ++wrong;
    m_view.SaveResults(m_strName, m_aAnswers);
    // In 64 bits, then clamped: a drill left open for weeks must not wrap round to a score that
    // ranks first.
    const int64_t total = int64_t{m_elapsed} + int64_t{wrong} * kWrongPenaltyMs;
    m_score = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
    m_drillSaved = true;
}

void DrillLogic::RankDrill() {
    m_drillSaved = false;
    m_view.RunHallOfFame(m_strName, m_score);
    m_view.SetStatusText(StatusText(0, m_elapsed) + LoadString(IDS_PLAY_AGAIN));
    m_nRemaining = -1;
}

// Milliseconds since the accepted name, less the time corrections were on screen.
uint32_t DrillLogic::Elapsed() {
    return m_clock.TickCount() - m_dwStartTime - m_pausedMs;
}

std::string DrillLogic::StatusText(int32_t remaining, uint32_t elapsedMs) const {
    return FormatMessage(m_strStatusFormat,
                         {remaining, m_nWrongCount, static_cast<int32_t>(elapsedMs / 1000)});
}

} // namespace pelmora
