#pragma once
// pelmora-review --hall-of-fame: a hall of fame file's entries, one "name = seconds" line each,
// in rank order.
#include <string>
#include <string_view>

#include "halloffame/TopTen.h"

namespace pelmora {

void AppendHallOfFame(const TopTenResult& list, std::string& out);

// Whether a file name (without a folder) is one that the drill gives a hall of fame file.
bool IsHallOfFameName(std::string_view fileName);

} // namespace pelmora
