#include "progress/ProgressDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <exception>
#include <mutex>

#include "progress/ProgressWindowText.h"
#include "ui/Announcer.h"
#include "ui/ChoiceValue.h"
#include "ui/Languages.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowFlags.h"

namespace pelmora {

namespace {

QString OperationTitle(int operation) {
    return OperationTitleText(operation);
}

ProgressDlg::ReadingHook& Hook() {
    static ProgressDlg::ReadingHook hook;
    return hook;
}

} // namespace

void ProgressDlg::SetReadingHook(ReadingHook hook) {
    Hook() = std::move(hook);
}

ProgressDlg::ProgressDlg(const AppState& app, QWidget* parent, std::string pupil)
    : QDialog(parent), m_fluentSeconds(app.m_fluentSeconds), m_firstPupil(std::move(pupil)) {
    setWindowTitle(tr("Progress"));
    setWindowFlags(kDialogFlags);
    m_folder = Text(app.ResultsFolder());
    // The operation being drilled is the one shown first.
    m_firstOperation = std::clamp(app.m_nOperation, 0, kOperationCount - 1);
    QLayout* choices = BuildChoices(m_firstOperation);
    // The count and the bar take the picture's place while the folder is read: the window is
    // as large from the start as it will be.
    m_stackPicture = new QStackedWidget(this);
    m_stackPicture->addWidget(ScrolledPicture());
    m_stackPicture->addWidget(BuildReading());
    QLayout* buttons = BuildButtons();
    m_announcer = new Announcer(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_stackPicture, 1);
    layout->addLayout(buttons);
    setSizeGripEnabled(true);
    setTabOrder(m_comboView, m_comboPupil);
    setTabOrder(m_comboPupil, m_comboOperation);
    setTabOrder(m_comboOperation, m_map);
    setTabOrder(m_map, m_classView->First());
    setTabOrder(m_classView->Last(), m_buttonSave);
    setTabOrder(m_buttonSave, m_buttonPrint);
    setTabOrder(m_buttonPrint, m_buttonPdf);
    setTabOrder(m_buttonPdf, m_buttonClose);

    connect(m_comboPupil, &QComboBox::currentIndexChanged, this, &ProgressDlg::OnChoice);
    connect(m_comboOperation, &QComboBox::currentIndexChanged, this, &ProgressDlg::OnChoice);
    connect(m_map, &FactMapView::currentChanged, this, &ProgressDlg::OnCurrentFact);
    connect(m_buttonSave, &QPushButton::clicked, this, &ProgressDlg::OnSavePicture);
    connect(m_buttonPrint, &QPushButton::clicked, this, &ProgressDlg::OnPrint);
    connect(m_buttonPdf, &QPushButton::clicked, this, &ProgressDlg::OnSavePdf);
    connect(m_comboView, &QComboBox::currentIndexChanged, this, &ProgressDlg::OnView);
    connect(m_classView, &ClassView::pupilChosen, this, &ProgressDlg::OnPupilChosen);
    connect(m_buttonClose, &QPushButton::clicked, this, &QDialog::accept);
    // A choice changed by keys is heard at once: a screen reader says no combo box's new value.
    for (QComboBox* box : {m_comboView, m_comboPupil, m_comboOperation})
        connect(box, &QComboBox::currentTextChanged, this, [this, box](const QString& text) {
            if (box->hasFocus())
                m_announcer->Say(text);
        });
    ReadFolder(app.ResultsFolder());
    // A dialog opens over its parent, so on the parent's screen.
    const QScreen* on = parent ? parent->window()->screen() : screen();
    if (on) {
        FitPictureTo(on->availableGeometry());
        resize(FittingSize(on->availableGeometry()));
    }
}

ProgressDlg::~ProgressDlg() = default;

bool ProgressDlg::ClassShown() const {
    return m_comboView->currentIndex() == static_cast<int>(View::Class);
}

bool ProgressDlg::Reading() const {
    return m_reading && m_reading->Running();
}

void ProgressDlg::done(int result) {
    if (m_reading)
        m_reading->Cancel(); // closing: the rest of the folder is not wanted
    QDialog::done(result);
}

void ProgressDlg::ReadFolder(const std::string& folder) {
    // No folder yet (no drill has finished) is no failure: there is just nothing to show.
    if (!QFileInfo(m_folder).isDir()) {
        FillIn();
        return;
    }
    m_stackPicture->setCurrentWidget(m_panelReading);
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_comboPupil, m_comboOperation, m_buttonSave, m_buttonPrint, m_buttonPdf})
        control->setEnabled(false);
    m_buttonClose->setFocus();
    ShowCount(0, 0);
    // Reading can fail as a whole (no memory, no thread to be had): the window then says the
    // folder could not be read, and the drill behind it goes on.
    try {
        m_reading = std::make_unique<FolderReading>(
            folder, this, [this](size_t done, size_t total) { ShowCount(done, total); },
            [this] { OnRead(); }, Hook());
    } catch (const std::exception& e) {
        m_reading.reset();
        m_progress = {};
        m_readingFailure = ReadingFailureText(e);
        FillIn();
    }
}

