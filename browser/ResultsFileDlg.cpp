#include "browser/ResultsFileDlg.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <cstdio>

#include "results/Problems.h"
#include "results/ResultsLog.h"
#include "review/Analysis.h"
#include "ui/DialogUnits.h"
#include "ui/Languages.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/ScreenRoom.h"

namespace pelmora {

namespace {

QLabel* PanelText(QWidget* panel, const QString& text, const DialogUnits& du, int x, int y, int w,
                  int h) {
    auto* label = new QLabel(text, panel);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    du.Place(label, x, y, w, h);
    return label;
}

QListWidget* PanelList(QWidget* panel, const char* name, const DialogUnits& du, int x) {
    auto* list = new QListWidget(panel);
    list->setObjectName(QLatin1String(name));
    list->setSortingEnabled(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    du.Place(list, x, 8, 112, 76);
    return list;
}

// Points the user's settings back at their folder when it is destroyed; see ~CResultsFileDlg.
class UserSettingsFolder final : public QObject {
public:
    UserSettingsFolder(QString folder, QObject* parent)
        : QObject(parent), m_folder(std::move(folder)) {}
    ~UserSettingsFolder() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder);
    }

private:
    QString m_folder;
};

} // namespace

CResultsFileDlg::CResultsFileDlg(QWidget* parent) : QFileDialog(parent) {
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setWindowTitle(tr("Click on files to display results"));
    setFont(TemplateFont(8));
    BuildPanel();
    connect(this, &QFileDialog::currentChanged, this, &CResultsFileDlg::OnFileNameChange);
}

void CResultsFileDlg::BuildPanel() {
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("resultsPanel"));
    const DialogUnits du(m_panel->font());
    QLabel* wrong = PanelText(m_panel, tr("These were &wrong..."), du, 4, 0, 66, 8);
    m_lstWrong = PanelList(m_panel, "wrong", du, 4);
    wrong->setBuddy(m_lstWrong);
    QLabel* slow = PanelText(m_panel, tr("These were &slow..."), du, 128, 0, 60, 8);
    m_lstSlow = PanelList(m_panel, "slow", du, 128);
    slow->setBuddy(m_lstSlow);
    QLabel* average =
        PanelText(m_panel, tr("Average Speed (seconds) per Problem:"), du, 4, 88, 144, 8);
    m_stcAverage = PanelText(m_panel, m_strAverage, du, 152, 88, 43, 8);
    m_stcAverage->setObjectName(QStringLiteral("average"));
    QLabel* stdDev = PanelText(m_panel, tr("Standard Deviation (seconds)"), du, 4, 96, 112, 8);
    m_stcStdDev = PanelText(m_panel, m_strStdDev, du, 152, 96, 44, 8);
    m_stcStdDev->setObjectName(QStringLiteral("stdDev"));
    // A figure alone says nothing: a screen reader reads it with its caption.
    m_stcAverage->setAccessibleDescription(average->text());
    m_stcStdDev->setAccessibleDescription(stdDev->text());
    m_panel->setFixedSize(du.Size(244, 104));
    // Hidden, it keeps its place: the file list neither grows nor shrinks under the pointer.
    QSizePolicy policy = m_panel->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_panel->setSizePolicy(policy);
    // Below the standard controls, across the dialog's whole width.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(m_panel, grid->rowCount(), 0, 1, grid->columnCount(), Qt::AlignLeft);
}

// Qt's file dialog writes its history and layout to "QtProject.conf" in the user's settings
// folder when it is destroyed, and offers no way to stop it. The browser writes nothing: while
// the base destructor runs, the user's settings point where no file can be made, and a child
// object, deleted after that, points them back.
CResultsFileDlg::~CResultsFileDlg() {
    const QString file =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QtProject"))
            .fileName();
    new UserSettingsFolder(QFileInfo(file).path(), this);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

int CResultsFileDlg::DoModal() {
    // On a short screen the file list gives way down to its least, the panel below it staying
    // whole; where the screen has the room the dialog keeps its usual size.
    const QSize room = RoomOnScreen(*this);
    if (width() > room.width() || height() > room.height())
        resize(size().boundedTo(room).expandedTo(minimumSizeHint()));
    return RunModal(*this);
}

void CResultsFileDlg::OnFileNameChange(const QString& path) {
    using Status = ResultsLogRead::Status;
    m_lstSlow->clear();
    m_lstWrong->clear();
    const ResultsLogRead read = ReadResultsLog(QFile::encodeName(path).toStdString());
    switch (read.status) {
    case Status::CannotOpen:
    case Status::NoRecords:
        return; // panel and texts stay as they were
    case Status::NotALog:
        m_panel->hide();
        return;
    case Status::Damaged:
        // A device error says nothing about the file's kind: the user is told, the panel stays.
        if (read.error && read.error->kind == ErrorReport::Kind::File)
            ShowMessage(this, read.error->Text(), MessageButtons::Ok);
        else
            m_panel->hide();
        return;
    case Status::Log:
        break;
    }
    m_aAnswers = read.records;
    m_panel->show();
    AnalyzeTimes(read.operation);
}

void CResultsFileDlg::AnalyzeTimes(int32_t operation) {
    const Analysis analysis = pelmora::AnalyzeTimes(m_aAnswers);
    m_pMarks = &analysis;
    m_nLogOperation = operation;
    m_strAverage = LocalNumberText(analysis.average);
    m_strStdDev = LocalNumberText(analysis.stdDev);
    FillLists();
    m_pMarks = nullptr;
}

QString CResultsFileDlg::SpokenFact(int32_t problem) const {
    const ProblemDescription d = DescribeProblem(problem, m_nLogOperation);
    return QString::fromStdString(NumberText(d.first) + ' ' + d.operatorText + " = " +
                                  std::to_string(d.expected));
}

void CResultsFileDlg::FillLists() {
    const ReviewLists lists = pelmora::FillLists(m_aAnswers, *m_pMarks, m_nLogOperation,
                                                 NumberLocale().decimalPoint().at(0).toLatin1());
    // A screen reader says what a line means instead of its columns of figures.
    const auto add = [](QListWidget* list, const std::string& line, const QString& spoken) {
        auto* item = new QListWidgetItem(QString::fromStdString(line), list);
        item->setData(Qt::AccessibleTextRole, spoken);
    };
    for (size_t i = 0; i < lists.wrong.size(); ++i) {
        const int32_t p = lists.wrongProblems[i];
        add(m_lstWrong, lists.wrong[i],
            tr("%1, wrong: answered %2")
                .arg(SpokenFact(p), QString::number(m_aAnswers[static_cast<size_t>(p)].m_nWrong)));
    }
    for (size_t i = 0; i < lists.slow.size(); ++i) {
        const int32_t p = lists.slowProblems[i];
        add(m_lstSlow, lists.slow[i],
            tr("%1, slow: %2 standard deviations slower than the mean")
                .arg(SpokenFact(p),
                     NumberLocale().toString(m_pMarks->SlowMark(static_cast<size_t>(p)) / 100.0,
                                             'f', 2)));
    }
    m_stcAverage->setText(m_strAverage);
    m_stcStdDev->setText(m_strStdDev);
}

} // namespace pelmora
