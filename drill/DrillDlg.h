#pragma once
// The drill window: the program's only top-level window.
//
// CDrillDlg lays out one of the two templates (wide 131, card 102), owns the drill state machine
// DrillLogic and answers it as its view: it shows the texts, switches the answer box's font, asks
// the questions, and at the end of a drill writes the results log and runs the hall of fame.
// Enter presses Next, Esc presses Restart; only the close box, Alt+F4 or the window menu's Close
// ends the program, after "Do you really want to quit?".
#include <QDialog>
#include <memory>
#include <optional>

#include "drill/AppState.h"
#include "drill/DrillLogic.h"
#include "drill/Layout.h"
#include "results/Errors.h"

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace pelmora {

class ProblemLabel;

class CDrillDlg final : public QDialog, private IDrillView {
    Q_OBJECT
public:
    // The clock and the random source are the program's own unless a test passes its own.
    CDrillDlg(AppState& app, Layout layout, IClock* clock = nullptr, IRandom* random = nullptr,
              QWidget* parent = nullptr);
    ~CDrillDlg() override;

    // Fonts, the status format and the first restart; call once before showing.
    void OnInitDialog();
    int DoModal();

    DrillLogic& Logic() { return *m_logic; }
    QMenu* SelectMenu() const { return m_menuSelect; }
    QMenu* DisplayMenu() const { return m_menuDisplay; }

    void OnSelectTable(int table);
    void OnProgramInformation();
    void OnHallOfFame();
    void OnSavedResults();
    void OnProgress();

protected:
    void reject() override; // Esc: Restart, never a close
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnOK();
    void OnCancel();
    void OnUpdateSelectTable();

    // IDrillView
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

    void BuildMenu();
    void BuildWideLayout();
    void BuildCardLayout();
    QFrame* BlackLine(int x, int y, int width, int height);
    void SettleDisplay();

    AppState& m_app;
    std::unique_ptr<IClock> m_ownClock;
    std::unique_ptr<IRandom> m_ownRandom;
    IClock* m_clock;
    IRandom* m_random;
    std::unique_ptr<DrillLogic> m_logic;

    QFont m_fontProblem;
    QFont m_fontName;
    QMenuBar* m_menuBar = nullptr;
    QMenu* m_menuSelect = nullptr;
    QMenu* m_menuDisplay = nullptr;
    QWidget* m_client = nullptr;
    QLabel* m_staticStatus = nullptr;
    QLineEdit* m_editAnswer = nullptr;
    ProblemLabel* m_staticOperator = nullptr; // card layout only
    ProblemLabel* m_staticProblem = nullptr;
    QPushButton* m_buttonNext = nullptr;
    QPushButton* m_buttonRestart = nullptr;
    QFrame* m_lineTop = nullptr; // the black line along the top, in both layouts
    bool m_settlePending = false;
    std::optional<KeyPress> m_enterPress;   // the Enter being handled, while it is
    std::optional<ErrorReport> m_saveError; // from the drill's last SaveResults
};

} // namespace pelmora
