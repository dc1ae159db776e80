#include "progress/ProgressDlg.h"

#include <QComboBox>
#include <QCoreApplication>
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
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <exception>
#include <mutex>

#include "progress/ProgressWindowText.h"
#include "ui/Announcer.h"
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

ProgressDlg::ProgressDlg(const AppState& app, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Progress"));
    setWindowFlags(kDialogFlags);
    m_folder = Text(app.ResultsFolder());
    // The operation being drilled is the one shown first.
    m_firstOperation = std::clamp(app.m_nOperation, 0, 3);
    QLayout* choices = BuildChoices(m_firstOperation);
    // The count and the bar take the picture's place while the folder is read: the window is
    // as large from the start as it will be.
    m_stackPicture = new QStackedWidget(this);
    m_stackPicture->addWidget(BuildPicture());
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
    ReadFolder(app.ResultsFolder());
    // A dialog opens over its parent, so on the parent's screen.
    const QScreen* on = parent ? parent->window()->screen() : screen();
    if (on)
        resize(FittingSize(on->availableGeometry()));
}

// What the reading thread and the window share. The thread holds it as long as it runs, so a
// window that closes need not wait for it: a folder still being listed is listed to its end.
struct ProgressDlg::SharedReading {
    std::string folder;
    ReadingControl control;
    Progress read;
    std::string failure; // why the reading failed as a whole; empty if it did not
    std::mutex mutex;
    ProgressDlg* window = nullptr; // under the mutex; none once the window has gone

    // Has the window make the call on its own thread, if it is still there.
    template <typename Call> void Post(Call call) {
        const std::lock_guard lock(mutex);
        if (window)
            QMetaObject::invokeMethod(
                window, [to = window, call = std::move(call)] { call(*to); }, Qt::QueuedConnection);
    }
};

ProgressDlg::~ProgressDlg() {
    if (!m_reading)
        return;
    m_reading->control.cancel = true;
    {
        const std::lock_guard lock(m_reading->mutex);
        m_reading->window = nullptr; // nothing more is posted; what is queued goes with the window
    }
    if (m_reader.joinable())
        m_reader.detach(); // it stops at its next file and lets go of what it shares
}

void ProgressDlg::done(int result) {
    if (m_reading)
        m_reading->control.cancel = true; // closing: the rest of the folder is not wanted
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
        m_reading = std::make_shared<SharedReading>();
        m_reading->folder = folder;
        m_reading->window = this;
        // The counts cross to the window's thread as events.
        SharedReading* reading = m_reading.get();
        m_reading->control.report = [reading, hook = Hook()](size_t done, size_t total) {
            reading->Post([done, total](ProgressDlg& to) { to.ShowCount(done, total); });
            if (hook)
                hook(done, total);
        };
        m_reader = std::thread([shared = m_reading] {
            try {
                shared->read = ReadProgress({shared->folder}, shared->control);
            } catch (const std::exception& e) {
                shared->read = {};
                shared->failure = e.what();
            }
            try {
                shared->Post([](ProgressDlg& to) { to.OnRead(); });
            } catch (const std::exception&) {
                // No memory even for that: the window stays on its count until closed.
            }
        });
    } catch (const std::exception& e) {
        m_progress = {};
        m_progress.failures.push_back(
            {folder, tr("could not be read: %1").arg(QString::fromUtf8(e.what())).toStdString()});
        FillIn();
    }
}

QWidget* ProgressDlg::BuildReading() {
    m_panelReading = new QWidget;
    m_panelReading->setObjectName(QStringLiteral("reading"));
    m_labelCount = new QLabel(m_panelReading);
    m_labelCount->setObjectName(QStringLiteral("count"));
    m_labelCount->setAlignment(Qt::AlignCenter);
    m_barReading = new QProgressBar(m_panelReading);
    m_barReading->setObjectName(QStringLiteral("readingBar"));
    m_barReading->setAccessibleName(tr("Reading the results logs"));
    m_barReading->setMinimumWidth(m_barReading->fontMetrics().averageCharWidth() * 48);
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    bar->addWidget(m_barReading);
    bar->addStretch();
    auto* layout = new QVBoxLayout(m_panelReading);
    layout->addStretch();
    layout->addWidget(m_labelCount);
    layout->addLayout(bar);
    layout->addStretch();
    return m_panelReading;
}

