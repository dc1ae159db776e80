#pragma once
// The command line: an operation letter, optionally followed directly by "/s" for the card
// layout. Anything else drills multiplication in the wide layout, silently.
#include <cstdint>
#include <string>
#include <string_view>

#include "drill/Layout.h"
#include "results/Operations.h"

namespace pelmora {

struct CommandLine {
    int32_t operation = kMultiplication;
    Layout layout = Layout::Wide;
    bool operator==(const CommandLine&) const = default;
};

CommandLine ParseCommandLine(std::string_view text);

// Joins argv[1..] with single blanks into the text a command line would hold.
std::string JoinArguments(int argc, const char* const* argv);

// "%cSelected" for the operation's letter.
std::string SelectedEntryName(int32_t operation);

} // namespace pelmora
