#pragma once
// pelmora-review --progress and --facts: the aggregate of review/Progress.h as terminal lines,
// as CSV, and as each pupil's grids of facts.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "review/Mastery.h"
#include "review/Progress.h"

namespace pelmora {

// One line per drill in date order (one row with csv), under a header. Hands what is made to
// the stream now and then: 100,000 drills make megabytes of lines.
void AppendProgress(const Progress& progress, bool csv, std::string& out, std::ostream& stream);

// --facts shows, for each pupil and operation with drills or practice rounds, a heading, the
// fluent facts and the grid of its facts: a block each, made on its own (on any thread, the
// progress left as it is), so that 20,000 pupils' tens of megabytes are made on a few threads
// and never held whole.
// In 40 bytes: there is one for each of 40,000 maps over 20,000 pupils, made while every map is
// held (an aggregate holds fewer than 2^31 drills).
struct FactBlock {
    const FactMap* facts = nullptr;
    int64_t first : 48 = 0; // the date range of the drills and rounds, as DrillSummary::stamp
    int64_t last : 48 = 0;
    uint32_t pupil = 0;
    int32_t operation = 0;
    uint32_t drills = 0;
    uint32_t rounds = 0; // practice rounds, whose answers the facts count too
};
static_assert(sizeof(FactBlock) == 40, "one for each map");
// The blocks in the order shown.
std::vector<FactBlock> FactBlocks(const Progress& progress);
// The block's heading and grid, after a blank line unless it is the first; fluent facts are
// counted against the bar given.
void AppendFactBlock(const Progress& progress, const FactBlock& block, bool first,
                     double fluentSeconds, std::string& out);

// The 10 x 10 grid: rows the table, columns the other number, each cell the median seconds
// with '*' where an answer was wrong, and with fluent given a last column of each table's fluent
// facts; then the slowest facts, slowest first.
std::string FactGridText(const FactMap& facts, int32_t operation, size_t slowest = 10,
                         const FluentCounts* fluent = nullptr);

// The fluency bar's seconds as short as they are exact: "3", "2.5", "0.75".
std::string BarText(double seconds);

// "1-10", "3", "2,5,7-9": the tables of a mask.
std::string TablesText(uint16_t tables);

} // namespace pelmora
