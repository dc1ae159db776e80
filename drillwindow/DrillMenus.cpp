#include "drillwindow/DrillMenus.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "drillwindow/DrillTexts.h"
#include "ui/Languages.h"

namespace pelmora {

namespace {

QString SelectItemText(int table) {
    return table == 1 ? QCoreApplication::translate("pelmora::CDrillDlg", "1s table")
                      : QCoreApplication::translate("pelmora::CDrillDlg", "%1's table")
                            .arg(NumberLocale().toString(table));
}

// The mask of a single table.
uint16_t OnlyTable(int table) {
    return static_cast<uint16_t>(1u << (table - 1));
}

} // namespace

DrillMenus::DrillMenus(QWidget* window, const AppState& app) : QObject(window), m_app(app) {
    m_menuBar = new QMenuBar(window);
    BuildSelect();
    BuildDisplay();
    BuildOperation();
    for (QMenu* menu : {m_menuSelect, m_menuDisplay, m_menuOperation})
        connect(menu, &QMenu::aboutToHide, this, &DrillMenus::closed, Qt::QueuedConnection);
    UpdateDisplay();
    UpdateOperation();
}

void DrillMenus::BuildSelect() {
    m_menuSelect = m_menuBar->addMenu(text::Text(text::kSelect));
    for (int table = 1; table <= 10; ++table) {
        QAction* action = m_menuSelect->addAction(SelectItemText(table));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, table] { emit selectTable(table); });
        m_actionsTable[size_t(table - 1)] = action;
    }
    // The check marks show the mask each time the menu opens.
    connect(m_menuSelect, &QMenu::aboutToShow, this, &DrillMenus::UpdateSelectTable);
    // A whole selection in one step: all, none, or one table alone (Ctrl+1 ... Ctrl+0).
    m_menuSelect->addSeparator();
    QAction* all = m_menuSelect->addAction(text::Text(text::kAllTables));
    all->setObjectName(QStringLiteral("allTables"));
    all->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    connect(all, &QAction::triggered, this, [this] { emit chooseTables(kAllTables); });
    QAction* none = m_menuSelect->addAction(text::Text(text::kNoTables));
    none->setObjectName(QStringLiteral("noTables"));
    connect(none, &QAction::triggered, this, [this] { emit chooseTables(0); });
    QMenu* only = m_menuSelect->addMenu(text::Text(text::kOnlyOneTable));
    only->setObjectName(QStringLiteral("onlyOneTable"));
    for (int table = 1; table <= 10; ++table) {
        QAction* action = only->addAction(SelectItemText(table));
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + table % 10)));
        connect(action, &QAction::triggered, this,
                [this, table] { emit chooseTables(OnlyTable(table)); });
    }
}

void DrillMenus::BuildDisplay() {
    m_menuDisplay = m_menuBar->addMenu(text::Text(text::kDisplay));
    QAction* info = m_menuDisplay->addAction(text::Text(text::kProgramInformation));
    connect(info, &QAction::triggered, this, &DrillMenus::programInformation);
    QAction* fame = m_menuDisplay->addAction(text::Text(text::kHallOfFame));
    connect(fame, &QAction::triggered, this, &DrillMenus::hallOfFame);
    QAction* saved = m_menuDisplay->addAction(text::Text(text::kSavedResults));
    connect(saved, &QAction::triggered, this, &DrillMenus::savedResults);
    QAction* shown = m_menuDisplay->addAction(text::Text(text::kProgress));
    connect(shown, &QAction::triggered, this, &DrillMenus::progress);
    m_menuDisplay->addSeparator();
    m_actionLastDrill = m_menuDisplay->addAction(text::Text(text::kLastDrill));
    m_actionLastDrill->setObjectName(QStringLiteral("lastDrill"));
    m_actionLastDrill->setEnabled(false); // until a drill has written its log
    connect(m_actionLastDrill, &QAction::triggered, this, &DrillMenus::lastDrillResults);
    m_menuDisplay->addSeparator();
    m_actionShowCorrection = m_menuDisplay->addAction(text::Text(text::kShowCorrection));
    m_actionShowCorrection->setObjectName(QStringLiteral("showCorrection"));
    m_actionShowCorrection->setCheckable(true);
    connect(m_actionShowCorrection, &QAction::triggered, this, &DrillMenus::showCorrection);
    connect(m_menuDisplay, &QMenu::aboutToShow, this, &DrillMenus::UpdateDisplay);
}

// Beside Select and Display, which keep their places.
void DrillMenus::BuildOperation() {
    m_menuOperation = m_menuBar->addMenu(text::Text(text::kOperation));
    m_groupOperation = new QActionGroup(this);
    for (int32_t operation = 0; operation < kOperationCount; ++operation) {
        const OperationInfo& info = pelmora::Operation(operation);
        QAction* action = m_menuOperation->addAction(OperationTitleText(operation));
        action->setObjectName(QStringLiteral("operation") + QLatin1Char(info.letter));
        action->setCheckable(true);
        m_groupOperation->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, operation] { emit selectOperation(operation); });
        m_actionsOperation[size_t(operation)] = action;
    }
    m_menuOperation->addSeparator();
    m_actionCardLayout = m_menuOperation->addAction(text::Text(text::kCardLayout));
    m_actionCardLayout->setObjectName(QStringLiteral("cardLayout"));
    m_actionCardLayout->setCheckable(true);
    connect(m_actionCardLayout, &QAction::triggered, this, &DrillMenus::cardLayout);
    connect(m_menuOperation, &QMenu::aboutToShow, this, &DrillMenus::UpdateOperation);
}

void DrillMenus::SetLastDrillAvailable(bool available) {
    m_lastDrillAvailable = available;
    m_actionLastDrill->setEnabled(available);
}

void DrillMenus::UpdateSelectTable() {
    for (size_t bit = 0; bit < m_actionsTable.size(); ++bit)
        m_actionsTable[bit]->setChecked((m_app.m_wSelected >> bit) & 1u);
}

void DrillMenus::UpdateDisplay() {
    m_actionShowCorrection->setChecked(m_app.m_showCorrection);
    m_actionLastDrill->setEnabled(m_lastDrillAvailable);
}

void DrillMenus::UpdateOperation() {
    for (size_t operation = 0; operation < m_actionsOperation.size(); ++operation)
        m_actionsOperation[operation]->setChecked(int32_t(operation) == m_app.m_nOperation);
    m_actionCardLayout->setChecked(m_layout == Layout::Card);
}

} // namespace pelmora
