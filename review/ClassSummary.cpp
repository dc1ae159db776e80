#include "review/ClassSummary.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace pelmora {

namespace {

std::chrono::sys_days Day(int32_t date) {
    using namespace std::chrono;
    return sys_days(year(date / 10000) / month(static_cast<unsigned>(date / 100 % 100)) /
                    day(static_cast<unsigned>(date % 100)));
}

} // namespace

int ClassRow::Trend() const {
    return TrendOf(lastMean, earlierMean);
}

namespace {

// Each pupil's drills of the operation counted, with their dates and answers; practised marks
// those with a practice round of it.
std::vector<ClassRow> CountDrills(const Progress& progress, int32_t operation,
                                  std::vector<bool>& practised) {
    std::vector<ClassRow> rows(progress.pupils.size());
    practised.assign(rows.size(), false);
    for (const DrillSummary& d : progress.drills) {
        if (d.operation != operation)
            continue;
        if (!d.IsDrill()) {
            practised[d.pupil] = true;
            continue;
        }
        ClassRow& row = rows[d.pupil];
        if (row.drills++ == 0)
            row.firstStamp = d.stamp;
        row.lastStamp = d.stamp;
        row.asked += static_cast<uint32_t>(d.asked);
        row.wrong += static_cast<uint32_t>(d.wrong);
    }
    return rows;
}

// Each pupil's drill means in date order (the drills are kept in date order), all in one array
// of just their number, pupil after pupil from start[pupil]: a million drills' means are not
// held twice over in vectors that double.
std::vector<double> DrillMeans(const Progress& progress, int32_t operation,
                               const std::vector<ClassRow>& rows, std::vector<size_t>& start) {
    start.assign(rows.size() + 1, 0);
    for (size_t pupil = 0; pupil < rows.size(); ++pupil)
        start[pupil + 1] = start[pupil] + rows[pupil].drills;
    std::vector<double> means(start.back());
    std::vector<size_t> next(start.begin(), start.end() - 1);
    for (const DrillSummary& d : progress.drills)
        if (d.operation == operation && d.IsDrill())
            means[next[d.pupil]++] = d.mean;
    return means;
}

// The tables' figures from the pupil's facts, read in place: the right answers' times of each
// table gathered in ms[table], which keeps its memory from pupil to pupil.
void FillTables(ClassRow& row, const FactMap* map, double fluentSeconds,
                std::array<std::vector<uint32_t>, kTableCount>& ms) {
    if (!map) {
        for (ClassTable& table : row.tables)
            table.median = std::nan("");
        return;
    }
    for (std::vector<uint32_t>& times : ms)
        times.clear();
    // The fluent facts in the same pass over the answers.
    FluentTally fluent(fluentSeconds);
    map->ForEachKept([&](size_t p, uint32_t time, bool wrong) {
        fluent.Answer(p, time, wrong);
        if (!wrong)
            ms[p / 10].push_back(time);
    });
    const std::array<FactMap::Counts, kProblemCount> counts = map->AllCounts();
    for (size_t t = 0; t < row.tables.size(); ++t) {
        ClassTable& table = row.tables[t];
        for (size_t p = t * 10; p < t * 10 + 10; ++p) {
            table.asked += counts[p].asked;
            table.wrong += counts[p].wrong;
        }
        table.median = MedianOf(ms[t]) / 1000.0; // NaN stays NaN
    }
    const FluentCounts counted = fluent.Counts();
    row.fluent = static_cast<uint32_t>(counted.fluent);
    for (size_t t = 0; t < row.tables.size(); ++t)
        row.tables[t].fluent = counted.perTable[t];
}

// The drill figures of a row from its drills' means (none for a pupil who only practised).
void FillMeans(ClassRow& row, const double* first, const double* end,
               std::vector<double>& earlier) {
    if (first == end) {
        row.lastMean = row.earlierMean = std::nan("");
        return;
    }
    row.lastMean = *(end - 1);
    earlier.assign(first, end - 1);
    row.earlierMean = MedianOf(earlier);
}

} // namespace

ClassSummary SummarizeClass(const Progress& progress, int32_t operation, double fluentSeconds) {
    ClassSummary summary;
    summary.operation = operation;
    summary.fluentSeconds = fluentSeconds;
    std::vector<bool> practised;
    std::vector<ClassRow> rows = CountDrills(progress, operation, practised);
    std::vector<size_t> start;
    const std::vector<double> means = DrillMeans(progress, operation, rows, start);
    std::vector<double> earlier;
    std::array<std::vector<uint32_t>, kTableCount> ms;
    for (uint32_t pupil = 0; pupil < rows.size(); ++pupil) {
        ClassRow& row = rows[pupil];
        if (row.drills == 0 && !practised[pupil])
            continue;
        row.pupil = pupil;
        FillMeans(row, means.data() + start[pupil], means.data() + start[pupil + 1], earlier);
        FillTables(row, progress.Facts(pupil, operation), fluentSeconds, ms);
        if (row.drills > 0) {
            if (summary.firstStamp == 0 || row.firstStamp < summary.firstStamp)
                summary.firstStamp = row.firstStamp;
            summary.lastStamp = std::max(summary.lastStamp, row.lastStamp);
        }
        summary.rows.push_back(row);
    }
    return summary;
}

int DaysBetween(int64_t stamp, int32_t date) {
    const auto from = static_cast<int32_t>(stamp / 1000000);
    return static_cast<int>((Day(date) - Day(from)).count());
}

void SortClassRows(std::vector<ClassRow>& rows, int column, bool descending) {
    // A figure to compare, NaN where there is none.
    const auto figure = [column](const ClassRow& r) -> double {
        switch (column) {
        case kColumnDrills:
            return static_cast<double>(r.drills);
        case kColumnLast:
            return r.drills ? static_cast<double>(r.lastStamp) : std::nan("");
        case kColumnMean:
            return r.lastMean;
        case kColumnTrend:
            return std::isnan(r.earlierMean) ? std::nan("") : r.lastMean / r.earlierMean;
        case kColumnWrong:
            return r.drills ? r.WrongShare() : std::nan("");
        case kColumnFluent:
            return static_cast<double>(r.fluent);
        default:
            if (column >= kColumnTable && column < kClassColumnCount)
                return r.tables[static_cast<size_t>(column - kColumnTable)].median;
            return 0;
        }
    };
    // The pupils' name order first, so that equal rows keep it.
    std::sort(rows.begin(), rows.end(),
              [](const ClassRow& a, const ClassRow& b) { return a.pupil < b.pupil; });
    if (column == kColumnName) {
        if (descending)
            std::reverse(rows.begin(), rows.end());
        return;
    }
    std::stable_sort(rows.begin(), rows.end(), [&](const ClassRow& a, const ClassRow& b) {
        const double x = figure(a), y = figure(b);
        if (std::isnan(x) || std::isnan(y))
            return !std::isnan(x) && std::isnan(y);
        return descending ? x > y : x < y;
    });
}

} // namespace pelmora
