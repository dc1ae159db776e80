#pragma once
// What "pelmora --help" and "pelmora --version" print: answered before the toolkit starts, so
// neither needs a display.
#include <optional>
#include <string>

namespace pelmora {

// For the command lines "--help" and "--version" (these alone): the text to print instead of
// running a drill. Any other command line keeps its meaning.
std::optional<std::string> ProgramInformation(const std::string& commandLine);

} // namespace pelmora
