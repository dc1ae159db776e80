/*
 * Paints small marks from lines and paths in the painter's own units, with y growing downwards;
 * pen and brush changes are kept between save and restore, so the caller's settings survive.
 */
#include "progress/Shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace pelmora {

void PaintCross(QPainter& painter, QPointF at, double size) {
    painter.save();
    // The round caps reach 1 unit beyond the square, half the pen's width.
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(at, at + QPointF(size, size));
    painter.drawLine(at + QPointF(size, 0), at + QPointF(0, size));
    painter.restore();
}

void PaintTrend(QPainter& painter, QPointF at, double size, int direction) {
    QPainterPath path;
    if (direction < 0) {
        path.moveTo(at);
        path.lineTo(at + QPointF(size, 0));
        path.lineTo(at + QPointF(size / 2, size));
    } else {
        path.moveTo(at + QPointF(0, size));
        path.lineTo(at + QPointF(size, size));
        path.lineTo(at + QPointF(size / 2, 0));
    }
    path.closeSubpath();
    // Filled first, so that the outline lies on top and keeps the white triangle visible on a
    // light ground. A direction of 0 counts as upwards.
    painter.fillPath(path, direction < 0 ? Qt::black : Qt::white);
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPath(path);
    painter.restore();
}

void PaintTick(QPainter& painter, QPointF at, double size) {
    QPainterPath path;
    path.moveTo(at + QPointF(0, size * 0.55));
    path.lineTo(at + QPointF(size * 0.38, size));
    path.lineTo(at + QPointF(size, 0));
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // The wide white stroke must come first: the black one, half as wide, leaves 1 unit of white
    // on either side.
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.restore();
}

void PaintHatched(QPainter& painter, const QRectF& area) {
    painter.fillRect(area, QColor(0xc8, 0xc8, 0xc8));
    // The pattern paints its lines only, so the grey below shows between them.
    painter.fillRect(area, QBrush(Qt::black, Qt::BDiagPattern));
}

} // namespace pelmora
