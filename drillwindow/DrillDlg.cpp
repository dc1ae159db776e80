#include "drillwindow/DrillDlg.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <ctime>

#include "drillwindow/CorrectionCard.h"
#include "drillwindow/DrillArea.h"
#include "drillwindow/DrillMenus.h"
#include "drillwindow/DrillView.h"
#include "drillwindow/IDisplayWindows.h"
#include "drillwindow/PracticeRun.h"
#include "drillwindow/ProblemLabel.h"
#include "drillwindow/Spoken.h"
#include "res/Strings.h"
#include "ui/Announcer.h"
#include "ui/DialogUnits.h"
#include "ui/Fonts.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/ScreenRoom.h"
#include "ui/WindowFlags.h"

namespace pelmora {

namespace {

// The program's main window, as a screen reader should take it: a frame, not a dialog. A
// dialog's labels are read before anything that appears in it, so each new problem was heard
// after the whole status line.
QAccessibleInterface* DrillWindowAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(CDrillDlg::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

CDrillDlg::CDrillDlg(AppState& app, IDisplayWindows& windows, Layout layout, IClock* clock,
                     IRandom* random, QWidget* parent)
    : QDialog(parent), m_app(app), m_windows(windows), m_layout(layout) {
    static const bool accessible = (QAccessible::installFactory(DrillWindowAccessible), true);
    Q_UNUSED(accessible);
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

    m_menus = new DrillMenus(this, m_app);
    m_menus->SetLayout(layout);
    m_menus->UpdateOperation();
    ConnectMenus();
    // The status line, said when the pupil asks for it: each new problem says only the problem.
    auto* sayStatus = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this);
    connect(sayStatus, &QShortcut::activated, this,
            [this] { m_area->Announcements().Say(m_area->Status()->text()); });
    m_view = std::make_unique<DrillView>(*this, m_app, *m_clock, m_ownClock != nullptr, m_windows,
                                         *m_menus);
    m_view->SetRoundEnded([this](const AnswerRecords& answers) { OnRoundEnded(answers); });
    BuildClient(layout);
}

CDrillDlg::~CDrillDlg() = default;

QMenu* CDrillDlg::SelectMenu() const {
    return m_menus->Select();
}

QMenu* CDrillDlg::DisplayMenu() const {
    return m_menus->Display();
}

QMenu* CDrillDlg::OperationMenu() const {
    return m_menus->Operation();
}

QFrame* CDrillDlg::CorrectionPanel() const {
    return m_area->Card().Panel();
}

QLabel* CDrillDlg::CorrectionFact() const {
    return m_area->Card().Fact();
}

void CDrillDlg::ConnectMenus() {
    connect(m_menus, &DrillMenus::selectTable, this, &CDrillDlg::OnSelectTable);
    connect(m_menus, &DrillMenus::chooseTables, this, [this](uint16_t mask) {
        m_logic->OnChooseTables(mask);
        ForgetLeftPractice();
    });
    connect(m_menus, &DrillMenus::practice, this, &CDrillDlg::OnPractice);
    connect(m_menus, &DrillMenus::programInformation, this, &CDrillDlg::OnProgramInformation);
    connect(m_menus, &DrillMenus::hallOfFame, this, &CDrillDlg::OnHallOfFame);
    connect(m_menus, &DrillMenus::savedResults, this, &CDrillDlg::OnSavedResults);
    connect(m_menus, &DrillMenus::progress, this, &CDrillDlg::OnProgress);
    connect(m_menus, &DrillMenus::lastDrillResults, this, &CDrillDlg::OnLastDrillResults);
    connect(m_menus, &DrillMenus::showCorrection, this,
            [this](bool on) { m_app.m_showCorrection = on; });
    connect(m_menus, &DrillMenus::selectOperation, this, &CDrillDlg::OnSelectOperation);
    connect(m_menus, &DrillMenus::cardLayout, this, &CDrillDlg::OnCardLayout);
    connect(m_menus, &DrillMenus::closed, this, &CDrillDlg::OnMenuClosed);
}

// The client area of a layout, with the correction card that covers its problem and answer.
void CDrillDlg::BuildClient(Layout layout) {
    m_area = std::make_unique<DrillArea>(this, layout, *m_clock);
    m_view->SetArea(m_area.get());
    connect(m_area->Next(), &QPushButton::clicked, this, &CDrillDlg::OnOK);
    connect(m_area->Restart(), &QPushButton::clicked, this, &CDrillDlg::OnCancel);
    connect(&m_area->Card(), &CorrectionCard::timeUp, this, [this] { m_logic->EndCorrection(); });
    for (QWidget* area :
         {static_cast<QWidget*>(m_area->Problem()), static_cast<QWidget*>(m_area->OperatorArea()),
          static_cast<QWidget*>(m_area->Status()), static_cast<QWidget*>(m_area->Answer()),
          static_cast<QWidget*>(m_area->Card().Panel())})
        if (area)
            area->installEventFilter(this);
}

void CDrillDlg::Announce() {
    // Runs once the problem is on the screen and its time has started, so that a screen reader
    // adds nothing to it. The answer box is named by what it asks for, the problem or, while
    // none is asked, the status line (the name prompt, the final result); each new one is said
    // by a notification, and the focus stays in the answer box.
    // The Select items are checked as the mask is, for a screen reader too, not only while the
    // menu is open; every change of the mask restarts, which paints the status.
    m_menus->UpdateSelectTable();
    const QString name = SpokenName();
    QLineEdit* answer = m_area->Answer();
    if (answer->accessibleName() == name)
        return;
    const bool first = answer->accessibleName().isEmpty();
    answer->setAccessibleName(name);
    // The first is read with the window as it opens.
    if (!first && isVisible())
        m_area->Announcements().Say(name);
}

// The problem in words while one is asked, the right answer in words while a correction shows,
// the status line otherwise (the name prompt, the final result).
QString CDrillDlg::SpokenName() const {
    const DrillLogic::State state =
        m_logic ? m_logic->CurrentState() : DrillLogic::State::NameEntry;
    const ProblemDescription problem =
        DescribeProblem(m_logic ? m_logic->m_nCurrent : 0, m_app.m_nOperation);
    if (state == DrillLogic::State::Answering)
        return SpokenProblem(problem, m_app.m_nOperation);
    if (state == DrillLogic::State::Correcting)
        return SpokenCorrection(problem, m_app.m_nOperation);
    return m_area->Status()->text();
}

void CDrillDlg::OnMenuClosed() {
    // A menu closed by Esc leaves the menu bar with the keyboard, its title highlighted, and the
    // next keys would go to it; the pupil goes on typing into the answer box instead. A menu
    // left for the next one with the arrow keys has opened that one by now, and keeps it.
    if (QApplication::activePopupWidget() || focusWidget() != m_menus->Bar())
        return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(m_menus->Bar(), &escape);
    m_area->Answer()->setFocus();
}

void CDrillDlg::OnInitDialog() {
    if (!m_random) {
        m_ownRandom =
            std::make_unique<ClockSeededRandom>(static_cast<uint64_t>(std::time(nullptr)));
        m_random = m_ownRandom.get();
    }
    m_view->SetFonts(ArialWithCellHeight(96), ArialWithCellHeight(48));
    m_area->Answer()->setFont(m_view->NameFont());
    ApplyFonts();
    FitWindow();
    move(0, 0);

    m_logic = std::make_unique<DrillLogic>(m_app, *m_view, *m_clock, *m_random,
                                           m_area->OperatorArea() != nullptr);
    m_view->SetPresented([this](int64_t presentedUs) { m_logic->ProblemPresented(presentedUs); });
    m_logic->OnCancel();
    m_area->Answer()->setFocus();
    Announce();
}

// The areas' fonts, which the answer box's does not follow: it switches with the drill.
void CDrillDlg::ApplyFonts() {
    m_area->Problem()->setFont(m_view->ProblemFont());
    if (m_area->OperatorArea())
        m_area->OperatorArea()->setFont(m_view->ProblemFont());
    QFont heading = TemplateFont(12);
    heading.setBold(true);
    m_area->Card().SetFonts(heading, m_view->NameFont());
}

void CDrillDlg::FitWindow() {
    QMenuBar* bar = m_menus->Bar();
    const int menuHeight = bar->sizeHint().height();
    QWidget* shown = ScrolledWhereShort(RoomOnScreen(*this) - QSize(0, menuHeight));
    bar->setGeometry(0, 0, shown->width(), menuHeight);
    shown->move(0, menuHeight);
    setFixedSize(shown->width(), shown->height() + menuHeight);
}

// The client area as the template places it wherever the screen holds it. On a screen too
// small for it (the card layout at a scale of 2 on 1366 x 768) it scrolls, from the top, where
// the problem and the answer box are: nothing of it is cut and nothing is drawn smaller.
QWidget* CDrillDlg::ScrolledWhereShort(QSize room) {
    QWidget* client = m_area->Client();
    if (m_scroll && m_scroll->widget() == client) {
        m_scroll->takeWidget();
        client->setParent(this);
        client->show();
    }
    delete m_scroll;
    m_scroll = nullptr;
    const QSize whole = client->size();
    if (whole.width() <= room.width() && whole.height() <= room.height())
        return client;
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("clientScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus); // the answer box keeps it
    m_scroll->setWidget(client);
    // Each scroll bar takes room from the other direction.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    bool down = whole.height() > room.height();
    const bool across = whole.width() + (down ? bar : 0) > room.width();
    down = down || whole.height() + (across ? bar : 0) > room.height();
    m_scroll->resize(QSize(whole.width() + (down ? bar : 0), whole.height() + (across ? bar : 0))
                         .boundedTo(room));
    m_scroll->show();
    return m_scroll;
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
    const KeyPress enter =
        m_enterPress ? *m_enterPress : KeyPress{m_clock->Microseconds(), std::nullopt};
    m_view->TakePresentations(); // the problem's presentation, if the compositor has told it
    // Between a session's rounds, Enter asks the next one.
    if (m_practice && !m_practice->Ended() &&
        m_logic->CurrentState() == DrillLogic::State::Finished) {
        m_logic->StartRound(m_practice->Name(), m_practice->Round());
        return;
    }
    m_logic->OnOK(enter);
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
    ForgetLeftPractice();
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

void CDrillDlg::OnSelectTable(int table) {
    m_logic->OnSelectTable(table);
    ForgetLeftPractice();
}

void CDrillDlg::OnSelectOperation(int32_t operation) {
    m_logic->OnSelectOperation(operation, m_operationSwitch);
    ForgetLeftPractice();
    m_menus->UpdateOperation(); // a No to the question keeps the operation, and its mark
}

void CDrillDlg::OnCardLayout(bool card) {
    RebuildLayout(card ? Layout::Card : Layout::Wide);
}

void CDrillDlg::ForgetLeftPractice() {
    if (m_practice && !m_logic->InRound() && m_logic->CurrentState() != DrillLogic::State::Finished)
        m_practice.reset();
}

// At the name entry the name typed, refused as the drill refuses it; later the drill's own.
std::optional<std::string> CDrillDlg::PracticeName() {
    if (m_logic->CurrentState() != DrillLogic::State::NameEntry)
        return m_logic->m_strName;
    const std::string name = m_view->AnswerText();
    if (name.empty()) {
        m_view->Tell(tr("Type your name first, and then choose Practice.").toStdString());
        return std::nullopt;
    }
    if (!IsAcceptableName(name)) {
        m_view->Tell(LoadString(IDS_BAD_NAME));
        return std::nullopt;
    }
    return name;
}

void CDrillDlg::OnPractice() {
    if (const std::optional<std::string> name = PracticeName())
        StartPractice(*name);
    m_view->AfterDisplayWindow();
}

// A history that cannot be read leaves the tables' facts to practise, after saying why; damaged
// logs are only not counted. A cancelled reading starts nothing.
void CDrillDlg::StartPractice(const std::string& name) {
    const std::optional<IDisplayWindows::PupilHistory> history =
        m_windows.ReadHistory(this, name, m_app.m_nOperation);
    if (!history)
        return;
    if (!history->failure.isEmpty())
        m_view->Tell(tr("%1\nPractice starts with the facts of the tables chosen.")
                         .arg(history->failure)
                         .toStdString());
    const PracticeRules rules{m_app.m_fluentSeconds, size_t(std::max(1, m_app.m_practiceProblems)),
                              size_t(std::max(1, m_app.m_practiceRounds))};
    auto run = std::make_unique<PracticeRun>(
        name,
        pelmora::StartPractice(history->read, name, m_app.m_nOperation, m_app.m_wSelected, rules,
                               *m_random),
        m_app.m_fluentSeconds);
    // A drill or round under way asks first; a No keeps it, and any session it belongs to.
    if (m_logic->StartRound(name, run->Round()))
        m_practice = std::move(run);
}

void CDrillDlg::OnRoundEnded(const AnswerRecords& answers) {
    if (!m_practice)
        return;
    m_view->SetStatusText(m_practice->Finish(answers).toStdString());
    if (m_practice->Ended())
        m_practice.reset();
}

void CDrillDlg::OnProgramInformation() {
    m_windows.ProgramInformation(this);
    m_view->AfterDisplayWindow();
}

void CDrillDlg::OnHallOfFame() {
    m_windows.HallOfFame(this, {}, 0, std::nullopt);
    m_view->AfterDisplayWindow();
}

void CDrillDlg::OnSavedResults() {
    m_windows.SavedResults(this, QString());
    m_view->AfterDisplayWindow();
}

void CDrillDlg::OnProgress() {
    // Opened after a drill, it shows that pupil's first.
    m_windows.Progress(this, m_view->LastLog().empty() ? std::string() : m_logic->m_strName);
    m_view->AfterDisplayWindow();
}

// The browser on the log the last drill wrote, selected, its answers listed at once.
void CDrillDlg::OnLastDrillResults() {
    if (m_view->LastLog().empty())
        return;
    m_windows.SavedResults(this, QString::fromStdString(m_view->LastLog()));
    m_view->AfterDisplayWindow();
}

// The other layout's client area in place of this one, at the same place on the screen: the
// drill goes on as it was, its texts, the answer being typed and its font carried over; a
// correction gets its full time again in the new window.
// How long after a layout switch the window is put back where it stood.
constexpr qint64 kKeepPlaceMs = 2000;

void CDrillDlg::RebuildLayout(Layout layout) {
    if (layout == m_layout)
        return;
    const QPoint at = pos();
    const QString status = m_area->Status()->text();
    const QString answer = m_area->Answer()->text();
    const QFont answerFont = m_area->Answer()->font();
    const QString fact = m_area->Card().Shown();
    m_area.reset();
    m_layout = layout;
    m_menus->SetLayout(layout);
    BuildClient(layout);
    m_area->Answer()->setFont(answerFont);
    ApplyFonts();
    m_area->Answer()->setText(answer);
    m_area->Status()->setText(status);
    m_logic->OnLayoutChanged(m_area->OperatorArea() != nullptr);
    if (!fact.isEmpty())
        m_view->ShowCorrection(fact.toStdString());
    FitWindow();
    m_area->Client()->show();
    move(at);
    m_switchedAt = at;
    m_sinceSwitch.start();
    m_area->Answer()->setFocus();
    m_menus->UpdateOperation();
}

void CDrillDlg::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    if (!m_sinceSwitch.isValid())
        return;
    if (m_sinceSwitch.hasExpired(kKeepPlaceMs))
        m_sinceSwitch.invalidate();
    else if (pos() != m_switchedAt)
        move(m_switchedAt);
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
        m_area->TopLine()->repaint(0, 0, 1, 1);
        m_view->Sync().Watch(*this);
    }
    Announce();
}

} // namespace pelmora
