#pragma once
// The results log that every finished drill leaves: 1443 bytes in the results folder, named
// "YYYYMMDD HHMMSS <letter> <name>", holding the 100 answer records and the operation.
#include <ctime>
#include <optional>
#include <string>

#include "results/AnswerInfo.h"
#include "results/Errors.h"
#include "results/LogName.h"

namespace pelmora {

constexpr std::string_view kResultsLogSignature = "8AF65B21_E86C_11D4_9404_0010A4D12DCA";
constexpr uint16_t kResultsLogVersion = 2;
constexpr size_t kResultsLogSize = 1443;

// The program folder (ending in '/') followed by "results".
std::string ResultsFolder(const std::string& directory);
// Practice rounds keep their logs, in the same form, in this folder inside the results folder:
// a reader of the results folder that knows of practice reads them as practice rounds, and one
// that does not (a copy of an older program, which passes over subfolders) sees none of them,
// so none is ever taken for a drill, ranked or charted. The saved-results browser opens them
// there as any log.
constexpr std::string_view kPracticeFolderName = "practice";
// The practice folder of a results folder (given without a trailing '/').
std::string PracticeFolder(const std::string& resultsFolder);
// Paths below take the results folder itself, without a trailing '/' (settings/Location.h
// chooses it: beside the program is one of its places). The file is named by LogFileName.
std::string ResultsLogPath(const std::string& folder, const std::tm& local, int32_t operation,
                           const std::string& name);

// The whole file as the writer stores it.
std::vector<uint8_t> EncodeResultsLog(const AnswerRecords& answers, int32_t operation);

// How many seconds past its own a log may move when the names are taken.
constexpr int kMaxLaterSeconds = 3600;

// Where a log went, or why it could not go anywhere.
struct SavedLog {
    std::string path;                 // the log's path; on an error, the one that was refused
    std::optional<ErrorReport> error; // for the window to show
};

// Creates the folder when it is missing, then writes the log as a new file named after the
// local time given. A log never replaces anything: where the name is taken (the same pupil
// finishing in the same second on another machine, or anything else under that name), the log
// takes the next second's name that is free, in the same form, so every reader reads it.
SavedLog SaveResultsLog(const std::string& folder, int32_t operation, const std::string& name,
                        const AnswerRecords& answers, const std::tm& local);
// SaveResultsLog's error alone.
std::optional<ErrorReport> WriteResultsLog(const std::string& folder, int32_t operation,
                                           const std::string& name, const AnswerRecords& answers,
                                           const std::tm& local);

struct ResultsLogRead {
    enum class Status {
        CannotOpen, // missing, a folder, or held by another copy: nothing is shown
        NotALog,    // another signature, or an operation the program does not know
        Damaged,    // ends early or holds a record of an unknown version
        NoRecords,  // version 0: nothing follows the version word
        Log,
    };
    Status status = Status::CannotOpen;
    AnswerRecords records{};          // beyond the stored count: unanswered
    int32_t operation = 1;            // version 1 logs count as multiplication
    std::optional<ErrorReport> error; // why, for CannotOpen and Damaged
};

ResultsLogRead ReadResultsLog(const std::string& path);
// The log named name in the open folder descriptor (FolderEntries); path names it in errors.
ResultsLogRead ReadResultsLog(int folder, const char* name, const std::string& path);
ResultsLogRead ParseResultsLog(ByteSource& source);

// What a reader says of a file read from path that shows no answers: the error (naming the
// file), "no results log" or "holds no answers"; nullopt for a log with answers.
std::optional<std::string> WhyNoAnswers(const ResultsLogRead& log, const std::string& path);

} // namespace pelmora
