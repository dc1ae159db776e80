#include "platform/Escape.h"

#include <cstdio>

#include "platform/Unicode.h"
#include "platform/Utf8.h"

namespace pelmora {

namespace {

bool ShownAsIs(unsigned char c) {
    return c >= 0x20 && c < 0x7F && c != '\\';
}

} // namespace

std::string EscapeControls(std::string_view s) {
    size_t plain = 0;
    while (plain < s.size() && ShownAsIs(static_cast<unsigned char>(s[plain])))
        ++plain;
    if (plain == s.size())
        return std::string(s);
    std::string out(s.substr(0, plain));
    char code[16];
    for (size_t i = plain; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (ShownAsIs(c)) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (c == '\\') {
            out += "\\\\";
            ++i;
            continue;
        }
        // A control character or DEL, or a byte that starts no character: its code.
        const Utf8Char decoded = DecodeUtf8(s, i);
        if (c < 0x80 || decoded.length == 0) {
            std::snprintf(code, sizeof code, "\\x%02x", unsigned{c});
            out += code;
            ++i;
            continue;
        }
        // Every character a name may not hold: the drill's rule and this one are one table.
        if (IsHiddenOrControl(decoded.codePoint)) {
            std::snprintf(code, sizeof code, decoded.codePoint > 0xFFFF ? "\\U%08x" : "\\u%04x",
                          unsigned{decoded.codePoint});
            out += code;
        } else {
            out += s.substr(i, decoded.length);
        }
        i += decoded.length;
    }
    return out;
}

} // namespace pelmora
