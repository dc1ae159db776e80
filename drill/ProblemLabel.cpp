#include "drill/ProblemLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace pelmora {

ProblemLabel::ProblemLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The pixmap covers every pixel, so nothing behind the label need be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QFont ProblemLabel::FittingFont(const QFont& font, const QString& text, int width) {
    const auto fits = [&](const QFont& f) {
        return QFontMetricsF(f).horizontalAdvance(text) <= width;
    };
    if (text.isEmpty() || fits(font))
        return font;
    QFont smaller = font;
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    // Advances grow almost in proportion to the size; start there and step down to a fit.
    int pixels = std::max(1, int(std::floor(font.pixelSize() * width / advance)));
    smaller.setPixelSize(pixels);
    while (pixels > 1 && !fits(smaller))
        smaller.setPixelSize(--pixels);
    return smaller;
}

void ProblemLabel::ShowText(const QString& text) {
    setText(text);
    Render();
}

void ProblemLabel::Render() {
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(palette().color(backgroundRole()));
    m_drawnFont = FittingFont(font(), text(), width());
    if (!text().isEmpty()) {
        QPainter painter(&pixmap);
        painter.setFont(m_drawnFont);
        painter.setPen(palette().color(foregroundRole()));
        const double advance = QFontMetricsF(m_drawnFont).horizontalAdvance(text());
        // A smaller size keeps the baseline of the full size, in line with the answer box.
        painter.drawText(QPointF(width() - advance, QFontMetricsF(font()).ascent()), text());
    }
    m_pixmap = pixmap;
}

void ProblemLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawPixmap(area, m_pixmap,
                       QRectF(area.topLeft() * m_pixmap.devicePixelRatio(),
                              area.size() * m_pixmap.devicePixelRatio()));
}

void ProblemLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Render();
}

void ProblemLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        Render();
}

} // namespace pelmora
