#include "tools/Escape.h"

namespace pelmora {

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