void ProgressDlg::ShowCount(size_t done, size_t total) {
    if (total == 0) { // the folder is being listed
        m_barReading->setRange(0, 0);
        m_labelCount->setText(tr("Looking for results logs..."));
        return;
    }
    m_barReading->setRange(0, static_cast<int>(std::min<size_t>(total, INT_MAX)));
    m_barReading->setValue(static_cast<int>(std::min<size_t>(done, INT_MAX)));
    m_labelCount->setText(
        tr("%1 of %n logs read", nullptr, static_cast<int>(std::min<size_t>(total, INT_MAX)))
            .arg(done));
}

void ProgressDlg::OnRead() {
    if (m_reader.joinable())
        m_reader.join(); // it has posted its last event: it ends now
    if (m_reading->control.cancel)
        return; // the window is closing
    if (!m_reading->failure.empty()) {
        m_progress = {};
        m_progress.failures.push_back(
            {m_reading->folder, tr("could not be read: %1")
                                    .arg(QString::fromUtf8(m_reading->failure.c_str()))
                                    .toStdString()});
    } else {
        m_progress = std::move(m_reading->read);
    }
    m_reading.reset();
    FillIn();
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
    ShowFailures();
    for (QWidget* control : std::initializer_list<QWidget*>{m_comboPupil, m_comboOperation,
                                                            m_buttonPrint, m_buttonPdf})
        control->setEnabled(true);
    const bool whole = m_comboView->currentIndex() == 1;
    m_buttonSave->setEnabled(!whole);
    m_stackPicture->setCurrentIndex(0);
    OnChoice();
    if (whole)
        FitClass();
    if (!focusWidget() || focusWidget() == m_buttonClose)
        m_comboPupil->setFocus();
    if (wasReading && isVisible())
        m_announcer->Say(m_labelCount->text());
}

// The pupil and the operation, the given operation first, then the others in their usual order.
QLayout* ProgressDlg::BuildChoices(int operation) {
    m_comboPupil = new QComboBox(this);
    m_comboPupil->setObjectName(QStringLiteral("pupil"));
    m_comboPupil->setMinimumContentsLength(16);
    for (const std::string& name : m_progress.pupils)
        m_comboPupil->addItem(IsolatedName(name));
    m_comboOperation = new QComboBox(this);
    m_comboOperation->setObjectName(QStringLiteral("operation"));
    m_comboOperation->addItem(OperationTitle(operation), operation);
    for (int op = 0; op < 4; ++op)
        if (op != operation)
            m_comboOperation->addItem(OperationTitle(op), op);
    m_comboView = new QComboBox(this);
    m_comboView->setObjectName(QStringLiteral("view"));
    m_comboView->addItem(tr("One pupil"));
    m_comboView->addItem(tr("The class"));
    m_comboView->setAccessibleDescription(
        tr("One pupil's fact map and drills, or a row for every pupil of the class"));
    auto* viewLabel = new QLabel(tr("&View:"), this);
    viewLabel->setBuddy(m_comboView);
    auto* pupilLabel = new QLabel(tr("&Pupil:"), this);
    pupilLabel->setBuddy(m_comboPupil);
    auto* operationLabel = new QLabel(tr("&Operation:"), this);
    operationLabel->setBuddy(m_comboOperation);

    auto* row = new QHBoxLayout;
    row->addWidget(viewLabel);
    row->addWidget(m_comboView);
    row->addSpacing(16);
    row->addWidget(pupilLabel);
    row->addWidget(m_comboPupil);
    row->addSpacing(16);
    row->addWidget(operationLabel);
    row->addWidget(m_comboOperation);
    row->addStretch();
    return row;
}

