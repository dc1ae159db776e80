#pragma once
// The drill window: the program's only top-level window.
//
// CDrillDlg lays out one of the two templates (wide 131, card 102), owns the drill state machine
// DrillLogic and answers it as its view: it shows the texts, switches the answer box's font, asks
// the questions, and at the end of a drill writes the results log and runs the hall of fame.
// Enter presses Next, Esc presses Restart; only the close box, Alt+F4 or the window menu's Close
// ends the program, after "Do you really want to quit?".
//
// Beyond the two menus of the template, all of which change nothing until they are used: items
// for all tables, none or a single one in Select; the drill just finished and the right answer
// after a mistake in Display; and an Operation menu with the four operations and the card
// layout, which rebuilds the window on the other layout in the same place.
#include <QDialog>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>

#include "drill/DrillLogic.h"
#include "drill/Layout.h"
#include "results/AppState.h"
#include "results/Errors.h"
#include "ui/DisplaySync.h"
#include "ui/WaylandPresentation.h"

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace pelmora {

class Announcer;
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
    QMenu* OperationMenu() const { return m_menuOperation; }
    Layout CurrentLayout() const { return m_layout; }
    // The correction after a mistake, while it is on screen: its frame and the fact's label.
    QFrame* CorrectionPanel() const { return m_panelCorrection; }
    QLabel* CorrectionFact() const { return m_labelCorrectionFact; }

    // Where another operation is taken (CDrillApp); without one only the operation changes.
    void SetOperationSwitch(IOperationSwitch* operationSwitch) {
        m_operationSwitch = operationSwitch;
    }

    void OnSelectTable(int table);
    void OnProgramInformation();
    void OnHallOfFame();
    void OnSavedResults();
    void OnProgress();
    void OnLastDrillResults();

protected:
    void reject() override; // Esc: Restart, never a close
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnOK();
    void OnCancel();
    void OnUpdateSelectTable();
    void OnUpdateDisplay();
    void OnUpdateOperation();
    void OnSelectOperation(int32_t operation);
    void OnCardLayout(bool card);
    void OnShowCorrection(bool on);
    void OnCorrectionTimeout();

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
    void ShowCorrection(const std::string& fact) override;
    void HideCorrection() override;

    void BuildMenu();
    void BuildClient(Layout layout);
    void OnMenuClosed();
    void AfterDisplayWindow();
    // Accessible descriptions and the answer box's label, once per layout; then names after
    // each paint.
    void DescribeAreas();
    void Announce();
    void BuildWideLayout();
    void BuildCardLayout();
    void BuildCorrectionPanel(int x, int y, int width, int height);
    void ApplyFonts();
    void FitWindow();
    void RebuildLayout(Layout layout);
    QFrame* BlackLine(int x, int y, int width, int height);
    void SettleDisplay();

    AppState& m_app;
    Layout m_layout;
    IOperationSwitch* m_operationSwitch = nullptr;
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
    QMenu* m_menuOperation = nullptr;
    std::array<QAction*, 10> m_actionsTable{};
    std::array<QAction*, 4> m_actionsOperation{};
    QActionGroup* m_groupOperation = nullptr;
    QAction* m_actionCardLayout = nullptr;
    QAction* m_actionLastDrill = nullptr;
    QAction* m_actionShowCorrection = nullptr;
    QWidget* m_client = nullptr;
    QLabel* m_staticStatus = nullptr;
    QLineEdit* m_editAnswer = nullptr;
    ProblemLabel* m_staticOperator = nullptr; // card layout only
    ProblemLabel* m_staticProblem = nullptr;
    QPushButton* m_buttonNext = nullptr;
    QPushButton* m_buttonRestart = nullptr;
    QFrame* m_lineTop = nullptr; // the black line along the top, in both layouts
    QFrame* m_panelCorrection = nullptr;
    QLabel* m_labelCorrectionHeading = nullptr;
    QLabel* m_labelCorrectionFact = nullptr;
    QTimer m_timerCorrection;
    std::string m_correctionFact; // the fact on screen; empty when no correction is shown
    std::string m_lastLog;        // the log the last drill wrote; empty before one is written
    Announcer* m_announcer = nullptr;
    bool m_settlePending = false;
    DisplaySync m_displaySync;              // when the server took the problem's pixels
    WaylandPresentation m_presentation;     // when a compositor showed the problem's frame
    uint64_t m_problemsShown = 0;           // which problem a presentation is of
    std::optional<KeyPress> m_enterPress;   // the Enter being handled, while it is
    std::optional<ErrorReport> m_saveError; // from the drill's last SaveResults
};

} // namespace pelmora
