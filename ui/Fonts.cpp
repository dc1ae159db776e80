#include "ui/Fonts.h"

#include <QFontMetrics>

namespace pelmora {

QFont ArialWithCellHeight(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    // One rendering in the drill window: the problem is drawn without kerning
    // (drillwindow/ProblemLabel), and the answer typed beside it is too, so "11" is as wide in both
    // on every font.
    font.setKerning(false);
    const int cell = QFontMetrics(font).height();
    if (cell > 0)
        font.setPixelSize(qMax(1, (pixels * pixels + cell / 2) / cell));
    return font;
}

} // namespace pelmora
