#include "drillwindow/DrillDlg.h"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <ctime>
#include <utility>

#include "about/AboutDlg.h"
#include "browser/ResultsFileDlg.h"
#include "drillwindow/AnswerEdit.h"
#include "drillwindow/ProblemLabel.h"
#include "halloffamewindow/HallOfFameDlg.h"
#include "progress/ProgressDlg.h"
#include "res/Strings.h"
#include "results/ResultsLog.h"
#include "ui/Announcer.h"
#include "ui/DialogUnits.h"
#include "ui/Fonts.h"
#include "ui/Languages.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowFlags.h"

namespace pelmora {

namespace {

// The window's own texts, in one place: the string table holds the messages. English source
// texts, marked for lupdate and translated where they are shown.
namespace text {
constexpr const char* kSelect =
    QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "&Select"); // Alt+S; "&" marks the mnemonic
constexpr const char* kDisplay = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "&Display");
constexpr const char* kOperation = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "&Operation");
constexpr const char* kProgramInformation =
    QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Program Information...");
constexpr const char* kHallOfFame = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Hall of Fame...");
constexpr const char* kSavedResults = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Saved Results...");
constexpr const char* kProgress = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Progress...");
constexpr const char* kAllTables = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "&All Tables");
constexpr const char* kNoTables = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "&No Tables");
constexpr const char* kOnlyOneTable = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "&Only One Table");
constexpr const char* kLastDrill =
    QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "&Last Drill's Results...");
constexpr const char* kShowCorrection =
    QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Show the &Right Answer After a Mistake");
constexpr const char* kCardLayout = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "&Card Layout");
constexpr const char* kCorrectionHeading =
    QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "The right answer is:");
constexpr const char* kNext = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Next");
constexpr const char* kRestart = QT_TRANSLATE_NOOP("pelmora::CDrillDlg", "Restart");
} // namespace text

QString Text(const char* source) {
    return QCoreApplication::translate("pelmora::CDrillDlg", source);
}

QString SelectItemText(int table) {
    return table == 1 ? QCoreApplication::translate("pelmora::CDrillDlg", "1s table")
                      : QCoreApplication::translate("pelmora::CDrillDlg", "%1's table")
                            .arg(NumberLocale().toString(table));
}

// How often a correction whose time is up looks again whether the window over the drill has
// gone.
constexpr int kCorrectionRetryMs = 200;

// The mask of a single table.
uint16_t OnlyTable(int table) {
    return static_cast<uint16_t>(1u << (table - 1));
}

// The final status has three lines; the template's 24 units hold three lines of its font only
// where a line is exactly 8 units high, so the status line grows to its three lines if need be.
// Lines are laid out at the font's fractional spacing, and a descender of the last line reaches
// below its cell, so whole pixels are rounded up and one row is kept free below.
void FitThreeLines(QLabel* status) {
    const QFontMetricsF fm(status->font());
    const int needed = int(std::ceil(2 * fm.lineSpacing() + fm.height())) + 2;
    if (status->height() < needed)
        status->resize(status->width(), needed);
}

