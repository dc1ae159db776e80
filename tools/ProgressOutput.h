#pragma once
// pelmora-review --progress and --facts: the aggregate of review/Progress.h as terminal text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "review/Progress.h"

namespace pelmora {

// The 10 x 10 grid: rows the table, columns the other number, each cell the median seconds
// with '*' where an answer was wrong; then the slowest facts, slowest first.
std::string FactGridText(const FactMap& facts, int32_t operation, size_t slowest = 10);

// "1-10", "3", "2,5,7-9": the tables of a mask.
std::string TablesText(uint16_t tables);

} // namespace pelmora
