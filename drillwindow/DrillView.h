#pragma once
// The drill window as the drill logic sees it (IDrillView): it puts the texts into the areas of
// the layout on screen, switches the answer box's font, asks the questions, shows and hides the
// correction, and at the end of a drill writes the results log and has the hall of fame run.
#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "drill/DrillLogic.h"
#include "results/AppState.h"
#include "results/Errors.h"
#include "ui/DisplaySync.h"
#include "ui/WaylandPresentation.h"

class QWidget;

namespace pelmora {

class DrillArea;
class DrillMenus;
class IDisplayWindows;

class DrillView final : public IDrillView {
public:
    // steadyClock: clock is the program's steady clock, on which the display server stamps.
    DrillView(QWidget& window, AppState& app, IClock& clock, bool steadyClock,
              IDisplayWindows& windows, DrillMenus& menus);

    // The layout on screen; set before the logic speaks to it, and again after each change.
    void SetArea(DrillArea* area) { m_area = area; }
    void SetFonts(const QFont& problem, const QFont& name);
    const QFont& ProblemFont() const { return m_fontProblem; }
    const QFont& NameFont() const { return m_fontName; }
    DisplaySync& Sync() { return m_displaySync; }
    // Where a compositor says when a problem's frame was presented, the instant goes to
    // presented (the logic's ProblemPresented), for the problem shown last only.
    void SetPresented(std::function<void(int64_t)> presented) {
        m_presented = std::move(presented);
    }
    // Takes in the compositor's reports read meanwhile: before an answer is taken.
    void TakePresentations() { m_presentation.Dispatch(); }
    // The log the last drill wrote; empty before one is written.
    const std::string& LastLog() const { return m_lastLog; }
    // Back from a window over the drill, however it was closed, typing goes on in the answer box.
    void AfterDisplayWindow();

    void SetProblemText(const std::string& text) override;
    void SetOperatorText(const std::string& text) override;
    void SetAnswerText(const std::string& text) override;
    std::string AnswerText() const override;
    void SetStatusText(const std::string& text) override;
    void FocusAnswer(bool selectAll) override;
    void SetAnswerFont(AnswerFont font) override;
    bool AskYesNo(const std::string& text) override;
    void Tell(const std::string& text) override;
    std::optional<int64_t> ShowNow() override;
    void SaveResults(const std::string& name, const AnswerRecords& answers) override;
    void RunHallOfFame(const std::string& name, int32_t score) override;
    void SavePracticeRound(const std::string& name, const AnswerRecords& answers) override;
    void RoundEnded(const AnswerRecords& answers) override;
    // Who hears of a practice round's end (the window's practice session).
    void SetRoundEnded(std::function<void(const AnswerRecords&)> ended) {
        m_roundEnded = std::move(ended);
    }
    void ShowCorrection(const std::string& fact) override;
    void HideCorrection() override;

private:
    // A problem's text in the numerals of the settings; the logic gives it in 0-9.
    QString Shown(const std::string& text) const;

    QWidget& m_window;
    AppState& m_app;
    IClock& m_clock;
    bool m_steadyClock;
    IDisplayWindows& m_windows;
    DrillMenus& m_menus;
    DrillArea* m_area = nullptr;
    QFont m_fontProblem;
    QFont m_fontName;
    std::string m_lastLog;
    DisplaySync m_displaySync;          // when the server took the problem's pixels
    WaylandPresentation m_presentation; // when a compositor showed the problem's frame
    uint64_t m_problemsShown = 0;       // which problem a presentation is of
    std::function<void(int64_t)> m_presented;
    std::function<void(const AnswerRecords&)> m_roundEnded;
    std::optional<ErrorReport> m_saveError; // from the drill's last SaveResults
};

} // namespace pelmora
