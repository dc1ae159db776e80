#include "drillwindow/DrillMenus.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <string_view>

#include "drillwindow/DrillTexts.h"
#include "ui/Languages.h"

namespace pelmora {

namespace {

QString SelectItemText(int table) {
    return table == 1 ? QCoreApplication::translate("pelmora::CDrillDlg", "1s table")
                      : QCoreApplication::translate("pelmora::CDrillDlg", "%1's table")
                            .arg(NumberLocale().toString(table));
}

// The access letter a text marks, case folded; none where it marks none.
QChar MarkedLetter(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toCaseFolded();
        ++i; // "&&" is an ampersand
    }
    return {};
}

// A character that a key of the language's keyboard gives at once: not one of the scripts an
// input method composes.
bool Typeable(QChar c) {
    if (!c.isLetterOrNumber())
        return false;
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return false;
    default:
        return true;
    }
}

// The text with the first of its characters that no other item of the menu has taken marked
// as its access letter, a digit first (a table's number); a text with none to give gets one in
// brackets, as Chinese menus have it.
QString WithAccessLetter(const QString& text, QSet<QChar>& taken) {
    for (const bool digits : {true, false})
        for (qsizetype i = 0; i < text.size(); ++i)
            if (Typeable(text[i]) && text[i].isDigit() == digits &&
                !taken.contains(text[i].toCaseFolded())) {
                taken.insert(text[i].toCaseFolded());
                return text.left(i) + QLatin1Char('&') + text.mid(i);
            }
    const QString ellipsis = QStringLiteral("...");
    const qsizetype at = text.endsWith(ellipsis) ? text.size() - ellipsis.size() : text.size();
    for (const char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789")) {
        const QChar letter = QLatin1Char(c);
        if (taken.contains(letter.toCaseFolded()))
            continue;
        taken.insert(letter.toCaseFolded());
        return text.left(at) + QStringLiteral("(&") + letter + QLatin1Char(')') + text.mid(at);
    }
    return text;
}

// Every item of the menu can be reached by a letter: those the texts mark keep theirs, the
// others are given one of their own (the translations mark only a few).
void GiveAccessLetters(QMenu* menu) {
    QSet<QChar> taken;
    for (const QAction* action : menu->actions())
        if (const QChar marked = MarkedLetter(action->text()); !marked.isNull())
            taken.insert(marked);
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && MarkedLetter(action->text()).isNull())
            action->setText(WithAccessLetter(action->text(), taken));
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
    for (QMenu* menu : {m_menuSelect, m_menuDisplay, m_menuOperation,
                        m_menuSelect->findChild<QMenu*>(QStringLiteral("onlyOneTable"))})
        GiveAccessLetters(menu);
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
    // Rounds of the facts the pupil's own history says need it, over the tables chosen.
    m_menuSelect->addSeparator();
    QAction* practice = m_menuSelect->addAction(text::Text(text::kPractice));
    practice->setObjectName(QStringLiteral("practice"));
    practice->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(practice, &QAction::triggered, this, &DrillMenus::practice);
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