QLabel* StaticText(QWidget* parent, Qt::Alignment alignment, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

ProblemLabel* ProblemText(QWidget* parent, const char* name) {
    auto* label = new ProblemLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

CDrillDlg::CDrillDlg(AppState& app, Layout layout, IClock* clock, IRandom* random, QWidget* parent)
    : QDialog(parent), m_app(app), m_layout(layout) {
    if (!clock)
        m_ownClock = std::make_unique<SteadyClock>();
    m_clock = clock ? clock : m_ownClock.get();
    m_random = random;

    setWindowTitle(tr("Pelmora"));
    // Its own taskbar button, a system menu and a close box; no minimise or maximise box.
    setWindowFlags(kMainWindowFlags);
    QIcon icon;
    icon.addFile(QStringLiteral(":/res/icon128-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/res/icon128-32.png"), QSize(32, 32));
    setWindowIcon(icon);
    setFont(TemplateFont(8));

    m_timerCorrection.setSingleShot(true);
    m_timerCorrection.setTimerType(Qt::PreciseTimer); // a coarse one comes up to 5% early
    connect(&m_timerCorrection, &QTimer::timeout, this, &CDrillDlg::OnCorrectionTimeout);

    BuildMenu();
    BuildClient(layout);
}

CDrillDlg::~CDrillDlg() = default;

void CDrillDlg::BuildMenu() {
    m_menuBar = new QMenuBar(this);
    m_menuSelect = m_menuBar->addMenu(Text(text::kSelect));
    for (int table = 1; table <= 10; ++table) {
        QAction* action = m_menuSelect->addAction(SelectItemText(table));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, table] { OnSelectTable(table); });
        m_actionsTable[size_t(table - 1)] = action;
    }
    // The check marks show the mask each time the menu opens.
    connect(m_menuSelect, &QMenu::aboutToShow, this, &CDrillDlg::OnUpdateSelectTable);
    // A whole selection in one step: all, none, or one table alone (Ctrl+1 ... Ctrl+0).
    m_menuSelect->addSeparator();
    QAction* all = m_menuSelect->addAction(Text(text::kAllTables));
    all->setObjectName(QStringLiteral("allTables"));
    all->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    connect(all, &QAction::triggered, this, [this] { m_logic->OnChooseTables(kAllTables); });
    QAction* none = m_menuSelect->addAction(Text(text::kNoTables));
    none->setObjectName(QStringLiteral("noTables"));
    connect(none, &QAction::triggered, this, [this] { m_logic->OnChooseTables(0); });
    QMenu* only = m_menuSelect->addMenu(Text(text::kOnlyOneTable));
    only->setObjectName(QStringLiteral("onlyOneTable"));
    for (int table = 1; table <= 10; ++table) {
        QAction* action = only->addAction(SelectItemText(table));
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + table % 10)));
        connect(action, &QAction::triggered, this,
                [this, table] { m_logic->OnChooseTables(OnlyTable(table)); });
    }

    m_menuDisplay = m_menuBar->addMenu(Text(text::kDisplay));
    QAction* info = m_menuDisplay->addAction(Text(text::kProgramInformation));
    connect(info, &QAction::triggered, this, &CDrillDlg::OnProgramInformation);
    QAction* fame = m_menuDisplay->addAction(Text(text::kHallOfFame));
    connect(fame, &QAction::triggered, this, &CDrillDlg::OnHallOfFame);
    QAction* saved = m_menuDisplay->addAction(Text(text::kSavedResults));
    connect(saved, &QAction::triggered, this, &CDrillDlg::OnSavedResults);
    QAction* progress = m_menuDisplay->addAction(Text(text::kProgress));
    connect(progress, &QAction::triggered, this, &CDrillDlg::OnProgress);
    m_menuDisplay->addSeparator();
    m_actionLastDrill = m_menuDisplay->addAction(Text(text::kLastDrill));
    m_actionLastDrill->setObjectName(QStringLiteral("lastDrill"));
    m_actionLastDrill->setEnabled(false); // until a drill has written its log
    connect(m_actionLastDrill, &QAction::triggered, this, &CDrillDlg::OnLastDrillResults);
    m_menuDisplay->addSeparator();
    m_actionShowCorrection = m_menuDisplay->addAction(Text(text::kShowCorrection));
    m_actionShowCorrection->setObjectName(QStringLiteral("showCorrection"));
    m_actionShowCorrection->setCheckable(true);
    connect(m_actionShowCorrection, &QAction::triggered, this, &CDrillDlg::OnShowCorrection);
    connect(m_menuDisplay, &QMenu::aboutToShow, this, &CDrillDlg::OnUpdateDisplay);

    // Beside Select and Display, which keep their places.
    m_menuOperation = m_menuBar->addMenu(Text(text::kOperation));
    m_groupOperation = new QActionGroup(this);
    for (int32_t operation = 0; operation < kOperationCount; ++operation) {
        const OperationInfo& info = Operation(operation);
        QAction* action = m_menuOperation->addAction(OperationTitleText(operation));
        action->setObjectName(QStringLiteral("operation") + QLatin1Char(info.letter));
        action->setCheckable(true);
        m_groupOperation->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, operation] { OnSelectOperation(operation); });
        m_actionsOperation[size_t(operation)] = action;
    }
    m_menuOperation->addSeparator();
    m_actionCardLayout = m_menuOperation->addAction(Text(text::kCardLayout));
    m_actionCardLayout->setObjectName(QStringLiteral("cardLayout"));
    m_actionCardLayout->setCheckable(true);
    connect(m_actionCardLayout, &QAction::triggered, this, &CDrillDlg::OnCardLayout);
    connect(m_menuOperation, &QMenu::aboutToShow, this, &CDrillDlg::OnUpdateOperation);
    for (QMenu* menu : {m_menuSelect, m_menuDisplay, m_menuOperation})
        connect(menu, &QMenu::aboutToHide, this, &CDrillDlg::OnMenuClosed, Qt::QueuedConnection);
    OnUpdateDisplay();
    OnUpdateOperation();
}

