#pragma once
// Text from a file shown on one line: a name in a crafted list or log must not start a line of
// its own and forge an entry.
#include <QString>
#include <string>

namespace pelmora {

// The UTF-8 text with each C0 control and DEL shown as its visible picture (U+2400 and on, a
// line feed as U+240A), and C1 controls and line and paragraph separators as U+FFFD.
QString OneLineText(const std::string& utf8);

} // namespace pelmora
