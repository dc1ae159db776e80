/*
 * Writes a drill's answers to a log file and reads them back. Saving encodes the whole log in
 * memory first, then creates the file under the drill's time or a slightly later one. Both
 * ReadResultsLog forms open the file and pass it through ReadOpened to ParseResultsLog; failures
 * come back as a status and an error report, which WhyNoAnswers turns into words. EncodeResultsLog
 * and ParseResultsLog must agree on the order of the fields.
 */
#include "results/ResultsLog.h"

#include <cerrno>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/File.h"

namespace pelmora {

std::string ResultsFolder(const std::string& directory) {
    return directory + "results";
}

std::string PracticeFolder(const std::string& resultsFolder) {
    return resultsFolder + '/' + std::string(kPracticeFolderName);
}

std::string ResultsLogPath(const std::string& folder, const std::tm& local, int32_t operation,
                           const std::string& name) {
    return folder + '/' + LogFileName(local, operation, name);
}

// The operation comes after the records, where ParseResultsLog looks for it from version 2 on. A
// change of layout has to be made in both, with a new version number.
std::vector<uint8_t> EncodeResultsLog(const AnswerRecords& answers, int32_t operation) {
    ArchiveWriter ar;
    ar << kResultsLogSignature << kResultsLogVersion << static_cast<uint16_t>(kProblemCount);
    for (const CAnswerInfo& record : answers)
        record.Serialize(ar);
    ar << static_cast<uint16_t>(operation);
    return ar.Bytes();
}

namespace {

// The local time some seconds later, by the calendar alone (no zone, no change of clocks): the
// names a log takes when its own is taken.
std::tm SecondsLater(std::tm local, int seconds) {
    // timegm carries an overflow through the calendar: one second after 31 December 23:59:59 is 1
    // January 00:00:00 of the next year.
    local.tm_sec += seconds;
    local.tm_isdst = 0;
    const std::time_t asUtc = ::timegm(&local);
    std::tm next{};
    ::gmtime_r(&asUtc, &next);
    return next;
}

} // namespace

SavedLog SaveResultsLog(const std::string& folder, int32_t operation, const std::string& name,
                        const AnswerRecords& answers, const std::tm& local) {
    if (::access(folder.c_str(), F_OK) != 0)
        ::mkdir(folder.c_str(), 0777); // a failure shows at the creation
    // The first name uses the time untouched: passing it through timegm would turn a leap second,
    // 60, into the next minute's 0.
    const auto nameAt = [&](int later) {
        return ResultsLogPath(folder, later == 0 ? local : SecondsLater(local, later), operation,
                              name);
    };
    // The + 1 counts the drill's own second besides the later ones.
    SavedLog saved;
    if (const int err = CreateWith(EncodeResultsLog(answers, operation), kMaxLaterSeconds + 1,
                                   nameAt, saved.path))
        saved.error = CFileException(err, saved.path).Report();
    return saved;
}

std::optional<ErrorReport> WriteResultsLog(const std::string& folder, int32_t operation,
                                           const std::string& name, const AnswerRecords& answers,
                                           const std::tm& local) {
    return SaveResultsLog(folder, operation, name, answers, local).error;
}

// Archive errors end here as Damaged; file errors and a lack of memory pass through to ReadOpened.
// Records read before an error stay in the result, so look at the status before using them.
ResultsLogRead ParseResultsLog(ByteSource& source) {
    using Status = ResultsLogRead::Status;
    ResultsLogRead result;
    try {
        ArchiveReader ar(source);
        if (!ar.ReadSignature(kResultsLogSignature)) {
            result.status = Status::NotALog;
            return result;
        }
        uint16_t version = 0;
        ar >> version;
        // Version 0 has no records to read, so nothing after it is looked at.
        if (version == 0) {
            result.status = Status::NoRecords;
            return result;
        }
        uint16_t count = 0;
        ar >> count;
        // Only 100 problems exist; records beyond them are read past and dropped.
        CAnswerInfo spare;
        // With a count of 120, records 100 to 119 go to spare. They must still be read, as the
        // operation lies behind them.
        for (uint32_t i = 0; i < count; ++i)
            (i < kProblemCount ? result.records[i] : spare).Serialize(ar);
        // An older log names no operation, and the result keeps its default.
        if (version >= 2) {
            uint16_t operation = 0;
            ar >> operation;
            // Refused here, since Operation would quietly treat such an index as multiplication.
            if (operation > 3) {
                result.status = Status::NotALog;
                return result;
            }
            result.operation = operation;
        }
        result.status = Status::Log;
    } catch (const CArchiveException& e) {
        result.status = Status::Damaged;
        result.error = e.Report();
    }
    return result;
}

namespace {

// The log in a file whose open gave err; path names it in errors.
ResultsLogRead ReadOpened(File& file, int err, const std::string& path) {
    ResultsLogRead result;
    // A failed open sets only the error and leaves the status at its default; Damaged below is for
    // a file that did open.
    if (err) {
        result.error = CFileException(err, path).Report();
        return result;
    }
    FileSource source(file, path);
    try {
        return ParseResultsLog(source);
    } catch (const CFileException& e) {
        result.error = e.Report();
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported as this one file's error, so a reader of many logs can
        // go on to the next.
        result.error = CFileException(ENOMEM, path).Report();
    }
    result.status = ResultsLogRead::Status::Damaged;
    return result;
}

} // namespace

ResultsLogRead ReadResultsLog(const std::string& path) {
    File file;
    const int err = file.Open(path, FileMode::Read);
    return ReadOpened(file, err, path);
}

// The file is opened by its name within the open folder; path serves only for the messages.
ResultsLogRead ReadResultsLog(int folder, const char* name, const std::string& path) {
    File file;
    const int err = file.OpenToRead(folder, name);
    return ReadOpened(file, err, path);
}

// nullopt means that the log was read in full and its records can be used.
std::optional<std::string> WhyNoAnswers(const ResultsLogRead& log, const std::string& path) {
    using Status = ResultsLogRead::Status;
    switch (log.status) {
    case Status::CannotOpen:
    case Status::Damaged: {
        if (!log.error)
            return "cannot be read";
        // Works on a copy, as the name is filled in for the message only.
        ErrorReport report = *log.error;
        if (report.fileName.empty())
            report.fileName = path; // an archive error knows no file
        return report.Text();
    }
    case Status::NotALog:
        return "no results log";
    case Status::NoRecords:
        return "holds no answers";
    case Status::Log:
        break;
    }
    return std::nullopt;
}

} // namespace pelmora