// The client area of a layout, with the correction panel that covers its problem and answer.
void CDrillDlg::BuildClient(Layout layout) {
    m_client = new QWidget(this);
    m_staticOperator = nullptr;
    if (layout == Layout::Card)
        BuildCardLayout();
    else
        BuildWideLayout();

    m_editAnswer->setObjectName(QStringLiteral("answer"));
    m_buttonNext->setObjectName(QStringLiteral("next"));
    m_buttonRestart->setObjectName(QStringLiteral("restart"));
    // The problem and the typed answer read left to right in every language.
    for (QWidget* area :
         {static_cast<QWidget*>(m_staticProblem), static_cast<QWidget*>(m_staticOperator),
          static_cast<QWidget*>(m_editAnswer)})
        if (area)
            area->setLayoutDirection(Qt::LeftToRight);
    // Template order is tab order; in both layouts the answer box is the first tab stop.
    setTabOrder(m_editAnswer, m_buttonNext);
    setTabOrder(m_buttonNext, m_buttonRestart);
    m_buttonNext->setDefault(true); // Enter presses Next
    connect(m_buttonNext, &QPushButton::clicked, this, &CDrillDlg::OnOK);
    connect(m_buttonRestart, &QPushButton::clicked, this, &CDrillDlg::OnCancel);
    for (QWidget* area :
         {static_cast<QWidget*>(m_staticProblem), static_cast<QWidget*>(m_staticOperator),
          static_cast<QWidget*>(m_staticStatus), static_cast<QWidget*>(m_editAnswer),
          static_cast<QWidget*>(m_panelCorrection)})
        if (area)
            area->installEventFilter(this);
    DescribeAreas();
}

void CDrillDlg::DescribeAreas() {
    m_staticProblem->setAccessibleDescription(tr("Problem"));
    if (m_staticOperator)
        m_staticOperator->setAccessibleDescription(tr("Operator"));
    m_editAnswer->setAccessibleDescription(tr("Answer"));
    m_staticStatus->setAccessibleDescription(tr("Status"));
    // The answer box is labelled by the problem: the number and, in the card layout, the
    // operator beside it.
    m_staticProblem->setBuddy(m_editAnswer);
    if (m_staticOperator)
        m_staticOperator->setBuddy(m_editAnswer);
    m_announcer = new Announcer(m_client);
}

void CDrillDlg::Announce() {
    // Runs once the problem is on the screen and its time has started, so that a screen reader
    // adds nothing to it. The answer box is named by what it asks for, the problem or, while
    // none is asked, the status line (the name prompt, the final result); each new one is said
    // by a notification, and the focus stays in the answer box.
    // The Select items are checked as the mask is, for a screen reader too, not only while the
    // menu is open; every change of the mask restarts, which paints the status.
    OnUpdateSelectTable();
    QString problem = m_staticProblem->text();
    if (m_staticOperator)
        problem = tr("%1 %2").arg(problem, m_staticOperator->text());
    const bool asking = m_logic && m_logic->CurrentState() == DrillLogic::State::Answering;
    const QString name = asking ? problem : m_staticStatus->text();
    if (m_editAnswer->accessibleName() == name)
        return;
    const bool first = m_editAnswer->accessibleName().isEmpty();
    m_editAnswer->setAccessibleName(name);
    // The first is read with the window as it opens.
    if (!first && isVisible())
        m_announcer->Say(name);
}

void CDrillDlg::OnMenuClosed() {
    // A menu closed by Esc leaves the menu bar with the keyboard, its title highlighted, and the
    // next keys would go to it; the pupil goes on typing into the answer box instead. A menu
    // left for the next one with the arrow keys has opened that one by now, and keeps it.
    if (QApplication::activePopupWidget() || focusWidget() != m_menuBar)
        return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(m_menuBar, &escape);
    m_editAnswer->setFocus();
}

