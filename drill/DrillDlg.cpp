#include "drill/DrillDlg.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <ctime>
#include <utility>

#include "about/AboutDlg.h"
#include "drill/AnswerEdit.h"
#include "drill/ProblemLabel.h"
#include "halloffame/HallOfFameDlg.h"
#include "res/Strings.h"
#include "results/ResultsLog.h"
#include "review/ProgressDlg.h"
#include "review/ResultsFileDlg.h"
#include "ui/DialogUnits.h"
#include "ui/DisplaySync.h"
#include "ui/Fonts.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowFlags.h"

namespace pelmora {

namespace {

QString SelectItemText(int table) {
    return table == 1 ? QStringLiteral("1s table") : QStringLiteral("%1's table").arg(table);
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
    : QDialog(parent), m_app(app) {
    if (!clock)
        m_ownClock = std::make_unique<SteadyClock>();
    m_clock = clock ? clock : m_ownClock.get();
    m_random = random;

    setWindowTitle(QStringLiteral("Pelmora"));
    // Its own taskbar button, a system menu and a close box; no minimise or maximise box.
    setWindowFlags(kMainWindowFlags);
    QIcon icon;
    icon.addFile(QStringLiteral(":/res/icon128-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/res/icon128-32.png"), QSize(32, 32));
    setWindowIcon(icon);
    setFont(TemplateFont(8));

    BuildMenu();
    m_client = new QWidget(this);
    if (layout == Layout::Card)
        BuildCardLayout();
    else
        BuildWideLayout();

    m_editAnswer->setObjectName(QStringLiteral("answer"));
    m_buttonNext->setObjectName(QStringLiteral("next"));
    m_buttonRestart->setObjectName(QStringLiteral("restart"));
    // Template order is tab order; in both layouts the answer box is the first tab stop.
    setTabOrder(m_editAnswer, m_buttonNext);
    setTabOrder(m_buttonNext, m_buttonRestart);
    m_buttonNext->setDefault(true); // Enter presses Next
    connect(m_buttonNext, &QPushButton::clicked, this, &CDrillDlg::OnOK);
    connect(m_buttonRestart, &QPushButton::clicked, this, &CDrillDlg::OnCancel);
    for (QWidget* area :
         {static_cast<QWidget*>(m_staticProblem), static_cast<QWidget*>(m_staticOperator),
          static_cast<QWidget*>(m_staticStatus), static_cast<QWidget*>(m_editAnswer)})
        if (area)
            area->installEventFilter(this);
}

CDrillDlg::~CDrillDlg() = default;

void CDrillDlg::BuildMenu() {
    m_menuBar = new QMenuBar(this);
    m_menuSelect = m_menuBar->addMenu(QStringLiteral("Select"));
    for (int table = 1; table <= 10; ++table) {
        QAction* action = m_menuSelect->addAction(SelectItemText(table));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, table] { OnSelectTable(table); });
    }
    // The check marks show the mask each time the menu opens.
    connect(m_menuSelect, &QMenu::aboutToShow, this, &CDrillDlg::OnUpdateSelectTable);
    m_menuDisplay = m_menuBar->addMenu(QStringLiteral("Display"));
    QAction* info = m_menuDisplay->addAction(QStringLiteral("Program Information..."));
    connect(info, &QAction::triggered, this, &CDrillDlg::OnProgramInformation);
    QAction* fame = m_menuDisplay->addAction(QStringLiteral("Hall of Fame..."));
    connect(fame, &QAction::triggered, this, &CDrillDlg::OnHallOfFame);
    QAction* saved = m_menuDisplay->addAction(QStringLiteral("Saved Results..."));
    connect(saved, &QAction::triggered, this, &CDrillDlg::OnSavedResults);
    QAction* progress = m_menuDisplay->addAction(QStringLiteral("Progress..."));
    connect(progress, &QAction::triggered, this, &CDrillDlg::OnProgress);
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
    m_buttonNext = new QPushButton(QStringLiteral("Next"), m_client);
    du.Place(m_buttonNext, 352, 72, 50, 14);
    m_buttonRestart = new QPushButton(QStringLiteral("Restart"), m_client);
    du.Place(m_buttonRestart, 352, 88, 50, 14);
    m_lineTop = BlackLine(0, 0, 404, 1);
    m_client->resize(du.Size(408, 114));
}

void CDrillDlg::BuildCardLayout() {
    const DialogUnits du(font());
    m_editAnswer = new AnswerEdit(m_client);
    m_editAnswer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    du.Place(m_editAnswer, 8, 132, 176, 64);
    m_buttonNext = new QPushButton(QStringLiteral("Next"), m_client);
    du.Place(m_buttonNext, 8, 4, 50, 14);
    m_buttonRestart = new QPushButton(QStringLiteral("Restart"), m_client);
    du.Place(m_buttonRestart, 8, 20, 50, 14);
    m_staticOperator = ProblemText(m_client, "operator");
    du.Place(m_staticOperator, 28, 68, 156, 56);
    m_staticProblem = ProblemText(m_client, "problem");
    du.Place(m_staticProblem, 80, 4, 104, 56);
    BlackLine(8, 200, 176, 2);
    BlackLine(8, 128, 176, 2);
    m_staticStatus = StaticText(m_client, Qt::AlignLeft, "status");
    du.Place(m_staticStatus, 8, 204, 176, 24);
    FitThreeLines(m_staticStatus);
    m_lineTop = BlackLine(0, 0, 192, 1);
    m_client->resize(du.Size(196, 237));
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
    m_staticProblem->setFont(m_fontProblem);
    if (m_staticOperator)
        m_staticOperator->setFont(m_fontProblem);

    const int menuHeight = m_menuBar->sizeHint().height();
    m_menuBar->setGeometry(0, 0, m_client->width(), menuHeight);
    m_client->move(0, menuHeight);
    setFixedSize(m_client->width(), m_client->height() + menuHeight);
    move(0, 0);

    IDrillView& view = *this;
    m_logic =
        std::make_unique<DrillLogic>(m_app, view, *m_clock, *m_random, m_staticOperator != nullptr);
    m_logic->OnCancel();
    m_editAnswer->setFocus();
}

int CDrillDlg::DoModal() {
    OnInitDialog();
    return RunModal(*this);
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
        event->accept();
        QDialog::done(QDialog::Accepted);
    } else {
        event->ignore();
    }
}

