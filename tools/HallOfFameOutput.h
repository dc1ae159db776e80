#pragma once
// pelmora-review --hall-of-fame: a hall of fame file's entries, one "name = seconds" line each,
// in rank order.
#include <string>

#include "halloffame/TopTen.h"

namespace pelmora {

void AppendHallOfFame(const TopTenResult& list, std::string& out);

} // namespace pelmora
