#pragma once
// Text from a file in a spreadsheet: escaped as everywhere (platform/Escape.h), and no cell run
// as a formula.
#include <string>
#include <string_view>

#include "platform/Escape.h"

namespace pelmora {

// A CSV field for free text: escaped by EscapeControls (so it starts with no tab or carriage
// return), prefixed with ' when it starts like a spreadsheet formula (=, +, -, @), and quoted when
// it holds a comma or a quote.
std::string CsvTextField(std::string_view utf8);

} // namespace pelmora