// The picture (the title, the map and the chart) and beside it the chosen fact's history.
QWidget* ProgressDlg::BuildPicture() {
    auto* page = new QWidget;
    m_picture = new QWidget(page);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setAutoFillBackground(true);
    // Names and paths come from file names: shown as typed, never read as markup.
    m_labelTitle = new QLabel(m_picture);
    m_labelTitle->setObjectName(QStringLiteral("title"));
    m_labelTitle->setTextFormat(Qt::PlainText);
    QFont titleFont = m_labelTitle->font();
    titleFont.setBold(true);
    m_labelTitle->setFont(titleFont);
    m_map = new FactMapView(m_picture);
    m_chart = new DrillChart(m_picture);
    auto* pictureLayout = new QVBoxLayout(m_picture);
    pictureLayout->setContentsMargins(8, 8, 8, 8);
    pictureLayout->addWidget(m_labelTitle);
    pictureLayout->addWidget(m_map, 3);
    pictureLayout->addWidget(m_chart, 1);

    m_labelDetails = new QLabel(page);
    m_labelDetails->setObjectName(QStringLiteral("details"));
    m_labelDetails->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The widest line a fact's history has, so that a narrow window cuts none of it.
    const QString seconds =
        QCoreApplication::translate("pelmora::FactMapView", "%1 s").arg(LocalNumberText("10.5"));
    const QString widest = QCoreApplication::translate("pelmora::FactMapView",
                                                       "last three %1 against %2 before: slower")
                               .arg(seconds, seconds);
    m_labelDetails->setMinimumWidth(m_labelDetails->fontMetrics().horizontalAdvance(widest) + 8);
    m_labelDetails->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The class takes the pupil's place when chosen.
    m_classView = new ClassView(page);
    m_classView->hide();
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_picture, 1);
    row->addWidget(m_labelDetails);
    row->addWidget(m_classView, 1);
    return page;
}

// The files that could not be read, or the lack of any, beside Save Picture... and Close.
QLayout* ProgressDlg::BuildButtons() {
    m_labelFailures = new QLabel(this);
    m_labelFailures->setObjectName(QStringLiteral("failures"));
    m_labelFailures->setTextFormat(Qt::PlainText);
    m_labelFailures->setWordWrap(true);
    m_labelFailures->hide(); // until the folder is read

    m_buttonSave = new QPushButton(tr("&Save Picture..."), this);
    m_buttonSave->setObjectName(QStringLiteral("save"));
    m_buttonSave->setAutoDefault(false);
    m_buttonPrint = new QPushButton(tr("P&rint..."), this);
    m_buttonPrint->setObjectName(QStringLiteral("print"));
    m_buttonPrint->setAutoDefault(false);
    m_buttonPrint->setAccessibleDescription(tr("Prints the pupil shown, or the class"));
    m_buttonPdf = new QPushButton(tr("Save PD&F..."), this);
    m_buttonPdf->setObjectName(QStringLiteral("pdf"));
    m_buttonPdf->setAutoDefault(false);
    m_buttonPdf->setAccessibleDescription(
        tr("Saves the pupil shown, or the class, as a PDF file to print"));
    m_buttonClose = new QPushButton(tr("Close"), this);
    m_buttonClose->setObjectName(QStringLiteral("close"));
    m_buttonClose->setDefault(true);

    auto* row = new QHBoxLayout;
    row->addWidget(m_labelFailures, 1);
    row->addStretch();
    row->addWidget(m_buttonSave);
    row->addWidget(m_buttonPrint);
    row->addWidget(m_buttonPdf);
    row->addWidget(m_buttonClose);
    return row;
}

void ProgressDlg::ShowFailures() {
    m_labelFailures->clear();
    m_labelFailures->setToolTip({});
    if (!m_progress.failures.empty()) {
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

// Whoever drilled last under the operation is most likely the one asking; without a drill of
// it, whoever drilled last.
void ProgressDlg::RestoreLastChoice(int operation) {
    const DrillSummary* latest = nullptr;
    for (const DrillSummary& d : m_progress.drills)
        if (!latest || d.operation == operation || latest->operation != operation)
            latest = &d;
    if (latest)
        m_comboPupil->setCurrentIndex(static_cast<int>(latest->pupil));
}

QSize ProgressDlg::FittingSize(const QRect& available) const {
    // The frame is known only once the window manager has framed the window; until then, room
    // for a title bar and thin borders.
    QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0)
        frame = QSize(16, 40);
    return sizeHint().boundedTo(available.size() - frame).expandedTo(minimumSizeHint());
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
    if (m_classView->isVisible() || m_comboView->currentIndex() == 1)
        m_classView->SetClass(&m_progress, operation);
    const int index = m_comboPupil->currentIndex();
    if (index < 0) {
        m_labelTitle->setText(tr("%1: no drills yet").arg(OperationTitle(operation)));
        m_map->SetFacts(nullptr, nullptr, operation, 0);
        m_chart->SetDrills({});
        return;
    }
    const auto pupil = static_cast<uint32_t>(index);
    std::vector<DrillSummary> drills;
    for (const DrillSummary& d : m_progress.drills)
        if (d.pupil == pupil && d.operation == operation)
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
                    m_progress.PupilMedian(pupil, operation));
    m_chart->SetDrills(std::move(drills));
}

