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

ClassSummary SummarizeClass(const Progress& progress, int32_t operation) {
    ClassSummary summary;
    summary.operation = operation;
    std::vector<ClassRow> rows(progress.pupils.size());
    for (const DrillSummary& d : progress.drills) {
        if (d.operation != operation)
            continue;
        ClassRow& row = rows[d.pupil];
        if (row.drills++ == 0)
            row.firstStamp = d.stamp;
        row.lastStamp = d.stamp;
        row.asked += static_cast<uint32_t>(d.asked);
        row.wrong += static_cast<uint32_t>(d.wrong);
    }
    // Each pupil's drill means in date order (the drills are kept in date order), all in one
    // array of just their number, pupil after pupil: a million drills' means are not held twice
    // over in vectors that double.
    std::vector<size_t> start(rows.size() + 1, 0);
    for (size_t pupil = 0; pupil < rows.size(); ++pupil)
        start[pupil + 1] = start[pupil] + rows[pupil].drills;
    std::vector<double> means(start.back());
    {
        std::vector<size_t> next(start.begin(), start.end() - 1);
        for (const DrillSummary& d : progress.drills)
            if (d.operation == operation)
                means[next[d.pupil]++] = d.mean;
    }
    std::vector<double> earlier;
    for (uint32_t pupil = 0; pupil < rows.size(); ++pupil) {
        ClassRow& row = rows[pupil];
        if (row.drills == 0)
            continue;
        row.pupil = pupil;
        const auto first = means.begin() + static_cast<std::ptrdiff_t>(start[pupil]);
        const auto last = means.begin() + static_cast<std::ptrdiff_t>(start[pupil + 1]) - 1;
        row.lastMean = *last;
        earlier.assign(first, last);
        row.earlierMean = MedianOf(earlier);
        if (const FactMap* map = progress.Facts(pupil, operation)) {
            const std::array<FactStats, kProblemCount> facts = map->All();
            std::vector<uint32_t> ms;
            for (int32_t t = 0; t < kTableCount; ++t) {
                ClassTable& table = row.tables[static_cast<size_t>(t)];
                ms.clear();
                for (int32_t p = t * 10; p < t * 10 + 10; ++p) {
                    const FactStats& fact = facts[static_cast<size_t>(p)];
                    table.asked += fact.asked;
                    table.wrong += fact.wrong;
                    for (const FactAnswer& a : fact.latest)
                        if (!a.wrong)
                            ms.push_back(a.ms);
                }
                table.median = MedianOf(ms) / 1000.0; // NaN stays NaN
            }
        } else {
            for (ClassTable& table : row.tables)
                table.median = std::nan("");
        }
        if (summary.rows.empty() || row.firstStamp < summary.firstStamp)
            summary.firstStamp = row.firstStamp;
        summary.lastStamp = std::max(summary.lastStamp, row.lastStamp);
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
            return static_cast<double>(r.lastStamp);
        case kColumnMean:
            return r.lastMean;
        case kColumnTrend:
            return std::isnan(r.earlierMean) ? std::nan("") : r.lastMean / r.earlierMean;
        case kColumnWrong:
            return r.WrongShare();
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
