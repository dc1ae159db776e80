#include "tools/Escape.h"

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