void CDrillDlg::AfterDisplayWindow() {
    // Back from a Display window, however it was closed, typing goes on in the answer box.
    activateWindow();
    m_editAnswer->setFocus();
}

QFrame* CDrillDlg::BlackLine(int x, int y, int width, int height) {
    auto* line = new QFrame(m_client);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::black);
    line->setPalette(palette);
    DialogUnits(font()).Place(line, x, y, width, height);
    return line;
}

void CDrillDlg::BuildWideLayout() {
    const DialogUnits du(font());
    m_staticProblem = ProblemText(m_client, "problem");
    du.Place(m_staticProblem, 0, 4, 224, 56);
    m_editAnswer = new AnswerEdit(m_client);
    m_editAnswer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    du.Place(m_editAnswer, 228, 4, 176, 64);
    m_staticStatus = StaticText(m_client, Qt::AlignLeft, "status");
    du.Place(m_staticStatus, 4, 76, 344, 24);
    FitThreeLines(m_staticStatus);
    m_buttonNext = new QPushButton(Text(text::kNext), m_client);
    du.Place(m_buttonNext, 352, 72, 50, 14);
    m_buttonRestart = new QPushButton(Text(text::kRestart), m_client);
    du.Place(m_buttonRestart, 352, 88, 50, 14);
    m_lineTop = BlackLine(0, 0, 404, 1);
    // Over the problem area and the answer box.
    BuildCorrectionPanel(0, 4, 404, 64);
    m_client->resize(du.Size(408, 114));
}

void CDrillDlg::BuildCardLayout() {
    const DialogUnits du(font());
    // Made in reading order, which a screen reader follows: the number, the operator, the
    // answer box under them; then the buttons and the status. Tab order is set apart.
    m_staticProblem = ProblemText(m_client, "problem");
    du.Place(m_staticProblem, 80, 4, 104, 56);
    m_staticOperator = ProblemText(m_client, "operator");
    du.Place(m_staticOperator, 28, 68, 156, 56);
    m_editAnswer = new AnswerEdit(m_client);
    m_editAnswer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    du.Place(m_editAnswer, 8, 132, 176, 64);
    m_buttonNext = new QPushButton(Text(text::kNext), m_client);
    du.Place(m_buttonNext, 8, 4, 50, 14);
    m_buttonRestart = new QPushButton(Text(text::kRestart), m_client);
    du.Place(m_buttonRestart, 8, 20, 50, 14);
    BlackLine(8, 200, 176, 2);
    BlackLine(8, 128, 176, 2);
    m_staticStatus = StaticText(m_client, Qt::AlignLeft, "status");
    du.Place(m_staticStatus, 8, 204, 176, 24);
    FitThreeLines(m_staticStatus);
    m_lineTop = BlackLine(0, 0, 192, 1);
    // Over the operator area and the answer box, below the problem's first number.
    BuildCorrectionPanel(8, 68, 176, 128);
    m_client->resize(du.Size(196, 237));
}

// A pale card with a heading and the fact, above everything it covers; hidden until a wrong
// answer is followed by its correction.
void CDrillDlg::BuildCorrectionPanel(int x, int y, int width, int height) {
    m_panelCorrection = new QFrame(m_client);
    m_panelCorrection->setObjectName(QStringLiteral("correction"));
    m_panelCorrection->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_panelCorrection->setLineWidth(2);
    m_panelCorrection->setAutoFillBackground(true);
    QPalette palette = m_panelCorrection->palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xF3, 0xC4));
    palette.setColor(QPalette::WindowText, QColor(0x8A, 0x5A, 0x00)); // the frame
    m_panelCorrection->setPalette(palette);
    m_labelCorrectionHeading = new QLabel(Text(text::kCorrectionHeading), m_panelCorrection);
    m_labelCorrectionHeading->setObjectName(QStringLiteral("correctionHeading"));
    m_labelCorrectionFact = new QLabel(m_panelCorrection);
    m_labelCorrectionFact->setObjectName(QStringLiteral("correctionFact"));
    m_labelCorrectionFact->setLayoutDirection(Qt::LeftToRight); // a problem, as in its area
    for (QLabel* label : {m_labelCorrectionHeading, m_labelCorrectionFact}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(text);
    }
    m_labelCorrectionHeading->setContentsMargins(0, 2, 0, 2); // room for its descenders
    auto* column = new QVBoxLayout(m_panelCorrection);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(0);
    column->addWidget(m_labelCorrectionHeading);
    column->addWidget(m_labelCorrectionFact, 1);
    DialogUnits(font()).Place(m_panelCorrection, x, y, width, height);
    m_panelCorrection->hide();
}

