#pragma once
// The drill window: the program's only top-level window.
//
// CDrillDlg puts together the few parts behind the window and owns the drill state machine
// DrillLogic:
//   DrillMenus       the menu bar (Select, Display, Operation);
//   DrillArea        the drill area of the layout on screen (wide 131 or card 102), made from
//                    that template's table of placements, with its CorrectionCard;
//   DrillView        the window as the drill logic sees it (IDrillView);
//   IDisplayWindows  the windows beside the drill, which the application owns and opens (and
//                    the reading of a pupil's history for practice);
//   PracticeRun      a practice session's rounds, between Select > Practice and its end.
// The window itself takes the keys, the close box and the layout switch, and tells a screen
// reader each new problem. Enter presses Next, Esc presses Restart; only the close box, Alt+F4 or
// the window menu's Close ends the program, after "Do you really want to quit?".
//
// Beyond the two menus of the template, all of which change nothing until they are used: items
// for all tables, none or a single one in Select; the drill just finished and the right answer
// after a mistake in Display; an Operation menu with the four operations and the card layout,
// which rebuilds the window on the other layout in the same place; and Practice in Select:
// rounds the drill logic asks in their order and never ranks, Enter asking the next one.
#include <QDialog>
#include <QElapsedTimer>
#include <QPoint>
#include <memory>
#include <optional>

#include "drill/DrillLogic.h"
#include "drill/Layout.h"
#include "results/AppState.h"

class QFrame;
class QLabel;
class QMenu;
class QScrollArea;

namespace pelmora {

class DrillArea;
class DrillMenus;
class DrillView;
class IDisplayWindows;
class PracticeRun;

class CDrillDlg final : public QDialog {
    Q_OBJECT
public:
    // The clock and the random source are the program's own unless a test passes its own.
    CDrillDlg(AppState& app, IDisplayWindows& windows, Layout layout, IClock* clock = nullptr,
              IRandom* random = nullptr, QWidget* parent = nullptr);
    ~CDrillDlg() override;

    // Fonts, the status format and the first restart; call once before showing.
    void OnInitDialog();
    int DoModal();

    DrillLogic& Logic() { return *m_logic; }
    QMenu* SelectMenu() const;
    QMenu* DisplayMenu() const;
    QMenu* OperationMenu() const;
    Layout CurrentLayout() const { return m_layout; }
    // The correction after a mistake, while it is on screen: its frame and the fact's label.
    QFrame* CorrectionPanel() const;
    QLabel* CorrectionFact() const;

    // Where another operation is taken (CDrillApp); without one only the operation changes.
    void SetOperationSwitch(IOperationSwitch* operationSwitch) {
        m_operationSwitch = operationSwitch;
    }

    void OnSelectTable(int table);
    // Practice for the name typed (or the drill's) under the operation: rounds from the pupil's
    // history, over the tables chosen.
    void OnPractice();
    void OnProgramInformation();
    void OnHallOfFame();
    void OnSavedResults();
    void OnProgress();
    void OnLastDrillResults();

protected:
    void reject() override; // Esc: Restart, never a close
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnOK();
    void OnCancel();
    void OnSelectOperation(int32_t operation);
    void OnCardLayout(bool card);
    void ConnectMenus();
    void BuildClient(Layout layout);
    void OnMenuClosed();
    std::optional<std::string> PracticeName();
    void StartPractice(const std::string& name);
    void OnRoundEnded(const AnswerRecords& answers);
    // After anything that may have restarted the drill: a session whose round was left is over.
    void ForgetLeftPractice();
    // Tells a screen reader each new problem or status, after each paint.
    void Announce();
    QString SpokenName() const;
    void ApplyFonts();
    void FitWindow();
    QWidget* ScrolledWhereShort(QSize room);
    void RebuildLayout(Layout layout);
    void SettleDisplay();

    AppState& m_app;
    IDisplayWindows& m_windows;
    Layout m_layout;
    IOperationSwitch* m_operationSwitch = nullptr;
    std::unique_ptr<IClock> m_ownClock;
    std::unique_ptr<IRandom> m_ownRandom;
    IClock* m_clock;
    IRandom* m_random;
    DrillMenus* m_menus = nullptr;
    std::unique_ptr<DrillArea> m_area;
    QScrollArea* m_scroll = nullptr; // around the client area, only where the screen is short
    std::unique_ptr<DrillView> m_view;
    std::unique_ptr<DrillLogic> m_logic;
    bool m_settlePending = false;
    // Where the window stands after a layout switch, and until when it is put back there: a
    // window manager slow to take the new size may shift the frame after the window moved.
    QPoint m_switchedAt;
    QElapsedTimer m_sinceSwitch;             // invalid: no switch to keep the place of
    std::optional<KeyPress> m_enterPress;    // the Enter being handled, while it is
    std::unique_ptr<PracticeRun> m_practice; // from its first round to its end or a restart
};

} // namespace pelmora
