#include "drill/DrillLogic.h"

#include <algorithm>
#include <cstdint>

#include "drill/AnswerParse.h"
#include "platform/MessageFormat.h"
#include "platform/Unicode.h"
#include "platform/Utf8.h"
#include "res/Strings.h"
#include "results/Problems.h"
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
    m_inRound = false;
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
    OnOK(KeyPress{m_clock.Microseconds(), std::nullopt});
}

void DrillLogic::OnOK(const KeyPress& enter) {
    switch (CurrentState()) {
    case State::NameEntry:
        AcceptName(PressedUs(enter));
        break;
    case State::Answering:
        TakeAnswer(PressedUs(enter));
        break;
    case State::Correcting:
        EndCorrection(PressedUs(enter));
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

bool DrillLogic::StartRound(const std::string& name, const std::vector<int32_t>& problems) {
    const auto isProblem = [](int32_t p) { return p >= 0 && p < kProblemCount; };
    if (std::none_of(problems.begin(), problems.end(), isProblem) || !MayLeaveDrill())
        return false;
    if (m_correcting) {
        m_correcting = false;
        m_view.HideCorrection();
    }
    // Pending from the last to the first, so that drawing from the end asks them in order.
    m_nRemaining = 0;
    for (auto p = problems.rbegin(); p != problems.rend() && m_nRemaining < kProblemCount; ++p)
        if (isProblem(*p))
            m_anPending[static_cast<size_t>(m_nRemaining++)] = *p;
    m_wTotal = static_cast<uint16_t>(m_nRemaining);
    for (CAnswerInfo& record : m_aAnswers) {
        record.m_dwTime = 0;
        record.m_nWrong = CAnswerInfo::kNoWrongAnswer;
    }
    m_nWrongCount = 0;
    m_inRound = true;
    m_strName = name;
    const int64_t nowUs = m_clock.Microseconds();
    m_startUs = nowUs;
    m_dwStartTime = static_cast<uint32_t>(nowUs / 1000);
    m_pausedUs = 0;
    m_view.SetAnswerFont(AnswerFont::Problem);
    DrawNextProblem(nowUs);
    return true;
}

int64_t DrillLogic::PressedUs(const KeyPress& enter) const {
    if (enter.stampMs)
        if (const auto pressed = StampToMicroseconds(*enter.stampMs, enter.handledUs))
            return *pressed;
    return enter.handledUs;
}

void DrillLogic::AcceptName(int64_t pressedUs) {
    if (m_nRemaining == 0) {
        m_view.Tell(LoadString(IDS_SELECT_TABLES));
        return;
    }
    m_strName = m_view.AnswerText();
    if (!IsAcceptableName(m_strName)) {
        m_view.Tell(LoadString(IDS_BAD_NAME));
        return;
    }
    m_startUs = pressedUs;
    m_dwStartTime = static_cast<uint32_t>(pressedUs / 1000);
    m_pausedUs = 0;
    m_view.SetAnswerFont(AnswerFont::Problem);
    DrawNextProblem(pressedUs);
}

void DrillLogic::TakeAnswer(int64_t pressedUs) {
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
    // Stored as milliseconds plus one, modulo 2^32 as the tick count's differences were. An Enter
    // that went down before the problem showed (typed ahead) took no time over it.
    record.m_dwTime = static_cast<uint32_t>(RoundedMilliseconds(pressedUs - m_shownUs) + 1);
    const bool wrong = m_nAnswer != m_nExpected;
    if (wrong) {
        ++m_nWrongCount;
        record.m_nWrong = m_nAnswer;
    }
    if (wrong && (m_app.m_showCorrection || m_inRound)) {
        // The pause runs from the answer's own instant, so nothing of showing the correction
        // counts in the score. After the last answer the log is written at once, whatever
        // happens during the correction; the ranking waits for its end.
        m_correcting = true;
        m_correctionStartUs = pressedUs;
        if (m_nRemaining == 0)
            SaveDrill(pressedUs);
        m_view.SetStatusText(StatusText(m_nRemaining, Elapsed(pressedUs)));
        m_view.ShowCorrection(FactText(DescribeProblem(m_nCurrent, m_app.m_nOperation)));
        return;
    }
    if (m_nRemaining == 0)
        Finish(pressedUs);
    else
        DrawNextProblem(pressedUs);
}

void DrillLogic::EndCorrection() {
    EndCorrection(m_clock.Microseconds());
}

void DrillLogic::EndCorrection(int64_t endUs) {
    if (!m_correcting)
        return;
    m_correcting = false;
    m_pausedUs += std::max<int64_t>(0, endUs - m_correctionStartUs);
    m_view.HideCorrection();
    if (m_drillSaved)
        RankDrill();
    else
        DrawNextProblem(endUs);
}

void DrillLogic::RankSavedDrill() {
    if (m_drillSaved)
        EndCorrection();
}

void DrillLogic::DrawNextProblem(int64_t pressedUs) {
    // A round's problems come in the order chosen for it; a drill's at random.
    const auto idx = m_inRound
                         ? static_cast<size_t>(m_nRemaining - 1)
                         : static_cast<size_t>(m_random.Below(static_cast<uint32_t>(m_nRemaining)));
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
    m_view.SetStatusText(StatusText(m_nRemaining, Elapsed(pressedUs)));
    m_view.SetAnswerText({});
    m_view.FocusAnswer(false);
    m_askedUs = pressedUs;
    const std::optional<int64_t> shown = m_view.ShowNow();
    m_shownUs = shown ? *shown : m_clock.Microseconds();
    m_dwShownTime = static_cast<uint32_t>(m_shownUs / 1000);
}

void DrillLogic::ProblemPresented(int64_t presentedUs) {
    if (CurrentState() != State::Answering || presentedUs < m_askedUs ||
        presentedUs > m_clock.Microseconds())
        return;
    m_shownUs = presentedUs;
    m_dwShownTime = static_cast<uint32_t>(m_shownUs / 1000);
}

void DrillLogic::Finish(int64_t pressedUs) {
    SaveDrill(pressedUs);
    RankDrill();
}

void DrillLogic::SaveDrill(int64_t pressedUs) {
    m_elapsed = Elapsed(pressedUs);
    int32_t wrong = 0;
    for (const CAnswerInfo& record : m_aAnswers)
        if (record.m_nWrong != CAnswerInfo::kNoWrongAnswer)
            ++wrong;
    if (m_inRound)
        m_view.SavePracticeRound(m_strName, m_aAnswers);
    else
        m_view.SaveResults(m_strName, m_aAnswers);
    // In 64 bits, then clamped: a drill left open for weeks must not wrap round to a score that
    // ranks first.
    const int64_t total = m_elapsed + int64_t{wrong} * kWrongPenaltyMs;
    m_score = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
    m_drillSaved = true;
}

void DrillLogic::RankDrill() {
    m_drillSaved = false;
    if (m_inRound) {
        m_inRound = false;
        m_nRemaining = -1;
        m_view.SetStatusText(StatusText(0, m_elapsed));
        m_view.RoundEnded(m_aAnswers);
        return;
    }
    m_view.RunHallOfFame(m_strName, m_score);
    m_view.SetStatusText(StatusText(0, m_elapsed) + LoadString(IDS_PLAY_AGAIN));
    m_nRemaining = -1;
}

// Milliseconds from the name's Enter to untilUs, less the time corrections were on screen; in 64
// bits, so a drill left open past 49.7 days does not wrap round to a short one.
int64_t DrillLogic::Elapsed(int64_t untilUs) const {
    return RoundedMilliseconds(untilUs - m_startUs - m_pausedUs);
}

std::string DrillLogic::StatusText(int32_t remaining, int64_t elapsedMs) const {
    return FormatMessage(m_strStatusFormat,
                         {remaining, m_nWrongCount,
                          static_cast<int32_t>(std::min<int64_t>(elapsedMs / 1000, INT32_MAX))});
}

} // namespace pelmora
