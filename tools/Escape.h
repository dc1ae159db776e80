#pragma once
// Text that came from a file or the file system (pupils' names, paths) is shown to a terminal or
// a spreadsheet by pelmora-review. These make it inert there: no control sequence reaches the
// terminal, no line is forged, no cell is run as a formula.
#include <string>
#include <string_view>

namespace pelmora {

// The text with C0 controls, DEL, bytes that are not UTF-8 and the backslash escaped as \xHH
// (\\ for the backslash), and every other character a name may not hold (platform/Unicode.h:
// C1 controls, separators, invisible and bidirectional format characters, tags) as \uHHHH, or
// \UHHHHHHHH beyond the first plane. Everything else is kept as it is.
std::string EscapeControls(std::string_view utf8);

// A CSV field for free text: escaped as above (so it starts with no tab or carriage return),
// prefixed with ' when it starts like a spreadsheet formula (=, +, -, @), and quoted when it
// holds a comma or a quote.
std::string CsvTextField(std::string_view utf8);

} // namespace pelmora
