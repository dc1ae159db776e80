#pragma once
// Progress across drills: what a set of results logs says about each pupil's drills and each
// fact (pupil, operation, problem) over time. The date, time and name come from the log's file
// name (results/LogName.h), so a log must keep the name the drill gave it; everything else from
// its contents.
//
//   review/Progress.h         the aggregate, and ReadProgress, which makes it from files and
//                             folders (review/ProgressReader.cpp: a few threads, batch by batch)
//   review/FactStats.h        one fact: its counters, latest answers, median and trend
//   review/ProgressBuilder.h  collects logs one at a time into the aggregate
//   review/ProgressText.h     the texts that the window and pelmora-review both show
//
// Memory stays bounded over any number of logs: a drill keeps a fixed summary, and a fact keeps
// counters plus only its latest answers.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "results/LogName.h"
#include "results/Operations.h"
#include "review/FactStats.h"
#include "review/ProgressText.h"

namespace pelmora {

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
    int8_t operation = kMultiplication;

    // As the drill ranks it, on the sum of the answer times: a log holds no elapsed time.
    uint64_t Score() const { return totalMs + uint64_t{kWrongPenaltyMs} * wrong; }
};

struct Progress {
    std::vector<std::string> pupils;  // as the file names spell them, in name order
    std::vector<DrillSummary> drills; // in date order (then pupil, then operation)
    // Keyed by pupil index and operation.
    std::map<std::pair<uint32_t, int32_t>, FactMap> facts;
    struct Failure {
        std::string path;
        std::string why;
    };
    std::vector<Failure> failures; // files that could not be read, in the order given

    // The pupil's index, if any log names them.
    std::optional<uint32_t> Pupil(const std::string& name) const;
    const FactMap* Facts(uint32_t pupil, int32_t operation) const;
    // When the fact was last asked: the date of its newest answer's drill; 0 if never.
    int64_t LastStamp(const FactStats& fact) const;
    // Median seconds over the medians of the pupil's facts under an operation: their own pace.
    double PupilMedian(uint32_t pupil, int32_t operation) const;
    size_t DrillCount(uint32_t pupil, int32_t operation) const;
};

// Reads every path given, in that order; a folder stands for its files as results/
// FolderEntries.h says. A file named as a log that holds none, a log named otherwise and any
// file that cannot be read become failures; a file of another kind in a folder is passed over.
Progress ReadProgress(const std::vector<std::string>& paths);

} // namespace pelmora