void ProgressDlg::OnCurrentFact(int problem) {
    m_labelDetails->setText(m_map->CellAt(problem).history);
}

QImage ProgressDlg::Picture() const {
    return m_picture->grab().toImage();
}

bool ProgressDlg::SavePicture(const QString& path) const {
    return Picture().save(path, "PNG");
}

QString ProgressDlg::PupilFileName() const {
    // As the log names it: the combo box shows it escaped and isolated.
    const int index = m_comboPupil->currentIndex();
    return index < 0 ? QString() : Text(m_progress.pupils[static_cast<size_t>(index)]);
}

void ProgressDlg::OnSavePicture() {
    QFileDialog dialog(this, tr("Save Picture"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("PNG pictures (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    dialog.setDirectory(pictures.isEmpty() ? QDir::homePath() : pictures);
    // Not a name that could pass for a results log, which the folder scan would then try.
    dialog.selectFile(
        QStringLiteral("%1 %2 progress.png")
            .arg(PupilFileName(), QChar(OperationLetter(m_comboOperation->currentData().toInt()))));
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (!SavePicture(path))
        ShowMessage(this, tr("The picture could not be saved as %1.").arg(path).toStdString(),
                    MessageButtons::Ok);
}

void ProgressDlg::OnView() {
    const bool whole = m_comboView->currentIndex() == 1;
    if (whole)
        m_classView->SetClass(&m_progress, m_comboOperation->currentData().toInt());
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
    m_comboView->setCurrentIndex(0);
    m_map->setFocus();
}

ReportInput ProgressDlg::Report() const {
    ReportInput input;
    input.progress = &m_progress;
    input.operation = m_comboOperation->currentData().toInt();
    if (m_comboView->currentIndex() == 1) {
        input.rows = m_classView->Rows();
        input.today = m_classView->Today();
        input.unseenDays = m_classView->UnseenDays();
    } else if (m_comboPupil->currentIndex() >= 0) {
        input.pupil = static_cast<uint32_t>(m_comboPupil->currentIndex());
    }
    input.schoolTitle = ProgressReport::SchoolTitle();
    return input;
}

bool ProgressDlg::SavePdf(const QString& path, QPageSize::PageSizeId size) const {
    return ProgressReport::SavePdf(path, Report(), size);
}

void ProgressDlg::OnPrint() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(ProgressReport::DefaultPageSize()));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    if (ProgressReport::Paint(printer, Report()) == 0)
        ShowMessage(this, tr("The report could not be printed.").toStdString(), MessageButtons::Ok);
}

void ProgressDlg::OnSavePdf() {
    QFileDialog dialog(this, tr("Save PDF"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("PDF documents (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog.setDirectory(documents.isEmpty() ? QDir::homePath() : documents);
    const QChar letter(OperationLetter(m_comboOperation->currentData().toInt()));
    // Not a name that could pass for a results log, which the folder scan would then try.
    dialog.selectFile(m_comboView->currentIndex() == 1
                          ? tr("class %1 progress.pdf").arg(letter)
                          : tr("%1 %2 progress.pdf").arg(PupilFileName(), letter));
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (!SavePdf(path, ProgressReport::DefaultPageSize()))
        ShowMessage(this, tr("The report could not be saved as %1.").arg(path).toStdString(),
                    MessageButtons::Ok);
}

} // namespace pelmora
