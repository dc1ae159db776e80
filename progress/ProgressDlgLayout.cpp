#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "progress/ProgressDlg.h"
#include "ui/ChoiceValue.h"
#include "ui/Languages.h"

// The progress window's rows, built once: the choices, the picture and its stand-in while the
// folder is read, and the buttons with the failures beside them.
namespace pelmora {

namespace {

// The picture scrolls where the screen is smaller than the map and the chart at their least:
// the choices and the buttons stay whole around it. It asks for the room its page asks for,
// which a plain scroll area would bound to a few dozen lines, and at least the page's least
// unless the screen has not that room.
class PictureScroll final : public QScrollArea {
public:
    explicit PictureScroll(QWidget* page) {
        setObjectName(QStringLiteral("pictureScroll"));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus); // the map inside takes it
        setWidgetResizable(true);
        setWidget(page);
    }
    QSize sizeHint() const override { return widget()->sizeHint(); }
    QSize minimumSizeHint() const override {
        const QSize page = widget()->minimumSizeHint();
        if (!m_room.isValid())
            return page;
        // Room for a few lines of the picture beside the scroll bars, however small the screen.
        const int line = fontMetrics().height();
        return page.boundedTo(m_room).expandedTo(QSize(12 * line, 6 * line));
    }
    // The most the screen leaves the picture; invalid: whatever it needs.
    void SetRoom(QSize room) {
        m_room = room;
        updateGeometry();
    }

private:
    QSize m_room;
};

} // namespace

QWidget* ProgressDlg::ScrolledPicture() {
    m_panelPicture = new PictureScroll(BuildPicture());
    return m_panelPicture;
}

void ProgressDlg::FitPictureTo(const QRect& available) {
    auto* scroll = static_cast<PictureScroll*>(m_panelPicture);
    // The layouts hold their sizes until told: each change reaches the window's at once.
    const auto setRoom = [this, scroll](QSize room) {
        scroll->SetRoom(room);
        m_stackPicture->updateGeometry();
        layout()->invalidate();
    };
    setRoom({});
    const QSize whole = minimumSizeHint();
    const QSize room = available.size() - FrameSize();
    if (whole.width() <= room.width() && whole.height() <= room.height())
        return;
    // The rest of the window as it is; the picture has what the screen leaves beside it.
    setRoom(room - (whole - scroll->minimumSizeHint()));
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
    m_comboOperation->addItem(OperationTitleText(operation), operation);
    for (int op = 0; op < kOperationCount; ++op)
        if (op != operation)
            m_comboOperation->addItem(OperationTitleText(op), op);
    m_comboView = new QComboBox(this);
    m_comboView->setObjectName(QStringLiteral("view"));
    // In the order of View.
    m_comboView->addItem(tr("One pupil"));
    m_comboView->addItem(tr("The class"));
    HearValue(m_comboView,
              tr("One pupil's fact map and drills, or a row for every pupil of the class"));
    HearValue(m_comboPupil);
    HearValue(m_comboOperation);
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
    // Under the title, in the picture: a saved picture and the page show it too.
    m_labelFluent = new QLabel(m_picture);
    m_labelFluent->setObjectName(QStringLiteral("fluent"));
    m_labelFluent->setTextFormat(Qt::PlainText);
    m_map = new FactMapView(m_picture);
    m_chart = new DrillChart(m_picture);
    auto* pictureLayout = new QVBoxLayout(m_picture);
    pictureLayout->setContentsMargins(8, 8, 8, 8);
    pictureLayout->addWidget(m_labelTitle);
    pictureLayout->addWidget(m_labelFluent);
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
    m_buttonClose = new QPushButton(tr("&Close"), this);
    m_buttonClose->setObjectName(QStringLiteral("close"));
    // No default button, not even one chosen when the window shows: Enter typed in a choice or
    // a field must not close the window. Space, Alt+C and Esc do.
    m_buttonClose->setAutoDefault(false);

    auto* row = new QHBoxLayout;
    row->addWidget(m_labelFailures, 1);
    row->addStretch();
    row->addWidget(m_buttonSave);
    row->addWidget(m_buttonPrint);
    row->addWidget(m_buttonPdf);
    row->addWidget(m_buttonClose);
    return row;
}

} // namespace pelmora