void CDrillDlg::OnInitDialog() {
    if (!m_random) {
        m_ownRandom =
            std::make_unique<ClockSeededRandom>(static_cast<uint64_t>(std::time(nullptr)));
        m_random = m_ownRandom.get();
    }
    m_fontProblem = ArialWithCellHeight(96);
    m_fontName = ArialWithCellHeight(48);
    m_editAnswer->setFont(m_fontName);
    ApplyFonts();
    FitWindow();
    move(0, 0);

    IDrillView& view = *this;
    m_logic =
        std::make_unique<DrillLogic>(m_app, view, *m_clock, *m_random, m_staticOperator != nullptr);
    m_logic->OnCancel();
    m_editAnswer->setFocus();
    Announce();
}

// The areas' fonts, which the answer box's does not follow: it switches with the drill.
void CDrillDlg::ApplyFonts() {
    m_staticProblem->setFont(m_fontProblem);
    if (m_staticOperator)
        m_staticOperator->setFont(m_fontProblem);
    QFont heading = TemplateFont(12);
    heading.setBold(true);
    m_labelCorrectionHeading->setFont(heading);
    m_labelCorrectionFact->setFont(m_fontName);
}

void CDrillDlg::FitWindow() {
    const int menuHeight = m_menuBar->sizeHint().height();
    m_menuBar->setGeometry(0, 0, m_client->width(), menuHeight);
    m_client->move(0, menuHeight);
    setFixedSize(m_client->width(), m_client->height() + menuHeight);
}

int CDrillDlg::DoModal() {
    OnInitDialog();
    const int result = RunModal(*this);
    // Ended by a signal during the correction of a last answer: the drill is ranked all the
    // same (the hall of fame's list is updated; no window opens any more).
    m_logic->RankSavedDrill();
    return result;
}

void CDrillDlg::OnOK() {
    m_logic->OnOK(m_enterPress ? *m_enterPress : KeyPress{m_clock->Microseconds(), std::nullopt});
}

void CDrillDlg::keyPressEvent(QKeyEvent* event) {
    // Enter from the answer box reaches the dialog, which presses Next: the answer's time ends
    // when the key went down, as its event's stamp says, not when it was handled. The stamp is on
    // the X server's clock, the steady clock's own; a test's clock is another.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    m_enterPress =
        KeyPress{m_clock->Microseconds(), m_ownClock ? ServerStamp(*event) : std::nullopt};
    QDialog::keyPressEvent(event);
    m_enterPress.reset();
}

void CDrillDlg::OnCancel() {
    m_logic->OnCancel();
}

void CDrillDlg::reject() {
    OnCancel();
}

void CDrillDlg::closeEvent(QCloseEvent* event) {
    // The clock of the problem on screen runs on while the question is open.
    if (ShowMessage(this, LoadString(IDS_QUIT), MessageButtons::YesNo)) {
        // A drill whose last answer is in is ranked before the program ends.
        m_logic->RankSavedDrill();
        event->accept();
        QDialog::done(QDialog::Accepted);
    } else {
        event->ignore();
    }
}

void CDrillDlg::OnUpdateSelectTable() {
    for (size_t bit = 0; bit < m_actionsTable.size(); ++bit)
        m_actionsTable[bit]->setChecked((m_app.m_wSelected >> bit) & 1u);
}

void CDrillDlg::OnSelectTable(int table) {
    m_logic->OnSelectTable(table);
}

void CDrillDlg::OnUpdateDisplay() {
    m_actionShowCorrection->setChecked(m_app.m_showCorrection);
    m_actionLastDrill->setEnabled(!m_lastLog.empty());
}

