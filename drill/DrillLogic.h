#pragma once
// The drill as a state machine, told without a window. Its state is read from m_nRemaining:
// name entry (m_nRemaining == m_wTotal), answering (a problem on screen), finished (-1), and
// from one flag of its own: correcting, while the right answer to a wrong one is shown (only
// when AppState::m_showCorrection is on). Every outside effect leaves through IDrillView, and
// time and chance come in through IClock and IRandom, so each state runs in a unit test.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "results/AnswerInfo.h"
#include "results/AppState.h"

namespace pelmora {

enum class AnswerFont { Name, Problem };

class IDrillView {
public:
    virtual ~IDrillView() = default;
    virtual void SetProblemText(const std::string& text) = 0;
    virtual void SetOperatorText(const std::string& text) = 0; // card layout only
    virtual void SetAnswerText(const std::string& text) = 0;
    virtual std::string AnswerText() const = 0;
    virtual void SetStatusText(const std::string& text) = 0; // may hold "\r\n" and "\n"
    virtual void FocusAnswer(bool selectAll) = 0;
    virtual void SetAnswerFont(AnswerFont font) = 0;
    virtual bool AskYesNo(const std::string& text) = 0; // true for Yes
    virtual void Tell(const std::string& text) = 0;
    // Puts the new problem and status on screen now, and returns once the display has them: the
    // problem's time starts then, or at the instant returned (on the drill's clock) where the
    // view knows better when the display took them.
    virtual std::optional<int64_t> ShowNow() = 0;
    virtual void SaveResults(const std::string& name, const AnswerRecords& answers) = 0;
    virtual void RunHallOfFame(const std::string& name, int32_t score) = 0;
    // A practice round's log, in place of SaveResults: kept apart from the drills' logs.
    virtual void SavePracticeRound(const std::string& name, const AnswerRecords& answers) = 0;
    // A practice round's end, in place of the hall of fame, once its last answer (and any
    // correction after it) is done. The next round waits for another StartRound, which must not
    // come from within this call.
    virtual void RoundEnded(const AnswerRecords& answers) = 0;
    // The right answer after a wrong one ("7 x 8 = 56"), shown over the problem and the answer
    // box until HideCorrection. The view ends it with EndCorrection after kCorrectionShownMs.
    virtual void ShowCorrection(const std::string& fact) = 0;
    virtual void HideCorrection() = 0;
};

// How long a correction stays at most, unless Enter ends it first.
inline constexpr uint32_t kCorrectionShownMs = 3000;

class IRandom {
public:
    virtual ~IRandom() = default;
    virtual uint32_t Below(uint32_t n) = 0; // uniform in [0, n), n >= 1
};

class ClockSeededRandom final : public IRandom {
public:
    explicit ClockSeededRandom(uint64_t seed) : m_engine(seed) {}
    uint32_t Below(uint32_t n) override {
        return std::uniform_int_distribution<uint32_t>(0, n - 1)(m_engine);
    }

private:
    std::mt19937_64 m_engine;
};

// When the Enter that answers went down: the instant it was handled, on the drill's clock
// (IClock::Microseconds), and the key event's stamp where the platform gives one on that clock's
// milliseconds (an X server's, on the steady clock). Without a usable stamp the handling's instant
// stands for the press.
struct KeyPress {
    int64_t handledUs = 0;
    std::optional<uint32_t> stampMs;
};

class DrillLogic {
public:
    DrillLogic(AppState& app, IDrillView& view, IClock& clock, IRandom& random,
               bool hasOperatorArea);

    void OnCancel();                   // Restart: the button, Esc, and the first opening
    void OnOK();                       // Next: the button or Enter, pressed now
    void OnOK(const KeyPress& enter);  // the same, for the Enter given
    void OnSelectTable(int32_t table); // 1..10: flips its bit and restarts without a question

