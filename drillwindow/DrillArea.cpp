#include "drillwindow/DrillArea.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <array>
#include <cmath>

#include "drillwindow/AnswerEdit.h"
#include "drillwindow/CorrectionCard.h"
#include "drillwindow/DrillButton.h"
#include "drillwindow/DrillTexts.h"
#include "drillwindow/ProblemLabel.h"
#include "platform/MessageFormat.h"
#include "res/Strings.h"
#include "ui/Announcer.h"
#include "ui/DialogUnits.h"

namespace pelmora {

namespace {

using enum AreaPart;

// Template 131: the problem and the answer box side by side, the status and the buttons below;
// the correction covers the problem area and the answer box.
constexpr std::array kWide{
    Placement{Problem, 0, 4, 224, 56},    Placement{Answer, 228, 4, 176, 64},
    Placement{Status, 4, 76, 344, 24},    Placement{Next, 352, 72, 50, 14},
    Placement{Restart, 352, 88, 50, 14},  Placement{TopLine, 0, 0, 404, 1},
    Placement{Correction, 0, 4, 404, 64},
};

// Template 102: the number, the operator, the answer box under them; then the buttons and the
// status. The correction covers the operator area and the answer box, below the first number.
constexpr std::array kCard{
    Placement{Problem, 80, 4, 104, 56}, Placement{Operator, 28, 68, 156, 56},
    Placement{Answer, 8, 132, 176, 64}, Placement{Next, 8, 4, 50, 14},
    Placement{Restart, 8, 20, 50, 14},  Placement{Line, 8, 200, 176, 2},
    Placement{Line, 8, 128, 176, 2},    Placement{Status, 8, 204, 176, 24},
    Placement{TopLine, 0, 0, 192, 1},   Placement{Correction, 8, 68, 176, 128},
};

constexpr AreaTemplate kWideTemplate{kWide, false, 408, 114};
constexpr AreaTemplate kCardTemplate{kCard, true, 196, 237};

// The final status has three lines; the template's 24 units hold three lines of its font only
// where a line is exactly 8 units high, so the status line grows to its three lines if need be.
// Lines are laid out at the font's fractional spacing, and a descender of the last line reaches
// below its cell, so whole pixels are rounded up and one row is kept free below. A line in a
// script the font lacks is drawn in a fallback font that may stand taller (Japanese, Chinese
// and Korean in Noto Sans CJK, Devanagari, Arabic), so the final status is also measured as
// the language writes it, with a long drill's numbers.
void FitThreeLines(QLabel* status) {
    const QFontMetricsF fm(status->font());
    int needed = int(std::ceil(2 * fm.lineSpacing() + fm.height())) + 2;
    const QString final =
        QString::fromStdString(FormatMessage(LoadString(IDS_STATUS_FORMAT), {0, 100, 1000}) +
                               LoadString(IDS_PLAY_AGAIN))
            .replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QRect drawn = QFontMetrics(status->font())
                            .boundingRect(QRect(0, 0, status->width(), 10000),
                                          int(status->alignment()) | Qt::TextWordWrap, final);
    needed = std::max(needed, drawn.height() + 1);
    if (status->height() < needed)
        status->resize(status->width(), needed);
}

// A status line grown for a taller script stays inside the window, two units clear of its edge.
QSize HoldingStatus(QSize client, const QLabel* status, const DialogUnits& du) {
    client.setHeight(
        std::max(client.height(), status->geometry().bottom() + 1 + du.Size(0, 2).height()));
    return client;
}

QLabel* StaticText(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

ProblemLabel* ProblemText(QWidget* parent, const char* name) {
    auto* label = new ProblemLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QFrame* BlackLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::black);
    line->setPalette(palette);
    return line;
}

} // namespace

const AreaTemplate& TemplateOf(Layout layout) {
    return layout == Layout::Card ? kCardTemplate : kWideTemplate;
}

DrillArea::DrillArea(QWidget* window, Layout layout, IClock& clock) {
    m_client = new QWidget(window);
    const AreaTemplate& area = TemplateOf(layout);
    for (const Placement& placement : area.placements)
        Make(placement, area.answerAlignedRight, clock);
    const DialogUnits du(window->font());
    m_client->resize(HoldingStatus(du.Size(area.width, area.height), m_staticStatus, du));

    m_editAnswer->setObjectName(QStringLiteral("answer"));
    m_buttonNext->setObjectName(QStringLiteral("next"));
    m_buttonRestart->setObjectName(QStringLiteral("restart"));
    // The problem and the typed answer read left to right in every language.
    for (QWidget* part :
         {static_cast<QWidget*>(m_staticProblem), static_cast<QWidget*>(m_staticOperator),
          static_cast<QWidget*>(m_editAnswer)})
        if (part)
            part->setLayoutDirection(Qt::LeftToRight);
    // Template order is tab order; in both layouts the answer box is the first tab stop.
    QWidget::setTabOrder(m_editAnswer, m_buttonNext);
    QWidget::setTabOrder(m_buttonNext, m_buttonRestart);
    m_buttonNext->setDefault(true); // Enter presses Next
    Describe();
}

DrillArea::~DrillArea() {
    m_card.reset();
    delete m_client;
}

void DrillArea::Make(const Placement& placement, bool answerAlignedRight, IClock& clock) {
    const DialogUnits du(m_client->parentWidget()->font());
    const QRect place = du.Rect(placement.x, placement.y, placement.width, placement.height);
    QWidget* made = nullptr;
    switch (placement.part) {
    case AreaPart::Problem:
        made = m_staticProblem = ProblemText(m_client, "problem");
        break;
    case AreaPart::Operator:
        made = m_staticOperator = ProblemText(m_client, "operator");
        break;
    case AreaPart::Answer:
        made = m_editAnswer = new AnswerEdit(m_client);
        m_editAnswer->setAlignment((answerAlignedRight ? Qt::AlignRight : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
        break;
    case AreaPart::Next:
        made = m_buttonNext = new DrillButton(text::Text(text::kNext), m_client);
        break;
    case AreaPart::Restart:
        made = m_buttonRestart = new DrillButton(text::Text(text::kRestart), m_client);
        break;
    case AreaPart::Status:
        made = m_staticStatus = StaticText(m_client, "status");
        break;
    case AreaPart::TopLine:
        made = m_lineTop = BlackLine(m_client);
        break;
    case AreaPart::Line:
        made = BlackLine(m_client);
        break;
    case AreaPart::Correction:
        m_card = std::make_unique<CorrectionCard>(m_client, place, clock);
        return;
    }
    made->setGeometry(place);
    if (placement.part == AreaPart::Status)
        FitThreeLines(m_staticStatus);
}

// Accessible descriptions and the answer box's label; the names follow each paint.
void DrillArea::Describe() {
    m_staticProblem->setAccessibleDescription(text::Text(text::kProblemArea));
    if (m_staticOperator)
        m_staticOperator->setAccessibleDescription(text::Text(text::kOperatorArea));
    m_editAnswer->setAccessibleDescription(text::Text(text::kAnswerArea));
    m_staticStatus->setAccessibleDescription(text::Text(text::kStatusArea));
    // The answer box is labelled by the problem: the number and, in the card layout, the
    // operator beside it.
    m_staticProblem->setBuddy(m_editAnswer);
    if (m_staticOperator)
        m_staticOperator->setBuddy(m_editAnswer);
    // The announcements come from the drill's status bar, which has no pixels of its own: a
    // screen reader says what such a notification says, and nothing before it.
    auto* announcements = new QStatusBar(m_client);
    announcements->setObjectName(QStringLiteral("announcements"));
    announcements->setSizeGripEnabled(false);
    announcements->setGeometry(0, 0, 0, 0);
    m_announcer = new Announcer(announcements);
}

} // namespace pelmora