void CDrillDlg::OnUpdateOperation() {
    for (size_t operation = 0; operation < m_actionsOperation.size(); ++operation)
        m_actionsOperation[operation]->setChecked(int32_t(operation) == m_app.m_nOperation);
    m_actionCardLayout->setChecked(m_layout == Layout::Card);
}

void CDrillDlg::OnSelectOperation(int32_t operation) {
    m_logic->OnSelectOperation(operation, m_operationSwitch);
    OnUpdateOperation(); // a No to the question keeps the operation, and its mark
}

void CDrillDlg::OnCardLayout(bool card) {
    RebuildLayout(card ? Layout::Card : Layout::Wide);
}

void CDrillDlg::OnShowCorrection(bool on) {
    m_app.m_showCorrection = on;
}

void CDrillDlg::OnProgramInformation() {
    CAboutDlg dlg(this);
    dlg.DoModal();
    AfterDisplayWindow();
}

void CDrillDlg::OnHallOfFame() {
    CHallOfFameDlg dlg(m_app, {}, 0, this);
    dlg.DoModal();
    AfterDisplayWindow();
}

void CDrillDlg::OnSavedResults() {
    CResultsFileDlg dlg(this);
    dlg.setDirectory(QString::fromStdString(m_app.ResultsFolder()));
    dlg.DoModal();
    AfterDisplayWindow();
}

void CDrillDlg::OnProgress() {
    ProgressDlg dlg(m_app, this);
    dlg.DoModal();
    AfterDisplayWindow();
}

// The browser on the log the last drill wrote, selected, its answers listed at once.
void CDrillDlg::OnLastDrillResults() {
    if (m_lastLog.empty())
        return;
    const QString log = QString::fromStdString(m_lastLog);
    CResultsFileDlg dlg(this);
    dlg.setDirectory(QString::fromStdString(m_app.ResultsFolder()));
    dlg.selectFile(log);
    dlg.OnFileNameChange(log);
    dlg.DoModal();
    AfterDisplayWindow();
}

// The other layout's client area in place of this one, at the same place on the screen: the
// drill goes on as it was, its texts, the answer being typed and its font carried over.
void CDrillDlg::RebuildLayout(Layout layout) {
    if (layout == m_layout)
        return;
    const QPoint at = pos();
    const QString status = m_staticStatus->text();
    const QString answer = m_editAnswer->text();
    const QFont answerFont = m_editAnswer->font();
    const std::string fact = m_correctionFact;
    m_timerCorrection.stop(); // the correction gets its full time again in the new window
    m_correctionFact.clear();
    delete m_client;
    m_layout = layout;
    BuildClient(layout);
    m_editAnswer->setFont(answerFont);
    ApplyFonts();
    m_editAnswer->setText(answer);
    m_staticStatus->setText(status);
    m_logic->OnLayoutChanged(m_staticOperator != nullptr);
    if (!fact.empty())
        ShowCorrection(fact);
    FitWindow();
    m_client->show();
    move(at);
    m_editAnswer->setFocus();
    OnUpdateOperation();
}

void CDrillDlg::SetProblemText(const std::string& text) {
    m_staticProblem->ShowText(QString::fromStdString(text));
}

void CDrillDlg::SetOperatorText(const std::string& text) {
    if (m_staticOperator)
        m_staticOperator->ShowText(QString::fromStdString(text));
}

void CDrillDlg::SetAnswerText(const std::string& text) {
    m_editAnswer->setText(QString::fromStdString(text));
}

std::string CDrillDlg::AnswerText() const {
    return m_editAnswer->text().toStdString();
}

