#include "ui/Fonts.h"

#include <QFontMetrics>

namespace pelmora {

QFont ArialWithCellHeight(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    const int cell = QFontMetrics(font).height();
    if (cell > 0)
        font.setPixelSize(qMax(1, (pixels * pixels + cell / 2) / cell));
    return font;
}

} // namespace pelmora
