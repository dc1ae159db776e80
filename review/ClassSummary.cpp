#include "review/ClassSummary.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <vector>

#include "review/ReadingThreads.h"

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

// A pupil's drills of the operation: their count, dates and answers.
struct PupilDrills {
    uint32_t drills = 0;
    uint32_t asked = 0;
    uint32_t wrong = 0;
    bool practised = false; // a practice round of it
    int64_t firstStamp = 0;
    int64_t lastStamp = 0;

    bool Shown() const { return drills > 0 || practised; }
};

// The drills of the operation of the pupils [first, last) counted, pupil by pupil from first:
// a batch's alone, so that those of 20,000 pupils are not held at once.
std::vector<PupilDrills> CountDrills(const Progress& progress, int32_t operation, size_t first,
                                     size_t last) {
    std::vector<PupilDrills> counts(last - first);
    for (const DrillSummary& d : progress.drills) {
        if (d.operation != operation || d.pupil < first || d.pupil >= last)
            continue;
        PupilDrills& c = counts[d.pupil - first];
        if (!d.IsDrill()) {
            c.practised = true;
            continue;
        }
        if (c.drills++ == 0)
            c.firstStamp = d.stamp;
        c.lastStamp = d.stamp;
        c.asked += static_cast<uint32_t>(d.asked);
        c.wrong += static_cast<uint32_t>(d.wrong);
    }
    return counts;
}

// The drill means of the pupils counted (from first) in date order (the drills are kept in
// date order), all in one array of just their number, pupil after pupil from start[pupil -
// first]: a million drills' means are not held twice over in vectors that double.
std::vector<double> DrillMeans(const Progress& progress, int32_t operation,
                               const std::vector<PupilDrills>& counts, size_t first,
                               std::vector<size_t>& start) {
    start.assign(counts.size() + 1, 0);
    for (size_t i = 0; i < counts.size(); ++i)
        start[i + 1] = start[i] + counts[i].drills;
    std::vector<double> means(start.back());
    std::vector<size_t> next(start.begin(), start.end() - 1);
    for (const DrillSummary& d : progress.drills)
        if (d.operation == operation && d.IsDrill() && d.pupil >= first &&
            d.pupil < first + counts.size())
            means[next[d.pupil - first]++] = d.mean;
    return means;
}

// Which pupils have a row (a drill or a practice round of the operation), and the date range
// of the drills, in the summary.
std::vector<bool> Outline(const Progress& progress, int32_t operation, ClassSummary& summary) {
    std::vector<bool> shown(progress.pupils.size());
    for (const DrillSummary& d : progress.drills) {
        if (d.operation != operation)
            continue;
        shown[d.pupil] = true;
        if (!d.IsDrill())
            continue;
        if (summary.firstStamp == 0 || d.stamp < summary.firstStamp)
            summary.firstStamp = d.stamp;
        summary.lastStamp = std::max<int64_t>(summary.lastStamp, d.stamp);
    }
    return shown;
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

// Fewer pupils than this a thread are not worth starting one for.
constexpr size_t kPupilsPerThread = 512;

// Calls fill(first, last) for ranges of the pupils [0, count) on a few threads: a pupil's
// figures are its own, and over 20,000 pupils they were most of the time of the class.
template <typename F> void ForPupilsInParallel(size_t count, F fill) {
    ForRangesInParallel(count, kPupilsPerThread,
                        [&](size_t, size_t first, size_t last) { fill(first, last); });
}

// Fewer pupils than this a batch: their rows are made on a few threads at once.
constexpr size_t kPupilsPerBatch = 4 * kPupilsPerThread;

// The rows of the pupils counted (from first) that are shown, with their drills counted.
std::vector<ClassRow> BatchRows(const std::vector<PupilDrills>& counts, size_t first) {
    std::vector<ClassRow> rows;
    rows.reserve(static_cast<size_t>(std::count_if(
        counts.begin(), counts.end(), [](const PupilDrills& c) { return c.Shown(); })));
    for (size_t i = 0; i < counts.size(); ++i) {
        const PupilDrills& c = counts[i];
        if (!c.Shown())
            continue;
        ClassRow& row = rows.emplace_back();
        row.pupil = static_cast<uint32_t>(first + i);
        row.drills = c.drills;
        row.firstStamp = c.firstStamp;
        row.lastStamp = c.lastStamp;
        row.asked = c.asked;
        row.wrong = c.wrong;
    }
    return rows;
}

// The rows of the pupils [first, last), with all their figures.
std::vector<ClassRow> MakeBatch(const Progress& progress, int32_t operation, double fluentSeconds,
                                size_t first, size_t last) {
    const std::vector<PupilDrills> counts = CountDrills(progress, operation, first, last);
    std::vector<size_t> start;
    const std::vector<double> means = DrillMeans(progress, operation, counts, first, start);
    std::vector<ClassRow> rows = BatchRows(counts, first);
    ForPupilsInParallel(rows.size(), [&](size_t from, size_t to) {
        std::vector<double> earlier;
        std::array<std::vector<uint32_t>, kTableCount> ms;
        for (size_t i = from; i < to; ++i) {
            ClassRow& row = rows[i];
            const size_t at = row.pupil - first;
            FillMeans(row, means.data() + start[at], means.data() + start[at + 1], earlier);
            FillTables(row, progress.Facts(row.pupil, operation), fluentSeconds, ms);
        }
    });
    return rows;
}

} // namespace

ClassSummary SummarizeClassInBatches(const Progress& progress, int32_t operation,
                                     double fluentSeconds,
                                     const std::function<void(std::vector<ClassRow>&)>& take) {
    ClassSummary summary;
    summary.operation = operation;
    summary.fluentSeconds = fluentSeconds;
    const std::vector<bool> shown = Outline(progress, operation, summary);
    const auto begin = shown.begin();
    for (size_t first = 0; first < shown.size(); first += kPupilsPerBatch) {
        const size_t last = std::min(shown.size(), first + kPupilsPerBatch);
        const auto end = begin + static_cast<std::ptrdiff_t>(last);
        if (std::find(begin + static_cast<std::ptrdiff_t>(first), end, true) == end)
            continue; // nobody of the batch has a row
        std::vector<ClassRow> rows = MakeBatch(progress, operation, fluentSeconds, first, last);
        take(rows);
    }
    return summary;
}

ClassSummary SummarizeClass(const Progress& progress, int32_t operation, double fluentSeconds) {
    // All the pupils in one batch: counted in one pass over the drills, and the rows made in
    // the room they need.
    ClassSummary summary;
    summary.operation = operation;
    summary.fluentSeconds = fluentSeconds;
    Outline(progress, operation, summary);
    summary.rows = MakeBatch(progress, operation, fluentSeconds, 0, progress.pupils.size());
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
