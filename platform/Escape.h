#pragma once
// Text that came from a file or the file system (pupils' names, paths) made inert where it is
// shown: in a terminal or a spreadsheet by pelmora-review, and in the windows and the reports.
// No control sequence reaches a terminal, no line is forged, and nothing invisible or turning
// text around passes for what it is not: each such character is shown by its code.
#include <string>
#include <string_view>

namespace pelmora {

// The text with C0 controls, DEL, bytes that are not UTF-8 and the backslash escaped as \xHH
// (\\ for the backslash), and every other character a name may not hold (platform/Unicode.h:
// C1 controls, separators, invisible and bidirectional format characters, tags) as \uHHHH, or
// \UHHHHHHHH beyond the first plane. Everything else is kept as it is, so a name the drill
// accepts comes back unchanged.
std::string EscapeControls(std::string_view utf8);

} // namespace pelmora
