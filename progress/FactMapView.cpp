#include "progress/FactMapView.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "progress/FactHistory.h"
#include "progress/FactLegend.h"
#include "progress/FactMapAccessible.h"
#include "progress/ProgressWindowText.h"
#include "results/Problems.h"
#include "review/ProgressText.h"
#include "ui/Languages.h"

namespace pelmora {

FactMapView::FactMapView(QWidget* parent) : QWidget(parent) {
    // Before anything that tells a screen reader of a change: with one listening, the first
    // such event makes and keeps the widget's accessible interface, which would then be the
    // plain one, a mute "filler", rather than the list of facts.
    InstallFactMapAccessibility();
    setObjectName(QStringLiteral("factMap"));
    // A diagram drawn to its own geometry (the tables down, the other numbers across, time to
    // the right): its texts are placed as drawn in every language, not mirrored.
    setLayoutDirection(Qt::LeftToRight);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Facts"));
}

QString FactMapView::CellDescription(int problem) const {
    const Cell& cell = m_cells[static_cast<size_t>(std::clamp(problem, 0, kProblemCount - 1))];
    const ProblemDescription d = DescribeProblem(problem, m_operation);
    QString text = Text(NumberText(d.first) + ' ' + d.operatorText);
    if (!cell.asked)
        return tr("%1, not asked yet").arg(text);
    const auto add = [&text](const QString& part) { text = tr("%1, %2").arg(text, part); };
    add(std::isnan(cell.median) ? tr("no right answer")
                                : tr("median %1 seconds").arg(LocalSecondsText(cell.median)));
    if (cell.wrong == 1)
        add(tr("wrong once"));
    else if (cell.wrong == 2)
        add(tr("wrong twice"));
    else if (cell.wrong > 2)
        add(tr("wrong %1 times").arg(cell.wrong));
    if (cell.trend < 0)
        add(tr("getting faster"));
    else if (cell.trend > 0)
        add(tr("getting slower"));
    if (cell.fluent)
        add(tr("fluent"));
    return text;
}

void FactMapView::NotifyAccessible(bool allCells) {
    if (!QAccessible::isActive())
        return;
    if (allCells)
        RenewFactMapCells(this);
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(m_current);
        QAccessible::updateAccessibility(&focus);
    }
}

void FactMapView::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // The widget's own accessible focus event goes out after this handler; the fact under the
    // focus frame follows it, so a screen reader ends on the fact.
    QMetaObject::invokeMethod(
        this, [this] { NotifyAccessible(false); }, Qt::QueuedConnection);
}

QFont FactMapView::MedianFont() const {
    QFont big = font();
    big.setPointSizeF(font().pointSizeF() * 1.25);
    return big;
}

