#pragma once
// Collects logs into a Progress one at a time, in any order; Finish puts drills and pupils in
// order.
#include <functional>
#include <map>
#include <string>

#include "results/LogName.h"
#include "results/ResultsLog.h"
#include "review/Progress.h"

namespace pelmora {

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

} // namespace pelmora
