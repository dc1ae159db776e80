#pragma once
// pelmora-review --class: the class at a glance (review/ClassSummary.h) as text, aligned by
// the width a terminal gives each character (platform/Utf8.h), or as CSV.
#include <string>
#include <string_view>
#include <vector>

#include "review/ClassSummary.h"
#include "review/ProgressBuilder.h"

namespace pelmora {

// One operation's class as text: a title line, lines that read the cells, the column heads,
// then one row per pupil.
std::string ClassText(const Progress& progress, const ClassSummary& summary);

inline constexpr std::string_view kClassCsvHeader =
    "name,operation,drills,first_date,last_date,last_mean_seconds,earlier_mean_seconds,trend,"
    "asked,wrong,table1_seconds,table1_wrong,table2_seconds,table2_wrong,table3_seconds,"
    "table3_wrong,table4_seconds,table4_wrong,table5_seconds,table5_wrong,table6_seconds,"
    "table6_wrong,table7_seconds,table7_wrong,table8_seconds,table8_wrong,table9_seconds,"
    "table9_wrong,table10_seconds,table10_wrong,fluent,fluent_of,table1_fluent,table2_fluent,"
    "table3_fluent,table4_fluent,table5_fluent,table6_fluent,table7_fluent,table8_fluent,"
    "table9_fluent,table10_fluent\n";

// The rows as CSV lines, without the header; a figure that is missing is an empty field (the
// dates and means of a pupil who only practised).
std::string ClassCsv(const Progress& progress, const ClassSummary& summary);

// --class: the class of each operation asked for (every one somebody drilled when operations
// are given), as text or CSV, appended to out. Returns what is missing, one complaint each: a
// pupil named who drilled none of them, an operation asked for that nobody drilled. Fluent
// facts are counted against fluentSeconds.
std::vector<std::string> AppendClass(const Progress& progress, const ProgressFilter& filter,
                                     bool csv, std::string& out,
                                     double fluentSeconds = kDefaultFluentSeconds);

} // namespace pelmora