QFont FactMapView::MarkFont() const {
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QSize FactMapView::MinimumCell() const {
    const QFontMetrics big(MedianFont()), bold(MarkFont());
    // Across: the cross with a two-digit count, a gap, then the trend mark; or the median.
    const int across = std::max(14 + bold.horizontalAdvance(QStringLiteral("10")) + 4 + 12,
                                big.horizontalAdvance(QStringLiteral("10.5")) + 8);
    // Down: the median is centred below the first 6 pixels, with room to spare.
    const int down = 6 + big.height() + 6;
    return {across, down};
}

QSize FactMapView::CellSize() const {
    const QSize least = MinimumCell();
    int w = std::max(least.width(), (width() - kHeader - 1) / 10);
    int h = std::max(least.height(), (height() - kHeader - 1 - LegendHeight(width())) / 10);
    // Not much taller than wide nor much wider than tall: the map keeps roughly its shape.
    w = std::max(least.width(), std::min(w, 2 * h));
    h = std::max(least.height(), std::min(h, w));
    return {w, h};
}

QSize FactMapView::sizeHint() const {
    return {kPreferredWidth, kHeader + 10 * kCellHeight + 1 + LegendHeight(kPreferredWidth)};
}

QSize FactMapView::minimumSizeHint() const {
    const QSize least = MinimumCell();
    const int w = std::max(kHeader + 10 * least.width() + 1, kHeader + Legend().WidestItem() + 2);
    return {w, kHeader + 10 * least.height() + 1 + LegendHeight(w)};
}

FactLegend FactMapView::Legend() const {
    return FactLegend(font(), m_pupilMedian, m_fluentSeconds);
}

int FactMapView::LegendHeight(int width) const {
    return kLegendTop + Legend().Height(width - kHeader);
}

void FactMapView::SetFacts(const Progress* progress, const FactMap* facts, int32_t operation,
                           double pupilMedian, double fluentSeconds) {
    m_operation = operation;
    m_pupilMedian = pupilMedian;
    m_fluentSeconds = fluentSeconds;
    for (int p = 0; p < kProblemCount; ++p) {
        Cell& cell = m_cells[static_cast<size_t>(p)];
        cell = {};
        if (!facts) {
            cell.history = NotAskedFactHistory(p, operation);
            continue;
        }
        const FactStats& f = (*facts)[static_cast<size_t>(p)];
        cell.asked = f.asked > 0;
        cell.median = f.Median();
        cell.wrong = f.wrong;
        cell.trend = f.TrendDirection();
        cell.fluent = IsFluent(f, fluentSeconds);
        cell.history = WindowFactHistory(*progress, f, p, operation);
    }
    setToolTip({});
    // The legend's lines follow the pupil's median and the bar: the layout asks again.
    updateGeometry();
    update();
    NotifyAccessible(true);
    emit currentChanged(m_current);
}

int FactMapView::FluentCount() const {
    return static_cast<int>(
        std::count_if(m_cells.begin(), m_cells.end(), [](const Cell& c) { return c.fluent; }));
}

QRect FactMapView::CellRect(int a, int b) const {
    const QSize cell = CellSize();
    return {kHeader + (b - 1) * cell.width(), kHeader + (a - 1) * cell.height(), cell.width() + 1,
            cell.height() + 1};
}

void FactMapView::SetCurrent(int problem) {
    problem = std::clamp(problem, 0, kProblemCount - 1);
    if (problem == m_current)
        return;
    m_current = problem;
    update();
    NotifyAccessible(false);
    emit currentChanged(problem);
}

std::optional<int> FactMapView::ProblemAt(QPoint pos) const {
    const QSize cell = CellSize();
    const int b = (pos.x() - kHeader) / cell.width() + 1,
              a = (pos.y() - kHeader) / cell.height() + 1;
    if (pos.x() < kHeader || pos.y() < kHeader || a > 10 || b > 10)
        return std::nullopt;
    return (a - 1) * 10 + (b - 1);
}

bool FactMapView::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        if (const std::optional<int> p = ProblemAt(help->pos()))
            QToolTip::showText(help->globalPos(), m_cells[static_cast<size_t>(*p)].history, this,
                               CellRect(*p / 10 + 1, *p % 10 + 1));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

void FactMapView::keyPressEvent(QKeyEvent* e) {
    const int a = m_current / 10, b = m_current % 10;
    switch (e->key()) {
    case Qt::Key_Left:
        SetCurrent(a * 10 + std::max(b - 1, 0));
        break;
    case Qt::Key_Right:
        SetCurrent(a * 10 + std::min(b + 1, 9));
        break;
    case Qt::Key_Up:
        SetCurrent(std::max(a - 1, 0) * 10 + b);
        break;
    case Qt::Key_Down:
        SetCurrent(std::min(a + 1, 9) * 10 + b);
        break;
    default:
        QWidget::keyPressEvent(e);
    }
}

void FactMapView::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    if (const std::optional<int> p = ProblemAt(e->pos()))
        SetCurrent(*p);
    update();
}

} // namespace pelmora
