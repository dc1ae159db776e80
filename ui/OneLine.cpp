/*
 * Swaps characters in place, one for one, so the text keeps its length.
 */
#include "ui/OneLine.h"

namespace pelmora {

QString OneLineText(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        // Tab, 0x09, gives U+2409; DEL's picture lies outside this offset.
        if (u < 0x20)
            c = QChar(char16_t(0x2400 + u));
        else if (u == 0x7F)
            c = QChar(char16_t(0x2421));
        else if ((u >= 0x80 && u < 0xA0) || u == 0x2028 || u == 0x2029)
            c = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace pelmora
