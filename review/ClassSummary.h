#pragma once
// The class at a glance: one row per pupil who drilled or practised an operation, made from the
// progress aggregate (review/Progress.h), so that the class view, its printed page and
// pelmora-review --class show the same figures as the fact map and --progress. Practice rounds
// are no drills: the drill figures (count, dates, means, trend, answers over the drills) leave
// them out, while the tables' figures, which come from the facts, count their answers.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "review/Mastery.h"
#include "review/Progress.h"

namespace pelmora {

struct ClassTable {
    // Over the right answers kept for the table's ten facts (each fact's latest answers, as the
    // fact map takes its medians over): their median in seconds, NaN without one.
    double median = 0;
    uint32_t asked = 0; // every answer of the table's facts, as the facts count them
    uint32_t wrong = 0;
    uint32_t fluent = 0; // of the table's ten facts (review/Mastery.h)
};

struct ClassRow {
    uint32_t pupil = 0; // index into Progress::pupils
    size_t drills = 0;
    int64_t firstStamp = 0; // of the drills; 0 without one (a pupil who only practised)
    int64_t lastStamp = 0;
    // Seconds per problem of the latest drill, as --progress gives it; NaN without a drill.
    double lastMean = 0;
    // The median of the earlier drills' means; NaN with a single drill or none.
    double earlierMean = 0;
    uint32_t asked = 0; // over all the drills
    uint32_t wrong = 0;
    uint32_t fluent = 0; // the pupil's fluent facts under the operation (review/Mastery.h)
    std::array<ClassTable, kTableCount> tables{};

    // wrong / asked, 0 without an answer.
    double WrongShare() const { return asked ? static_cast<double>(wrong) / asked : 0; }
    // As a fact's trend: -1 when the latest drill is more than a tenth faster than the earlier
    // ones, 1 when more than a tenth slower, 0 otherwise or without earlier drills.
    int Trend() const;
};

struct ClassSummary {
    int32_t operation = kMultiplication;
    // In the pupils' name order; only pupils with a drill or a practice round of it.
    std::vector<ClassRow> rows;
    int64_t firstStamp = 0; // the date range of the rows' drills; 0 without a drill
    int64_t lastStamp = 0;
    double fluentSeconds = kDefaultFluentSeconds; // the bar the fluent facts are counted against
};

// Fluent facts are counted against the fluency bar given, in seconds.
ClassSummary SummarizeClass(const Progress& progress, int32_t operation,
                            double fluentSeconds = kDefaultFluentSeconds);

// The rows of SummarizeClass a batch of pupils at a time, in their name order: take(rows) has
// each batch (it may move from it) before the next is made, so that the rows of 20,000 pupils
// need not be held at once. Returns the summary with its date range and without rows.
ClassSummary SummarizeClassInBatches(const Progress& progress, int32_t operation,
                                     double fluentSeconds,
                                     const std::function<void(std::vector<ClassRow>&)>& take);

// Whole days from the date of a stamp (YYYYMMDDhhmmss) to a date (YYYYMMDD); negative when the
// stamp lies after it.
int DaysBetween(int64_t stamp, int32_t date);

// The columns by which a class can be sorted; a table's column is kTable + table - 1.
enum ClassColumn : int {
    kColumnName,
    kColumnDrills,
    kColumnLast,
    kColumnMean,
    kColumnTrend,
    kColumnWrong,
    kColumnFluent,
    kColumnTable,
    kClassColumnCount = kColumnTable + kTableCount
};

// Orders rows by a column; equal rows keep the pupils' name order (the pupil indices), and a figure
// that is missing (NaN; the last drill's date and the share of wrong answers of a pupil without a
// drill) sorts after every number either way.
void SortClassRows(std::vector<ClassRow>& rows, int column, bool descending);

} // namespace pelmora
