#include "progress/DrillChart.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "progress/FactMapView.h"
#include "progress/ProgressWindowText.h"
#include "progress/Shapes.h"
#include "ui/Languages.h"

namespace pelmora {

namespace {

constexpr int kChartHeight = 190;
constexpr int kChartMinimumHeight = 110;

const QColor kMeanColour(0x10, 0x30, 0x90);

} // namespace

DrillChart::DrillChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("drillChart"));
    // A diagram drawn to its own geometry (the tables down, the other numbers across, time to
    // the right): its texts are placed as drawn in every language, not mirrored.
    setLayoutDirection(Qt::LeftToRight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize DrillChart::sizeHint() const {
    return {FactMapView::kPreferredWidth, kChartHeight};
}

QSize DrillChart::minimumSizeHint() const {
    // The key above the plot sets the narrowest; the plot needs a few lines of height.
    return {KeyAt(44).wrongText.right() + 1, kChartMinimumHeight};
}

void DrillChart::SetDrills(std::vector<DrillSummary> drills) {
    m_drills = std::move(drills);
    update();
}

// The chart's scales: the seconds at the plot's top, a whole number, and the most wrong
// answers, each at least 1.
DrillChart::Scales DrillChart::ScalesOf(const std::vector<DrillSummary>& drills) {
    Scales scales;
    for (const DrillSummary& d : drills) {
        if (std::isfinite(d.mean))
            scales.maxSeconds = std::max(scales.maxSeconds, d.mean);
        scales.maxWrong = std::max<int>(scales.maxWrong, d.wrong);
    }
    scales.maxSeconds = std::ceil(scales.maxSeconds);
    return scales;
}

double DrillChart::DrillX(const QRect& plot, size_t i) const {
    const double step = plot.width() / static_cast<double>(m_drills.size());
    return plot.left() + (static_cast<double>(i) + 0.5) * step;
}

void DrillChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setLayoutDirection(layoutDirection()); // not the application's
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().windowText().color());
    const QRect plot(44, 24, width() - 44 - 34, height() - 24 - 34);
    if (m_drills.empty()) {
        painter.drawText(rect(), Qt::AlignCenter, tr("No drills to show."));
        return;
    }
    const Scales scales = ScalesOf(m_drills);
    PaintWrongBars(painter, plot, scales.maxWrong);
    painter.drawRect(plot);
    PaintMeanLine(painter, plot, scales.maxSeconds);
    painter.setPen(palette().windowText().color());
    PaintScales(painter, plot, scales);
    PaintDates(painter, plot);
    PaintKey(painter, plot);
}

// Wrong answers: hatched bars against the right-hand scale.
void DrillChart::PaintWrongBars(QPainter& painter, const QRect& plot, int maxWrong) {
    const double step = plot.width() / static_cast<double>(m_drills.size());
    const double barWidth = std::max(1.0, step * 0.6);
    for (size_t i = 0; i < m_drills.size(); ++i) {
        if (m_drills[i].wrong == 0)
            continue;
        const double h = plot.height() * m_drills[i].wrong / double(maxWrong);
        PaintHatched(painter,
                     QRectF(DrillX(plot, i) - barWidth / 2, plot.bottom() - h, barWidth, h));
    }
}

// The mean seconds per problem: a line with a dot per drill.
void DrillChart::PaintMeanLine(QPainter& painter, const QRect& plot, double maxSeconds) {
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF line;
    for (size_t i = 0; i < m_drills.size(); ++i)
        if (std::isfinite(m_drills[i].mean))
            line << QPointF(DrillX(plot, i),
                            plot.bottom() - plot.height() * m_drills[i].mean / maxSeconds);
    painter.setPen(QPen(kMeanColour, 2));
    painter.drawPolyline(line);
    if (m_drills.size() <= 80) {
        painter.setBrush(kMeanColour);
        for (const QPointF& point : line)
            painter.drawEllipse(point, 2.5, 2.5);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// Each scale's top and its 0, the seconds on the left and the wrong answers on the right.
void DrillChart::PaintScales(QPainter& painter, const QRect& plot, const Scales& scales) {
    painter.drawText(QRect(0, plot.top() - 8, plot.left() - 4, 16),
                     Qt::AlignRight | Qt::AlignVCenter,
                     tr("%1 s").arg(NumberLocale().toString(scales.maxSeconds)));
    painter.drawText(QRect(0, plot.bottom() - 8, plot.left() - 4, 16),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    painter.drawText(QRect(plot.right() + 4, plot.top() - 8, 30, 16),
                     Qt::AlignLeft | Qt::AlignVCenter, NumberLocale().toString(scales.maxWrong));
    painter.drawText(QRect(plot.right() + 4, plot.bottom() - 8, 30, 16),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
}

// Under the plot: the first and the last drill's dates and the count between them.
void DrillChart::PaintDates(QPainter& painter, const QRect& plot) {
    const int dates = plot.bottom() + 4;
    painter.drawText(QRect(plot.left(), dates, 120, 16), Qt::AlignLeft,
                     DateText(m_drills.front().stamp));
    if (m_drills.size() > 1)
        painter.drawText(QRect(plot.right() - 120, dates, 120, 16), Qt::AlignRight,
                         DateText(m_drills.back().stamp));
    painter.drawText(QRect(plot.left(), dates, plot.width(), 16), Qt::AlignHCenter,
                     DrillsText(m_drills.size()));
}

DrillChart::KeyPlaces DrillChart::KeyAt(int left) const {
    const QFontMetrics fm(font());
    const int mean =
        std::max(240, fm.horizontalAdvance(tr("mean seconds per problem (left)")) + 12);
    const int second = left + 30 + mean;
    return {QRect(left + 30, 4, mean, 16), QRectF(second, 6, 12, 12),
            QRect(second + 18, 4, fm.horizontalAdvance(tr("wrong answers (right)")) + 4, 16)};
}

// The key, above the plot.
void DrillChart::PaintKey(QPainter& painter, const QRect& plot) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kMeanColour, 2));
    painter.drawLine(QPointF(plot.left(), 12), QPointF(plot.left() + 24, 12));
    painter.setPen(palette().windowText().color());
    const KeyPlaces key = KeyAt(plot.left());
    painter.drawText(key.meanText, Qt::AlignLeft | Qt::AlignVCenter,
                     tr("mean seconds per problem (left)"));
    PaintHatched(painter, key.hatch);
    painter.drawText(key.wrongText, Qt::AlignLeft | Qt::AlignVCenter, tr("wrong answers (right)"));
}

} // namespace pelmora