void CDrillDlg::OnUpdateSelectTable() {
    const QList<QAction*> items = m_menuSelect->actions();
    for (int bit = 0; bit < items.size(); ++bit)
        items[bit]->setChecked((m_app.m_wSelected >> bit) & 1u);
}

void CDrillDlg::OnSelectTable(int table) {
    m_logic->OnSelectTable(table);
}

void CDrillDlg::OnProgramInformation() {
    CAboutDlg dlg(this);
    dlg.DoModal();
}

void CDrillDlg::OnHallOfFame() {
    CHallOfFameDlg dlg(m_app, {}, 0, this);
    dlg.DoModal();
}

void CDrillDlg::OnSavedResults() {
    CResultsFileDlg dlg(this);
    dlg.setDirectory(QString::fromStdString(m_app.ResultsFolder()));
    dlg.DoModal();
}

void CDrillDlg::OnProgress() {
    ProgressDlg dlg(m_app, this);
    dlg.DoModal();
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
    // Paint the problem and the status now, so the response time starts when the pupil can see
    // them; one pass paints and flushes both, and the time starts once the display server has
    // their pixels. The emptied answer box follows with the next ordinary update, within the same
    // frame.
    if (!isVisible())
        return std::nullopt;
    QRegion changed = m_staticProblem->geometry();
    if (m_staticOperator)
        changed += m_staticOperator->geometry();
    changed += m_staticStatus->geometry();
    m_client->repaint(changed);
    return SyncDisplay(*m_clock);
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
    // leaves only its own pixel outstanding.
    m_settlePending = false;
    if (isVisible())
        m_lineTop->repaint(0, 0, 1, 1);
}

void CDrillDlg::SaveResults(const std::string& name, const AnswerRecords& answers) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    m_saveError = WriteResultsLog(m_app.ResultsFolder(), m_app.m_nOperation, name, answers, local);
    if (m_saveError)
        ShowMessage(this, m_saveError->Text(), MessageButtons::Ok);
}

void CDrillDlg::RunHallOfFame(const std::string& name, int32_t score) {
    CHallOfFameDlg dlg(m_app, name, score, this);
    dlg.SetAlreadyTold(std::exchange(m_saveError, std::nullopt));
    dlg.DoModal();
}

} // namespace pelmora
