#pragma once
// Progress across drills: what a set of results logs says about each pupil's drills and each
// fact (pupil, operation, problem) over time. The date, time and name come from the log's file
// name, so a log must keep the name the drill gave it; everything else from its contents.
//
// Memory stays bounded over any number of logs: a drill keeps a fixed summary, and a fact keeps
// counters plus only its latest kKeptAnswers answers, which its median and trend are taken over.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/AnswerInfo.h"
#include "results/Operations.h"
#include "results/ResultsLog.h"

namespace pelmora {

// A log name "YYYYMMDD HHMMSS L name"; stamp is YYYYMMDDHHMMSS as a number, so it sorts by time.
struct LogName {
    int64_t stamp = 0;
    char letter = 'M';
    std::string name;
};

// The name part of a path (after the last '/') read as a log name; nullopt when it is none.
std::optional<LogName> ParseLogName(std::string_view path);
// "2026-12-18 10:15:00"
std::string StampText(int64_t stamp);

// Laid out small: 100,000 of them are kept.
struct DrillSummary {
    int64_t stamp = 0;
    uint64_t totalMs = 0; // the answer times, without the stored extra millisecond
    double mean = 0;      // seconds, as the response-time analysis computes them
    double sd = 0;
    uint32_t pupil = 0;  // index into Progress::pupils
    uint32_t added = 0;  // the order it was added in, which decides between equal stamps
    uint16_t tables = 0; // bit n-1: a problem of table n was asked
    int16_t asked = 0;
    int16_t wrong = 0;
    int8_t operation = 1;

    // As the drill ranks it, on the sum of the answer times: a log holds no elapsed time.
    uint64_t Score() const { return totalMs + uint64_t{kWrongPenaltyMs} * wrong; }
};

// One answer to a fact, in the fact's history.
struct FactAnswer {
    uint32_t ms = 0;        // the answer time, without the stored extra millisecond
    uint32_t drill : 31 {}; // index into Progress::drills
    uint32_t wrong : 1 {};
};

struct FactStats {
    static constexpr size_t kKeptAnswers = 100;

    uint32_t asked = 0;
    uint32_t wrong = 0;
    uint32_t bestMs = 0;            // the fastest correct answer; 0 while there is none
    int64_t lastStamp = 0;          // when it was last asked
    std::vector<FactAnswer> latest; // the latest kKeptAnswers answers, oldest first
    uint32_t oldest = 0;            // while the builder runs: where the ring of latest starts

    // Over the correct answers among the latest: their median in seconds (NaN without one).
    double Median() const;
    // The median of the last three correct answers and of the correct ones before them; both
    // NaN unless there are at least four.
    struct Trend {
        double recent;
        double earlier;
    };
    Trend GetTrend() const;
    // -1 when the last three are more than a tenth faster than before, 1 when more than a
    // tenth slower, 0 otherwise or without a trend.
    int TrendDirection() const;
};

// One pupil's facts under one operation, by problem index.
using FactMap = std::array<FactStats, kProblemCount>;

struct Progress {
    std::vector<std::string> pupils;  // as the file names spell them, in name order
    std::vector<DrillSummary> drills; // in date order (then pupil, then operation)
    // Keyed by pupil index and operation.
    std::map<std::pair<uint32_t, int32_t>, FactMap> facts;
    struct Failure {
        std::string path;
        std::string why;
    };
    std::vector<Failure> failures; // logs that could not be read, in the order given

    // The pupil's index, if any log names them.
    std::optional<uint32_t> Pupil(const std::string& name) const;
    const FactMap* Facts(uint32_t pupil, int32_t operation) const;
    // Median seconds over the medians of the pupil's facts under an operation: their own pace.
    double PupilMedian(uint32_t pupil, int32_t operation) const;
    size_t DrillCount(uint32_t pupil, int32_t operation) const;
};

// "1-10", "3", "2,5,7-9": the tables of a mask.
std::string TablesText(uint16_t tables);
// The problem as the drill asks it, with its answer: "7 x 8 = 56", "12 - 4 = 8".
std::string FactText(int32_t p, int32_t operation);
// Seconds with one decimal, "-" for NaN.
std::string SecondsText(double seconds);

// What a fact's tooltip tells: the fact, its counts, median, best, trend, and its latest
// answers with their dates, newest last.
std::string FactHistoryText(const Progress& progress, const FactStats& fact, int32_t p,
                            int32_t operation, size_t answers = 10);

// The 10 x 10 grid for a terminal: rows the table, columns the other number, each cell the
// median seconds with '*' where an answer was wrong; then the slowest facts, slowest first.
std::string FactGridText(const FactMap& facts, int32_t operation, size_t slowest = 10);

// Collects logs one at a time, in any order; Finish puts drills and pupils in order.
class ProgressBuilder {
public:
    // Reads the log at path; a failure is recorded, never thrown.
    void Add(const std::string& path);
    // The log at path as it was read.
    void Add(const std::string& path, const ResultsLogRead& log);
    // A log already read, as its name and records say.
    void Add(const LogName& name, int32_t operation, const AnswerRecords& records);
    void Fail(const std::string& path, const std::string& why);
    Progress Finish() &&;

private:
    uint32_t PupilIndex(const std::string& name);
    void Keep(FactStats& fact, FactAnswer answer, int64_t stamp);

    Progress m_progress;
    std::map<std::string, uint32_t, std::less<>> m_pupilIndex;
};

// Reads every path given. A folder stands for the files in it named as the drill names its logs
// (hall of fame files, dot-files and anything else named otherwise are not logs). The files are
// read a batch at a time on a few threads and added in the order listed.
Progress ReadProgress(const std::vector<std::string>& paths);

// The median of some times in ms, in seconds; NaN when there are none. Reorders its argument.
double MedianSeconds(std::vector<uint32_t>& ms);

} // namespace pelmora
