#pragma once
// What pelmora-review says of itself: the usage lines (also after bad arguments) and --help.
#include <string>
#include <string_view>

namespace pelmora {

std::string UsageText();
std::string HelpText();

// The operations' letters in their order, as a text names them: "A|M|S|D" with "|" between
// all, "A, M, S or D" with ", " and " or ".
std::string OperationLetters(std::string_view between, std::string_view beforeLast);

} // namespace pelmora
