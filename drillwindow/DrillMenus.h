#pragma once
// The drill window's menu bar: Select (the tables, one by one or in one step), Display (the
// windows beside the drill, the last drill's results, the correction after a mistake) and
// Operation (the four operations and the card layout). It only says what was picked; the window
// decides what that does. Check marks follow the state each time a menu opens.
#include <QObject>
#include <array>
#include <cstdint>

#include "drill/Layout.h"
#include "results/AppState.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace pelmora {

class DrillMenus final : public QObject {
    Q_OBJECT
public:
    // The bar is made a child of window, whose state app is.
    DrillMenus(QWidget* window, const AppState& app);

    QMenuBar* Bar() const { return m_menuBar; }
    QMenu* Select() const { return m_menuSelect; }
    QMenu* Display() const { return m_menuDisplay; }
    QMenu* Operation() const { return m_menuOperation; }

    // What the marks and the last drill's item show.
    void SetLayout(Layout layout) { m_layout = layout; }
    void SetLastDrillAvailable(bool available);
    void UpdateSelectTable();
    void UpdateDisplay();
    void UpdateOperation();

signals:
    void selectTable(int table);
    void chooseTables(uint16_t mask);
    void practice();
    void programInformation();
    void hallOfFame();
    void savedResults();
    void progress();
    void lastDrillResults();
    void showCorrection(bool on);
    void selectOperation(int32_t operation);
    void cardLayout(bool card);
    // A menu closed, after its item (if any) was handled.
    void closed();

private:
    void BuildSelect();
    void BuildDisplay();
    void BuildOperation();

    const AppState& m_app;
    Layout m_layout = Layout::Wide;
    bool m_lastDrillAvailable = false;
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
};

} // namespace pelmora
