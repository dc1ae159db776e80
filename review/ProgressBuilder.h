#pragma once
// Collects logs into a Progress one at a time, in any order; Finish puts drills and pupils in
// order.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "results/LogName.h"
#include "results/ResultsLog.h"
#include "review/Progress.h"

namespace pelmora {

// The drills to keep: those of these pupils (as the file names spell them) and of these
// operations; an empty list keeps all.
struct ProgressFilter {
    std::vector<std::string> names;
    std::vector<int32_t> operations;
};

// What the aggregate is wanted for: the drill summaries alone (pelmora-review --progress) need
// none of the facts, which are nearly all of its memory over many pupils.
enum class ProgressParts { DrillsAndFacts, DrillsOnly };

// What the builder makes of a file before it files it: passed over, a failure with its reason,
// or a drill's name and summary (all but its pupil's index). Made on a reading thread, so that
// the one that collects does little more than file it.
struct PreparedLog {
    enum class Verdict { PassedOver, Failed, Kept };
    Verdict verdict = Verdict::PassedOver;
    std::string why; // Failed
    LogName name;    // Kept
    DrillSummary drill;
};

class ProgressBuilder {
public:
    ProgressBuilder() = default;
    explicit ProgressBuilder(ProgressFilter filter,
                             ProgressParts parts = ProgressParts::DrillsAndFacts)
        : m_filter(std::move(filter)), m_keepsFacts(parts == ProgressParts::DrillsAndFacts) {}

    // Whether the file at path may hold a drill to keep: another pupil's log need not be read.
    bool Wants(std::string_view path) const;
    // The file at path as it was read (a practice round's, from a practice folder). One that
    // holds no drill to keep is recorded as a failure with the reason, except a file of another
    // kind in a folder, which is passed over.
    void Add(const std::string& path, const ResultsLogRead& log, bool inFolder,
             bool practice = false);
    // That Add in two steps: Prepare reads only the filter, so it may run on any thread while
    // another adds; the second Add files what it made, with the log's records.
    PreparedLog Prepare(const std::string& path, const ResultsLogRead& log, bool inFolder,
                        bool practice = false) const;
    void Add(const std::string& path, const PreparedLog& prepared, const AnswerRecords& records);
    // A log already read, as its name and records say (an operation of 0 to 3, as the reader
    // gives). Throws std::length_error for a pupil beyond DrillSummary::kMaxPupils, which the
    // path's Add records as a failure instead.
    // A practice round's answers count for the facts as a drill's do; the round is kept as
    // practice, never counted as a drill.
    void Add(const LogName& name, int32_t operation, const AnswerRecords& records,
             bool practice = false);
    void Fail(const std::string& path, const std::string& why);
    const std::vector<Progress::Failure>& Failures() const { return m_progress.failures; }
    Progress Finish() &&;

private:
    bool KeepsPupil(const std::optional<LogName>& name) const;
    bool HasRoomFor(const std::string& name) const;
    uint32_t PupilIndex(const std::string& name);
    void File(const std::string& name, DrillSummary drill, const AnswerRecords& records);
    // The pupil's facts under the operation, made when first asked for.
    FactMap& Facts(uint32_t pupil, int32_t operation);

    ProgressFilter m_filter;
    bool m_keepsFacts = true;
    Progress m_progress;
    std::map<std::string, uint32_t, std::less<>> m_pupilIndex;
    // Where each pupil's facts under each operation are in Progress::facts, plus one; 0 for none.
    std::vector<uint32_t> m_factsAt;
};

} // namespace pelmora
