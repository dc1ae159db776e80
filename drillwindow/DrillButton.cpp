/*
 * Lets the style paint the whole button first, then strokes a two-pixel ring over it in the
 * palette's highlight colour.
 */
#include "drillwindow/DrillButton.h"

#include <QPainter>

namespace pelmora {

DrillButton::DrillButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void DrillButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    // Qt sets this attribute on the top-level window, not the button, hence window().
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight), 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Inside the button's own frame, clear of its text.
    painter.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));
}

} // namespace pelmora
