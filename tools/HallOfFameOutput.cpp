#include "tools/HallOfFameOutput.h"

#include "tools/Escape.h"

namespace pelmora {

void AppendHallOfFame(const TopTenResult& list, std::string& out) {
    for (const TopTenEntry& e : list.entries)
        out += EscapeControls(TopTenLine(e)) + '\n';
}

} // namespace pelmora
