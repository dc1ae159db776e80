#pragma once
// The drill as a state machine, told without a window. Its state is read from m_nRemaining:
// name entry (m_nRemaining == m_wTotal), answering (a problem on screen), finished (-1). Every
// outside effect leaves through IDrillView, and time and chance come in through IClock and
// IRandom, so each state runs in a unit test.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "drill/AppState.h"
#include "platform/Clock.h"
#include "results/AnswerInfo.h"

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
};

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

    enum class State { NameEntry, Answering, Finished };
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
    int64_t PressedUs(const KeyPress& enter) const;
    void AcceptName(int64_t pressedUs);
    void TakeAnswer(int64_t pressedUs);
    void DrawNextProblem(int64_t pressedUs);
    void Finish(int64_t pressedUs);
    std::string StatusText(int32_t remaining, int64_t elapsedMs) const;

    AppState& m_app;
    IDrillView& m_view;
    IClock& m_clock;
    IRandom& m_random;
    bool m_hasOperatorArea;
};

// True when the name may stand in a file name: not empty, none of "/\<>|*?.: and the quote,
// no control, zero-width or bidirectional formatting character, and short enough that the
// results log's file name fits in 255 bytes.
bool IsAcceptableName(const std::string& name);

} // namespace pelmora
