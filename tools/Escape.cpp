#include "tools/Escape.h"

#include <cstdint>
#include <cstdio>

namespace pelmora {

namespace {

bool ShownAsIs(unsigned char c) {
    return c >= 0x20 && c < 0x7F && c != '\\';
}

bool EscapedCodePoint(uint32_t cp) {
    return (cp >= 0x80 && cp <= 0x9F) || cp == 0x061C || cp == 0x200E || cp == 0x200F ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

// The length of the well-formed UTF-8 sequence at s[i], and its code point; 0 when malformed.
size_t DecodeUtf8(std::string_view s, size_t i, uint32_t& cp) {
    const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = at(i);
    size_t length = 0;
    uint32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > s.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((at(i + k) & 0xC0) != 0x80)
            return 0;
        cp = cp << 6 | (at(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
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
        uint32_t cp = 0;
        const size_t length = c >= 0x80 ? DecodeUtf8(s, i, cp) : 0;
        if (ShownAsIs(c)) {
            out += static_cast<char>(c);
        } else if (c == '\\') {
            out += "\\\\";
        } else if (length == 0) {
            std::snprintf(code, sizeof code, "\\x%02x", unsigned{c});
            out += code;
        } else if (EscapedCodePoint(cp)) {
            std::snprintf(code, sizeof code, "\\u%04x", unsigned{cp});
            out += code;
        } else {
            out += s.substr(i, length);
        }
        i += length == 0 ? 1 : length;
    }
    return out;
}

std::string CsvTextField(std::string_view utf8) {
    std::string field = EscapeControls(utf8);
    if (!field.empty() && std::string_view("=+-@\t\r").find(field[0]) != std::string_view::npos)
        field.insert(0, 1, '\'');
    if (field.find_first_of(",\"") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace pelmora
