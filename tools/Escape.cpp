#include "tools/Escape.h"

#include <cstdio>

#include "platform/Utf8.h"

namespace pelmora {

namespace {

bool ShownAsIs(unsigned char c) {
    return c >= 0x20 && c < 0x7F && c != '\\';
}

bool EscapedCodePoint(char32_t cp) {
    return (cp >= 0x80 && cp <= 0x9F) || cp == 0x061C || cp == 0x200E || cp == 0x200F ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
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
        if (EscapedCodePoint(decoded.codePoint)) {
            std::snprintf(code, sizeof code, "\\u%04x", unsigned{decoded.codePoint});
            out += code;
        } else {
            out += s.substr(i, decoded.length);
        }
        i += decoded.length;
    }
    return out;
}

std::string CsvTextField(std::string_view utf8) {
    std::string field = EscapeControls(utf8);
    // Tab and carriage return, which spreadsheets also take as a formula's start, are escaped
    // by now.
    if (!field.empty() && std::string_view("=+-@").find(field[0]) != std::string_view::npos)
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