    // Another table mask at once (all tables, none, a single one): restarts at the name entry,
    // after the restart question while a drill is under way; an unchanged mask does nothing.
    void OnChooseTables(uint16_t mask);
    // Another operation: the restart question while a drill is under way, then the switch
    // (stores and loads the selections; without one only the operation changes) and a restart.
    void OnSelectOperation(int32_t operation, IOperationSwitch* operationSwitch);
    // The other layout's window: the problem on screen is shown again in it, nothing else
    // changes (the clock of the problem runs on).
    void OnLayoutChanged(bool hasOperatorArea);
    // Ends the correction on screen: the next problem appears and its clock starts, or after
    // the last answer the drill is ranked. Enter does the same.
    void EndCorrection();
    // The display's word on when the problem asked last reached the screen (on the drill's
    // clock: a compositor's presentation time, known a frame or so after ShowNow returned): its
    // time starts there instead. Ignored unless that problem still waits for its answer and the
    // instant lies between the Enter that asked for it and now.
    void ProblemPresented(int64_t presentedUs);
    // A practice round: the problems given (each at most once), asked in that order, for the
    // name given, each timed as a drill's, with the right answer shown after every mistake
    // whatever the setting. It starts at once, as a drill does once its name is accepted, unless
    // a drill or round is under way and the restart question is declined (false then). Its log
    // goes to IDrillView::SavePracticeRound and its end to RoundEnded: a round is never ranked.
    bool StartRound(const std::string& name, const std::vector<int32_t>& problems);
    // A practice round is being asked (from StartRound to RoundEnded, or to a restart).
    bool InRound() const { return m_inRound; }
    // Ranks a drill whose last answer is in while its correction is still on screen, as the
    // correction's end would; the program calls it before it ends, so no drill goes unranked.
    void RankSavedDrill();

    enum class State { NameEntry, Answering, Correcting, Finished };
    State CurrentState() const;

    uint32_t m_dwStartTime = 0;
    int32_t m_nWrongCount = 0;
    uint16_t m_wTotal = 0;
    int32_t m_nAnswer = 0;
    std::string m_strStatusFormat;
    int32_t m_nRemaining = 0;
    std::array<int32_t, kProblemCount> m_anPending{};
    int32_t m_nCurrent = 0;
    AnswerRecords m_aAnswers{};
    int32_t m_nExpected = 0;
    std::string m_strName;
    uint32_t m_dwShownTime = 0;
    // m_dwStartTime and m_dwShownTime in microseconds: the times are their differences, rounded.
    int64_t m_startUs = 0;
    int64_t m_shownUs = 0;

private:
    // The instants below are the Enter's (or the correction's end), in microseconds.
    int64_t PressedUs(const KeyPress& enter) const;
    void AcceptName(int64_t pressedUs);
    void TakeAnswer(int64_t pressedUs);
    void EndCorrection(int64_t endUs);
    void DrawNextProblem(int64_t pressedUs);
    void Finish(int64_t pressedUs);
    void SaveDrill(int64_t pressedUs);
    void RankDrill();
    bool MayLeaveDrill();
    int64_t Elapsed(int64_t untilUs) const;
    std::string StatusText(int32_t remaining, int64_t elapsedMs) const;

    AppState& m_app;
    IDrillView& m_view;
    IClock& m_clock;
    IRandom& m_random;
    bool m_hasOperatorArea;
    bool m_correcting = false;       // a correction is on screen
    bool m_inRound = false;          // a practice round, asked in its order and never ranked
    bool m_drillSaved = false;       // the last answer is in and the log written; ranking follows
    int64_t m_correctionStartUs = 0; // the wrong answer's Enter the correction follows
    int64_t m_askedUs = 0;           // the Enter (or correction's end) that drew the problem
    int64_t m_pausedUs = 0;          // corrections' time in this drill, not counted in its score
    int64_t m_elapsed = 0;           // milliseconds of the saved drill, for its ranking
    int32_t m_score = 0;
};

// True when the name may stand in a file name: not empty, none of "/\<>|*?.: and the quote,
// UTF-8 throughout, no character that cannot be seen or that turns text around (controls,
// separators, format and default-ignorable characters: platform/Unicode.h), and short enough
// that the results log's file name fits in 255 bytes.
bool IsAcceptableName(const std::string& name);

} // namespace pelmora
