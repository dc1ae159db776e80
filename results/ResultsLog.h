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
// Paths below take the results folder itself, without a trailing '/' (settings/Location.h
// chooses it: beside the program is one of its places). The file is named by LogFileName.
std::string ResultsLogPath(const std::string& folder, const std::tm& local, int32_t operation,
                           const std::string& name);

// The whole file as the writer stores it.
std::vector<uint8_t> EncodeResultsLog(const AnswerRecords& answers, int32_t operation);

// Creates the folder when it is missing, then writes the log under the local time given. The
// error, if any, is for the window to show; a write that fails after the open is reported too.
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