void CDrillDlg::SetStatusText(const std::string& text) {
    m_staticStatus->setText(
        QString::fromStdString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void CDrillDlg::FocusAnswer(bool selectAll) {
    m_editAnswer->setFocus();
    if (selectAll)
        m_editAnswer->selectAll();
}

void CDrillDlg::SetAnswerFont(AnswerFont font) {
    m_editAnswer->setFont(font == AnswerFont::Problem ? m_fontProblem : m_fontName);
}

bool CDrillDlg::AskYesNo(const std::string& text) {
    return ShowMessage(this, text, MessageButtons::YesNo);
}

void CDrillDlg::Tell(const std::string& text) {
    ShowMessage(this, text, MessageButtons::Ok);
}

std::optional<int64_t> CDrillDlg::ShowNow() {
    // Paint the problem now, so the response time starts when the pupil can see it: one pass
    // paints and flushes it, and the time starts once the display server has its pixels. The
    // status and the emptied answer box are kept out of that pass (their paints would delay the
    // problem's pixels: the status's text layout alone takes 0.1 to 0.3 ms) and follow with the
    // next ordinary update, within the same frame.
    if (!isVisible())
        return std::nullopt;
    QRegion changed = m_staticProblem->geometry();
    if (m_staticOperator)
        changed += m_staticOperator->geometry();
    const int64_t paintStart = m_clock->Microseconds();
    m_editAnswer->setUpdatesEnabled(false);
    m_staticStatus->setUpdatesEnabled(false);
    m_client->repaint(changed);
    m_staticStatus->setUpdatesEnabled(true); // each asks for its paint
    m_editAnswer->setUpdatesEnabled(true);
    return m_displaySync.Sync(*m_clock, m_ownClock != nullptr, paintStart,
                              changed.translated(m_client->pos()));
}

bool CDrillDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !m_settlePending) {
        m_settlePending = true;
        QTimer::singleShot(0, this, &CDrillDlg::SettleDisplay);
    }
    return QDialog::eventFilter(watched, event);
}

void CDrillDlg::SettleDisplay() {
    // On an X server with shared memory, a paint over pixels whose last copy the server may not
    // have read yet first waits a round trip for the server. Paints of the areas a new problem
    // changes are followed, once the event loop is idle, by a repaint of one pixel of the top
    // line: that one waits instead, outside the time between Enter and the next problem, and
    // leaves only its own pixel outstanding. The window is watched for the server's stamps of its
    // paints from its first idle moment on, before any problem is timed.
    m_settlePending = false;
    if (isVisible()) {
        m_lineTop->repaint(0, 0, 1, 1);
        m_displaySync.Watch(*this);
    }
    Announce();
}

void CDrillDlg::SaveResults(const std::string& name, const AnswerRecords& answers) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string folder = m_app.ResultsFolder();
    SavedLog saved = SaveResultsLog(folder, m_app.m_nOperation, name, answers, local);
    m_saveError = std::move(saved.error);
    // Only a log that is there can be shown as the last drill's, under the name it took.
    m_lastLog = m_saveError ? std::string() : std::move(saved.path);
    m_actionLastDrill->setEnabled(!m_lastLog.empty());
    if (m_saveError)
        ShowMessage(this, m_saveError->Text(), MessageButtons::Ok);
}

void CDrillDlg::RunHallOfFame(const std::string& name, int32_t score) {
    CHallOfFameDlg dlg(m_app, name, score, this);
    dlg.SetAlreadyTold(std::exchange(m_saveError, std::nullopt));
    dlg.DoModal();
    AfterDisplayWindow();
}

void CDrillDlg::ShowCorrection(const std::string& fact) {
    m_correctionFact = fact;
    const QString shown = QString::fromStdString(fact);
    // The fact fits the panel's width, inside its frame and margins.
    const int room = m_panelCorrection->contentsRect().width() - 8;
    m_labelCorrectionFact->setFont(ProblemLabel::FittingFont(m_fontName, shown, room));
    m_labelCorrectionFact->setText(shown);
    m_panelCorrection->setAccessibleName(m_labelCorrectionHeading->text() + QLatin1Char(' ') +
                                         shown);
    // Typing goes nowhere while the correction covers the answer box; Enter still ends it.
    m_editAnswer->setReadOnly(true);
    m_panelCorrection->raise();
    m_panelCorrection->show();
    // A screen reader announces it; the focus stays in the answer box.
    m_announcer->Say(m_panelCorrection->accessibleName());
    m_timerCorrection.start(int(kCorrectionShownMs));
}

// The correction's time is up. While a question or another window is open over the drill, the
// next problem waits until it is closed: the pupil could not see it, nor answer it.
void CDrillDlg::OnCorrectionTimeout() {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this) {
        m_timerCorrection.start(kCorrectionRetryMs);
        return;
    }
    m_logic->EndCorrection();
}

void CDrillDlg::HideCorrection() {
    m_timerCorrection.stop();
    m_correctionFact.clear();
    m_panelCorrection->hide();
    m_editAnswer->setReadOnly(false);
}

} // namespace pelmora
