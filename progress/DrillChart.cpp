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
    const QFontMetrics fm(font());
    const int key = 44 + 288 + fm.horizontalAdvance(tr("wrong answers (right)")) + 4;
    return {key, kChartMinimumHeight};
}

void DrillChart::SetDrills(std::vector<DrillSummary> drills) {
    m_drills = std::move(drills);
    update();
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
    double maxSeconds = 1;
    int maxWrong = 1;
    for (const DrillSummary& d : m_drills) {
        if (std::isfinite(d.mean))
            maxSeconds = std::max(maxSeconds, d.mean);
        maxWrong = std::max<int>(maxWrong, d.wrong);
    }
    maxSeconds = std::ceil(maxSeconds);
    const auto n = static_cast<double>(m_drills.size());
    const double step = plot.width() / n;
    const auto x = [&](size_t i) { return plot.left() + (static_cast<double>(i) + 0.5) * step; };

    // Wrong answers: hatched bars against the right-hand scale.
    const double barWidth = std::max(1.0, step * 0.6);
    for (size_t i = 0; i < m_drills.size(); ++i) {
        if (m_drills[i].wrong == 0)
            continue;
        const double h = plot.height() * m_drills[i].wrong / double(maxWrong);
        PaintHatched(painter, QRectF(x(i) - barWidth / 2, plot.bottom() - h, barWidth, h));
    }
    painter.drawRect(plot);

    // The mean seconds per problem: a line with a dot per drill.
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF line;
    for (size_t i = 0; i < m_drills.size(); ++i)
        if (std::isfinite(m_drills[i].mean))
            line << QPointF(x(i), plot.bottom() - plot.height() * m_drills[i].mean / maxSeconds);
    painter.setPen(QPen(kMeanColour, 2));
    painter.drawPolyline(line);
    if (m_drills.size() <= 80) {
        painter.setBrush(kMeanColour);
        for (const QPointF& point : line)
            painter.drawEllipse(point, 2.5, 2.5);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    painter.setPen(palette().windowText().color());
    painter.drawText(QRect(0, plot.top() - 8, plot.left() - 4, 16),
                     Qt::AlignRight | Qt::AlignVCenter,
                     tr("%1 s").arg(NumberLocale().toString(maxSeconds)));
    painter.drawText(QRect(0, plot.bottom() - 8, plot.left() - 4, 16),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    painter.drawText(QRect(plot.right() + 4, plot.top() - 8, 30, 16),
                     Qt::AlignLeft | Qt::AlignVCenter, NumberLocale().toString(maxWrong));
    painter.drawText(QRect(plot.right() + 4, plot.bottom() - 8, 30, 16),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    const int dates = plot.bottom() + 4;
    painter.drawText(QRect(plot.left(), dates, 120, 16), Qt::AlignLeft,
                     DateText(m_drills.front().stamp));
    if (m_drills.size() > 1)
        painter.drawText(QRect(plot.right() - 120, dates, 120, 16), Qt::AlignRight,
                         DateText(m_drills.back().stamp));
    painter.drawText(QRect(plot.left(), dates, plot.width(), 16), Qt::AlignHCenter,
                     DrillsText(m_drills.size()));
    PaintKey(painter, plot);
}

// The key, above the plot.
void DrillChart::PaintKey(QPainter& painter, const QRect& plot) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kMeanColour, 2));
    painter.drawLine(QPointF(plot.left(), 12), QPointF(plot.left() + 24, 12));
    painter.setPen(palette().windowText().color());
    painter.drawText(QRect(plot.left() + 30, 4, 240, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("mean seconds per problem (left)"));
    PaintHatched(painter, QRectF(plot.left() + 270, 6, 12, 12));
    painter.drawText(QRect(plot.left() + 288, 4, 200, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("wrong answers (right)"));
}

} // namespace pelmora