void ProgressDlg::OnRead() {
    FolderReading::Result result = m_reading->Take();
    if (m_reading->Cancelled())
        return; // the window is closing
    m_progress = std::move(result.read);
    m_readingFailure = std::move(result.failure);
    m_reading.reset();
    FillIn();
}

void ProgressDlg::ShowCount(size_t done, size_t total) {
    if (total == 0) { // the folder is being listed
        m_barReading->setRange(0, 0);
        m_labelCount->setText(tr("Looking for results logs..."));
        return;
    }
    // A tenth of a second between counts is as often as an eye follows them; each count shown
    // is also an event a screen reader must work through, a hundred of them on every reading.
    // The first files read are shown at once, and the latest count once its tenth is over,
    // so a reading held up shows how far it got.
    constexpr qint64 kCountMs = 100;
    m_countLatest = {done, total};
    const bool soon = m_countShown.isValid() && m_countShown.elapsed() < kCountMs;
    if (done < total && m_countShownDone > 0 && soon) {
        if (!m_countDue) {
            m_countDue = true;
            QTimer::singleShot(kCountMs - m_countShown.elapsed(), this, [this] {
                m_countDue = false;
                if (Reading())
                    ShowCount(m_countLatest.first, m_countLatest.second);
            });
        }
        return;
    }
    m_countShown.start();
    m_countShownDone = done;
    m_barReading->setRange(0, static_cast<int>(std::min<size_t>(total, INT_MAX)));
    m_barReading->setValue(static_cast<int>(std::min<size_t>(done, INT_MAX)));
    m_labelCount->setText(
        tr("%1 of %n logs read", nullptr, static_cast<int>(std::min<size_t>(total, INT_MAX)))
            .arg(done));
}

void ProgressDlg::FillIn() {
    const bool wasReading = m_stackPicture->currentWidget() == m_panelReading;
    {
        // The picture is drawn once, below, for the choice restored.
        const QSignalBlocker block(m_comboPupil);
        for (const std::string& name : m_progress.pupils)
            m_comboPupil->addItem(IsolatedName(name));
        RestoreLastChoice(m_firstOperation);
    }
    RefreshHeardValue(m_comboPupil);
    ShowFailures();
    for (QWidget* control : std::initializer_list<QWidget*>{m_comboPupil, m_comboOperation,
                                                            m_buttonPrint, m_buttonPdf})
        control->setEnabled(true);
    const bool whole = ClassShown();
    m_buttonSave->setEnabled(!whole);
    m_stackPicture->setCurrentWidget(m_panelPicture);
    OnChoice();
    if (whole)
        FitClass();
    if (!focusWidget() || focusWidget() == m_buttonClose)
        m_comboPupil->setFocus();
    if (wasReading && isVisible())
        m_announcer->Say(m_labelCount->text());
}

void ProgressDlg::ShowFailures() {
    m_labelFailures->clear();
    m_labelFailures->setToolTip({});
    if (!m_readingFailure.isEmpty()) {
        m_labelFailures->setText(m_readingFailure);
    } else if (!m_progress.failures.empty()) {
        const auto& first = m_progress.failures.front();
        m_labelFailures->setText(
            tr("%n of the files could not be read, among them %1: %2", nullptr,
               static_cast<int>(m_progress.failures.size()))
                .arg(Text(first.path.substr(first.path.rfind('/') + 1)), Text(first.why)));
        QString all;
        constexpr size_t kListed = 20;
        for (size_t i = 0; i < m_progress.failures.size() && i < kListed; ++i)
            all += Text(m_progress.failures[i].path + ": " + m_progress.failures[i].why) + '\n';
        if (m_progress.failures.size() > kListed)
            all +=
                tr("and %n more", nullptr, static_cast<int>(m_progress.failures.size() - kListed));
        // A tooltip has no plain-text setting: the text goes escaped, one unwrapped line per
        // file as plain text would show it.
        m_labelFailures->setToolTip(
            QStringLiteral("<p style='white-space:pre'>%1</p>").arg(all.trimmed().toHtmlEscaped()));
    } else if (m_progress.drills.empty()) {
        m_labelFailures->setText(tr("No results logs in %1 yet.").arg(m_folder));
    }
    m_labelFailures->setVisible(!m_labelFailures->text().isEmpty());
}

