#pragma once
// pelmora-review --progress and --facts: the aggregate of review/Progress.h as terminal lines,
// as CSV, and as each pupil's grids of facts.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "review/Progress.h"

namespace pelmora {

// One line per drill in date order (one row with csv), under a header. Hands what is made to
// the stream now and then: 100,000 drills make megabytes of lines.
void AppendProgress(const Progress& progress, bool csv, std::string& out, std::ostream& stream);

// For each pupil and operation with drills: a heading and the grid of its facts. Hands what is
// made to the stream now and then, as AppendProgress does: 20,000 pupils make tens of megabytes.
void AppendFacts(const Progress& progress, std::string& out, std::ostream& stream);

// The 10 x 10 grid: rows the table, columns the other number, each cell the median seconds
// with '*' where an answer was wrong; then the slowest facts, slowest first.
std::string FactGridText(const FactMap& facts, int32_t operation, size_t slowest = 10);

// "1-10", "3", "2,5,7-9": the tables of a mask.
std::string TablesText(uint16_t tables);

} // namespace pelmora
