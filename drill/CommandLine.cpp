/*
 * Joins the program's arguments into one text and reads operation and layout from it by position.
 */
#include "drill/CommandLine.h"

#include <cctype>

namespace pelmora {

CommandLine ParseCommandLine(std::string_view text) {
    CommandLine result;
    if (text.empty())
        return result;
    if (const auto op = OperationOfLetter(text[0]))
        result.operation = *op;
    const std::string_view rest = text.substr(1);
    // Two separate arguments join with a blank, so the rest is " /s", three characters, and the
    // layout stays wide.
    if (rest.size() == 2 && rest[0] == '/' &&
        std::tolower(static_cast<unsigned char>(rest[1])) == 's')
        result.layout = Layout::Card;
    return result;
}

std::string JoinArguments(int argc, const char* const* argv) {
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            text += ' ';
        text += argv[i];
    }
    return text;
}

std::string SelectedEntryName(int32_t operation) {
    // Adding a char to a literal would only offset its pointer.
    return std::string(1, OperationLetter(operation)) + "Selected";
}

} // namespace pelmora
