#pragma once
// Progress across drills: what a set of results logs says about each pupil's drills and each
// fact (pupil, operation, problem) over time. The date, time and name come from the log's file
// name (results/LogName.h), so a log must keep the name the drill gave it; everything else from
// its contents.
//
//   review/Progress.h         the aggregate, and ReadProgress, which makes it from files and
//                             folders (review/ProgressReader.cpp: a few threads, batch by batch)
//   review/FactStats.h        one fact: its counters, latest answers, median and trend
//   review/FactMap.h          a pupil's facts under an operation, drill by drill
//   review/ProgressBuilder.h  collects logs one at a time into the aggregate
//   review/ProgressText.h     the texts that the window and pelmora-review both show
//
// Memory stays bounded over any number of logs: a drill keeps a fixed summary, and a fact keeps
// counters plus only its latest answers, held only for the facts answered.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "results/LogName.h"
#include "results/Operations.h"
#include "review/FactMap.h"
#include "review/ProgressText.h"

namespace pelmora {

// Laid out in 24 bytes: a million of them may be kept. The score is the drill's as the hall of
// fame would rank it, clamped as it clamps: one that large is nobody's real drill.
struct DrillSummary {
    static constexpr uint32_t kMaxPupils = 1u << 22;

    int64_t stamp : 48 = 0; // YYYYMMDDHHMMSS, as results/LogName.h reads it
    uint16_t asked : 7 = 0;
    uint16_t wrong : 7 = 0;
    uint16_t operation : 2 = kMultiplication;
    double mean = 0;           // seconds, as the response-time analysis computes them
    uint64_t totalMs : 31 = 0; // the answer times, without the stored extra millisecond
    uint64_t tables : 10 = 0;  // bit n-1: a problem of table n was asked
    uint64_t pupil : 22 = 0;   // index into Progress::pupils
    // A practice round (its log in the practice folder): its answers count for the facts, but it
    // is no drill, so nothing that counts, ranks or charts drills takes it.
    uint64_t practice : 1 = 0;

    bool IsDrill() const { return !practice; }

    // As the drill ranks it, on the sum of the answer times: a log holds no elapsed time.
    uint64_t Score() const {
        return std::min<uint64_t>(totalMs + uint64_t{kWrongPenaltyMs} * wrong, INT32_MAX);
    }
};
static_assert(sizeof(DrillSummary) == 24, "a million drills are kept");
static_assert(kProblemCount < (1 << 7), "asked and wrong count in seven bits");
static_assert(kOperationCount <= (1 << 2), "the operation in two bits");
static_assert(kTableCount <= 10, "the tables in ten bits");

struct Progress {
    std::vector<std::string> pupils; // as the file names spell them, in name order
    // In date order (then pupil, then operation). In blocks, not one array: a million of them
    // grow without a second, larger copy beside the first.
    std::deque<DrillSummary> drills;
    // Keyed by pupil index and operation, in key order. In blocks, not a tree: a node of its
    // own for each of 40,000 maps took 48 bytes more a map, and the maps never move.
    using FactsKey = std::pair<uint32_t, int32_t>;
    std::deque<std::pair<FactsKey, FactMap>> facts;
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
    // Drills only: practice rounds are not counted.
    size_t DrillCount(uint32_t pupil, int32_t operation) const;
};

// Reads every path given, in that order; a folder stands for its files as results/
// FolderEntries.h says, and for those of its practice folder (kPracticeFolderName, a real
// subfolder and never a link), read as practice rounds. A path given directly is read as it
// is, whatever its name. A file named as a log that holds none, a log named otherwise and any
// file that cannot be read become failures; a file of another kind in a folder is passed over.
Progress ReadProgress(const std::vector<std::string>& paths);

} // namespace pelmora
