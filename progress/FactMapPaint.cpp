#include <QPainter>
#include <cmath>

#include "progress/FactLegend.h"
#include "progress/FactMapView.h"
#include "progress/PaceScale.h"
#include "progress/Shapes.h"
#include "results/Operations.h"
#include "review/ProgressText.h"
#include "ui/Languages.h"

// The fact map's painting: the labels, each cell and the legend under them.
namespace pelmora {

namespace {

// The fluent mark's room at a cell's right edge, its white edge and a gap before it.
constexpr int kTickRoom = 16;

} // namespace

void FactMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setLayoutDirection(layoutDirection()); // not the application's
    painter.fillRect(rect(), palette().window());
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont bold = MarkFont(), big = MedianFont();
    PaintLabels(painter, bold);
    for (int p = 0; p < kProblemCount; ++p)
        PaintCell(painter, m_cells[static_cast<size_t>(p)], CellRect(p / 10 + 1, p % 10 + 1), bold,
                  big);
    if (hasFocus()) {
        const QRect r = CellRect(m_current / 10 + 1, m_current % 10 + 1).adjusted(2, 2, -3, -3);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
        painter.drawRect(r);
    }
    Legend().Paint(painter, QPoint(kHeader, kHeader + 10 * CellSize().height() + 1 + kLegendTop),
                   width() - kHeader, palette().windowText().color());
}

// The operation's sign in the corner, the other numbers across and the tables down.
void FactMapView::PaintLabels(QPainter& painter, const QFont& bold) {
    painter.setPen(palette().windowText().color());
    painter.setFont(bold);
    painter.drawText(QRect(0, 0, kHeader, kHeader), Qt::AlignCenter,
                     QString::fromUtf8(Operation(m_operation).sign));
    for (int n = 1; n <= 10; ++n) {
        const QRect column = CellRect(1, n), row = CellRect(n, 1);
        painter.drawText(QRect(column.left(), 0, column.width(), kHeader), Qt::AlignCenter,
                         QString::number(n));
        painter.drawText(QRect(0, row.top(), kHeader, row.height()), Qt::AlignCenter,
                         QString::number(n));
    }
}

// The fill and frame, the median, the wrong mark with its count at the top left, the trend mark
// at the top right and the fluent mark at the bottom right.
void FactMapView::PaintCell(QPainter& painter, const Cell& cell, const QRect& r, const QFont& bold,
                            const QFont& big) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(r, FactColour(cell.asked, cell.median, m_pupilMedian));
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setFont(big);
    const QString median = !cell.asked               ? QString()
                           : std::isnan(cell.median) ? QStringLiteral("-")
                                                     : LocalSecondsText(cell.median);
    QRect medianArea = r.adjusted(0, 6, 0, 0);
    // A narrow cell moves the median left of the fluent mark rather than under it.
    if (cell.fluent) {
        const int overlap =
            kTickRoom - (r.width() - painter.fontMetrics().horizontalAdvance(median)) / 2;
        if (overlap > 0)
            medianArea.adjust(0, 0, -2 * overlap, 0);
    }
    painter.drawText(medianArea, Qt::AlignCenter, median);
    if (cell.wrong) {
        PaintCross(painter, QPointF(r.left() + 4, r.top() + 4), 7);
        painter.setFont(bold);
        painter.drawText(QRect(r.left() + 14, r.top() + 1, r.width() - 16, 14),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(cell.wrong));
    }
    if (cell.trend)
        PaintTrend(painter, QPointF(r.right() - 11, r.top() + 4), 8, cell.trend);
    if (cell.fluent)
        PaintTick(painter, QPointF(r.right() - 12, r.bottom() - 11), 8);
}

} // namespace pelmora
