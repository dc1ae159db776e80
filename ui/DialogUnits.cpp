#include "ui/DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

namespace pelmora {

DialogUnits::DialogUnits(const QFont& dialogFont) {
    const QFontMetrics fm(dialogFont);
    // The original platform's average: the width of the 52 letters over 52, rounded.
    const int letters = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = (letters / 26 + 1) / 2;
    m_baseY = fm.height();
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
    // Each edge is converted on its own, as the original platform maps a rectangle.
    const int left = x * m_baseX / 4;
    const int top = y * m_baseY / 8;
    const int right = (x + width) * m_baseX / 4;
    const int bottom = (y + height) * m_baseY / 8;
    return {left, top, right - left, bottom - top};
}

QSize DialogUnits::Size(int width, int height) const {
    return {width * m_baseX / 4, height * m_baseY / 8};
}

void DialogUnits::Place(QWidget* widget, int x, int y, int width, int height) const {
    widget->setGeometry(Rect(x, y, width, height));
}

QFont TemplateFont(int points) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    return font;
}

} // namespace pelmora