// The pupil who has just drilled is the one asking; else whoever drilled last under the
// operation is most likely the one; without a drill of it, whoever drilled last.
void ProgressDlg::RestoreLastChoice(int operation) {
    const auto named = std::find(m_progress.pupils.begin(), m_progress.pupils.end(), m_firstPupil);
    if (!m_firstPupil.empty() && named != m_progress.pupils.end()) {
        m_comboPupil->setCurrentIndex(static_cast<int>(named - m_progress.pupils.begin()));
        return;
    }
    const DrillSummary* latest = nullptr;
    for (const DrillSummary& d : m_progress.drills)
        if (d.IsDrill() && (!latest || d.operation == operation || latest->operation != operation))
            latest = &d;
    if (latest)
        m_comboPupil->setCurrentIndex(static_cast<int>(latest->pupil));
}

QSize ProgressDlg::FrameSize() const {
    // The frame is known only once the window manager has framed the window; until then, room
    // for a title bar and thin borders.
    const QSize frame = frameGeometry().size() - geometry().size();
    return frame.width() <= 0 && frame.height() <= 0 ? QSize(16, 40) : frame;
}

QSize ProgressDlg::FittingSize(const QRect& available) const {
    return sizeHint().boundedTo(available.size() - FrameSize()).expandedTo(minimumSizeHint());
}

QSize ProgressDlg::minimumSizeHint() const {
    QSize least = QDialog::minimumSizeHint();
    // A layout that holds a wrapping text reports its least height for the text on one line.
    if (layout() && layout()->hasHeightForWidth())
        least.setHeight(
            std::max(least.height(), layout()->totalMinimumHeightForWidth(least.width())));
    return least;
}

int ProgressDlg::DoModal() {
    return RunModal(*this);
}

void ProgressDlg::OnChoice() {
    const int32_t operation = m_comboOperation->currentData().toInt();
    if (m_classView->isVisible() || ClassShown())
        m_classView->SetClass(&m_progress, operation, m_fluentSeconds);
    const int index = m_comboPupil->currentIndex();
    if (index < 0) {
        m_labelTitle->setText(tr("%1: no drills yet").arg(OperationTitle(operation)));
        m_map->SetFacts(nullptr, nullptr, operation, 0, m_fluentSeconds);
        m_chart->SetDrills({});
        ShowFluent(false);
        return;
    }
    const auto pupil = static_cast<uint32_t>(index);
    // A practice round is no drill: the facts count its answers, the chart and the count not.
    std::vector<DrillSummary> drills;
    for (const DrillSummary& d : m_progress.drills)
        if (d.pupil == pupil && d.operation == operation && d.IsDrill())
            drills.push_back(d);
    QString title =
        tr("%1, %2").arg(IsolatedName(m_progress.pupils[pupil]), OperationTitle(operation));
    if (!drills.empty())
        title += tr(": %1, %2 to %3")
                     .arg(DrillsText(drills.size()), DateText(drills.front().stamp),
                          DateText(drills.back().stamp));
    else
        title += tr(": no drills");
    m_labelTitle->setText(title);
    m_map->SetFacts(&m_progress, m_progress.Facts(pupil, operation), operation,
                    m_progress.PupilMedian(pupil, operation), m_fluentSeconds);
    m_chart->SetDrills(std::move(drills));
    ShowFluent(true);
}

void ProgressDlg::ShowFluent(bool pupilShown) {
    m_labelFluent->setText(pupilShown ? FluentText(m_map->FluentCount(), kProblemCount)
                                      : QString());
    m_labelFluent->setToolTip(
        tr("Facts whose last three right answers were each within %1 seconds, none of the "
           "latest answers wrong")
            .arg(LocalSecondsText(m_fluentSeconds)));
}

void ProgressDlg::OnCurrentFact(int problem) {
    m_labelDetails->setText(m_map->CellAt(problem).history);
}

void ProgressDlg::OnView() {
    const bool whole = ClassShown();
    if (whole)
        m_classView->SetClass(&m_progress, m_comboOperation->currentData().toInt(),
                              m_fluentSeconds);
    m_picture->setVisible(!whole);
    m_labelDetails->setVisible(!whole);
    m_classView->setVisible(whole);
    if (whole)
        FitClass();
    // The picture is the pupil's.
    m_buttonSave->setEnabled(!whole && !Reading());
}

// Wide enough for all ten tables where the screen allows: a class is read across.
void ProgressDlg::FitClass() {
    if (!isVisible() || !screen())
        return;
    const int more = m_classView->WidthNeeded() - m_classView->width();
    const int room = screen()->availableGeometry().width() - frameGeometry().width();
    if (more > 0 && room > 0)
        resize(width() + std::min(more, room), height());
}

void ProgressDlg::OnPupilChosen(uint32_t pupil) {
    m_comboPupil->setCurrentIndex(static_cast<int>(pupil));
    m_comboView->setCurrentIndex(static_cast<int>(View::Pupil));
    m_map->setFocus();
}

} // namespace pelmora
