#include "drillwindow/CorrectionCard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "drill/DrillLogic.h"
#include "drillwindow/DrillTexts.h"
#include "drillwindow/ProblemLabel.h"

namespace pelmora {

namespace {

// How often the card looks again at the clock, and whether what was over the drill has gone:
// a clock that is not the timer's own (a test's) is seen to move within this time.
constexpr int64_t kLookAgainMs = 200;

QAccessibleInterface* PanelAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(CorrectionPanel::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

// Arabic-Indic digits (Unicode's Arabic numbers, unlike 0-9 and the Persian digits) take their
// order from the text around them: in a label's layout "٧ x ٨ = ٥٦" would read "٧ x ٥٦ = ٨",
// and a division's fact, with no letter in it, right to left. Such a fact is held left to
// right, as the problem is drawn; the marks around it draw nothing, and the fact's width is
// taken without them.
QString HeldLeftToRight(const QString& fact) {
    const bool arabicDigits = std::any_of(fact.begin(), fact.end(),
                                          [](QChar c) { return c.direction() == QChar::DirAN; });
    if (!arabicDigits)
        return fact;
    return QChar(0x202D) + fact + QChar(0x202C); // LEFT-TO-RIGHT OVERRIDE ... POP DIRECTIONAL
}

} // namespace

CorrectionCard::CorrectionCard(QWidget* parent, const QRect& place, IClock& clock)
    : QObject(parent), m_clock(clock) {
    static const bool accessible = (QAccessible::installFactory(PanelAccessible), true);
    Q_UNUSED(accessible);
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer); // a coarse one comes up to 5% early
    connect(&m_timer, &QTimer::timeout, this, &CorrectionCard::OnTimer);
    Build(parent, place);
}

void CorrectionCard::Build(QWidget* parent, const QRect& place) {
    m_panel = new CorrectionPanel(parent);
    m_panel->setObjectName(QStringLiteral("correction"));
    m_panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_panel->setLineWidth(2);
    m_panel->setAutoFillBackground(true);
    QPalette palette = m_panel->palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xF3, 0xC4));
    palette.setColor(QPalette::WindowText, QColor(0x8A, 0x5A, 0x00)); // the frame
    m_panel->setPalette(palette);
    m_labelHeading = new QLabel(text::Text(text::kCorrectionHeading), m_panel);
    m_labelHeading->setObjectName(QStringLiteral("correctionHeading"));
    m_labelFact = new QLabel(m_panel);
    m_labelFact->setObjectName(QStringLiteral("correctionFact"));
    m_labelFact->setLayoutDirection(Qt::LeftToRight); // a problem, as in its area
    for (QLabel* label : {m_labelHeading, m_labelFact}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(text);
    }
    m_labelHeading->setContentsMargins(0, 2, 0, 2); // room for its descenders
    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(0);
    column->addWidget(m_labelHeading);
    column->addWidget(m_labelFact, 1);
    m_panel->setGeometry(place);
    m_panel->hide();
}

void CorrectionCard::SetFonts(const QFont& heading, const QFont& fact) {
    m_labelHeading->setFont(heading);
    m_labelFact->setFont(fact);
}

void CorrectionCard::Show(const QString& fact, const QFont& factFont) {
    m_shown = fact;
    // The fact fits the card's width, inside its frame and margins.
    const int room = m_panel->contentsRect().width() - 8;
    m_labelFact->setFont(ProblemLabel::FittingFont(factFont, fact, room));
    m_labelFact->setText(HeldLeftToRight(fact));
    m_panel->setAccessibleName(m_labelHeading->text() + QLatin1Char(' ') + fact);
    m_panel->raise();
    m_panel->show();
    m_endUs = m_clock.Microseconds() + int64_t{kCorrectionShownMs} * 1000;
    m_timer.start(int(std::min(int64_t{kCorrectionShownMs}, kLookAgainMs)));
}

void CorrectionCard::Hide() {
    m_timer.stop();
    m_shown.clear();
    m_panel->hide();
}

void CorrectionCard::OnTimer() {
    // A timer may fire a fraction of its millisecond early: what is left below one is up.
    const int64_t leftMs = (m_endUs - m_clock.Microseconds()) / 1000;
    if (leftMs > 0) {
        m_timer.start(int(std::min(leftMs, kLookAgainMs)));
        return;
    }
    const QWidget* modal = QApplication::activeModalWidget();
    const bool covered = (modal && modal != m_panel->window()) || QApplication::activePopupWidget();
    if (covered) {
        m_timer.start(int(kLookAgainMs));
        return;
    }
    emit timeUp();
}

} // namespace pelmora
