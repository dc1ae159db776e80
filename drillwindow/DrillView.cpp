#include "drillwindow/DrillView.h"

#include <sys/stat.h>

#include <QLabel>
#include <QLineEdit>
#include <QRegion>
#include <QWidget>
#include <ctime>
#include <utility>

#include "drillwindow/CorrectionCard.h"
#include "drillwindow/DrillArea.h"
#include "drillwindow/DrillMenus.h"
#include "drillwindow/IDisplayWindows.h"
#include "drillwindow/ProblemLabel.h"
#include "platform/Numerals.h"
#include "results/ResultsLog.h"
#include "ui/Announcer.h"
#include "ui/MessageBox.h"

namespace pelmora {

DrillView::DrillView(QWidget& window, AppState& app, IClock& clock, bool steadyClock,
                     IDisplayWindows& windows, DrillMenus& menus)
    : m_window(window), m_app(app), m_clock(clock), m_steadyClock(steadyClock), m_windows(windows),
      m_menus(menus) {}

void DrillView::SetFonts(const QFont& problem, const QFont& name) {
    m_fontProblem = problem;
    m_fontName = name;
}

void DrillView::AfterDisplayWindow() {
    m_window.activateWindow();
    m_area->Answer()->setFocus();
}

QString DrillView::Shown(const std::string& text) const {
    return QString::fromStdString(InNumerals(text, m_app.m_numerals));
}

void DrillView::SetProblemText(const std::string& text) {
    m_area->Problem()->ShowText(Shown(text));
}

void DrillView::SetOperatorText(const std::string& text) {
    if (m_area->OperatorArea())
        m_area->OperatorArea()->ShowText(Shown(text));
}

void DrillView::SetAnswerText(const std::string& text) {
    m_area->Answer()->setText(QString::fromStdString(text));
}

std::string DrillView::AnswerText() const {
    return m_area->Answer()->text().toStdString();
}

void DrillView::SetStatusText(const std::string& text) {
    m_area->Status()->setText(
        QString::fromStdString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void DrillView::FocusAnswer(bool selectAll) {
    m_area->Answer()->setFocus();
    if (selectAll)
        m_area->Answer()->selectAll();
}

void DrillView::SetAnswerFont(AnswerFont font) {
    m_area->Answer()->setFont(font == AnswerFont::Problem ? m_fontProblem : m_fontName);
}

bool DrillView::AskYesNo(const std::string& text) {
    return ShowMessage(&m_window, text, MessageButtons::YesNo);
}

void DrillView::Tell(const std::string& text) {
    ShowMessage(&m_window, text, MessageButtons::Ok);
}

std::optional<int64_t> DrillView::ShowNow() {
    // Paint the problem now, so the response time starts when the pupil can see it: one pass
    // paints and flushes it, and the time starts once the display server has its pixels. The
    // status and the emptied answer box are kept out of that pass (their paints would delay the
    // problem's pixels: the status's text layout alone takes 0.1 to 0.3 ms) and follow with the
    // next ordinary update, within the same frame.
    if (!m_window.isVisible())
        return std::nullopt;
    QRegion changed = m_area->Problem()->geometry();
    if (m_area->OperatorArea())
        changed += m_area->OperatorArea()->geometry();
    const int64_t paintStart = m_clock.Microseconds();
    // A compositor with presentation feedback later says when this paint's frame was shown: the
    // time starts there (on the steady clock, so not under a test's clock).
    const uint64_t problem = ++m_problemsShown;
    if (m_steadyClock && m_presented)
        m_presentation.RequestFeedback(m_window, [this, problem](int64_t presentedUs) {
            if (problem == m_problemsShown)
                m_presented(presentedUs);
        });
    m_area->Answer()->setUpdatesEnabled(false);
    m_area->Status()->setUpdatesEnabled(false);
    m_area->Client()->repaint(changed);
    m_area->Status()->setUpdatesEnabled(true); // each asks for its paint
    m_area->Answer()->setUpdatesEnabled(true);
    return m_displaySync.Sync(m_clock, m_steadyClock, paintStart,
                              changed.translated(m_area->Client()->pos()));
}

void DrillView::SaveResults(const std::string& name, const AnswerRecords& answers) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string folder = m_app.ResultsFolder();
    SavedLog saved = SaveResultsLog(folder, m_app.m_nOperation, name, answers, local);
    m_saveError = std::move(saved.error);
    // Only a log that is there can be shown as the last drill's, under the name it took.
    m_lastLog = m_saveError ? std::string() : std::move(saved.path);
    m_menus.SetLastDrillAvailable(!m_lastLog.empty());
    if (m_saveError)
        ShowMessage(&m_window, m_saveError->Text(), MessageButtons::Ok);
}

void DrillView::SavePracticeRound(const std::string& name, const AnswerRecords& answers) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The practice folder lies inside the results folder, which may not be there yet either.
    const std::string results = m_app.ResultsFolder();
    ::mkdir(results.c_str(), 0777); // a failure shows at the log's creation
    const SavedLog saved =
        SaveResultsLog(PracticeFolder(results), m_app.m_nOperation, name, answers, local);
    if (saved.error)
        ShowMessage(&m_window, saved.error->Text(), MessageButtons::Ok);
}

void DrillView::RoundEnded(const AnswerRecords& answers) {
    if (m_roundEnded)
        m_roundEnded(answers);
}

void DrillView::RunHallOfFame(const std::string& name, int32_t score) {
    m_windows.HallOfFame(&m_window, name, score, std::exchange(m_saveError, std::nullopt));
    AfterDisplayWindow();
}

void DrillView::ShowCorrection(const std::string& fact) {
    CorrectionCard& card = m_area->Card();
    card.Show(Shown(fact), m_fontName);
    // Typing goes nowhere while the correction covers the answer box; Enter still ends it.
    m_area->Answer()->setReadOnly(true);
    // A screen reader says it, in words, once it is painted (CDrillDlg::Announce); the focus
    // stays in the answer box.
}

void DrillView::HideCorrection() {
    m_area->Card().Hide();
    m_area->Answer()->setReadOnly(false);
}

} // namespace pelmora
