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

std::string ResultsLogPath(const std::string& folder, const std::tm& local, int32_t operation,
                           const std::string& name) {
    return folder + '/' + LogFileName(local, operation, name);
}

std::vector<uint8_t> EncodeResultsLog(const AnswerRecords& answers, int32_t operation) {
    ArchiveWriter ar;
    ar << kResultsLogSignature << kResultsLogVersion << static_cast<uint16_t>(kProblemCount);
    for (const CAnswerInfo& record : answers)
        record.Serialize(ar);
    ar << static_cast<uint16_t>(operation);
    return ar.Bytes();
}

std::optional<ErrorReport> WriteResultsLog(const std::string& folder, int32_t operation,
                                           const std::string& name, const AnswerRecords& answers,
                                           const std::tm& local) {
    if (::access(folder.c_str(), F_OK) != 0)
        ::mkdir(folder.c_str(), 0777); // a failure shows at the open
    const std::string path = ResultsLogPath(folder, local, operation, name);
    // A log of the same name (the same pupil, the same second) is replaced whole: until the
    // new one is in place, the old one stays as it was.
    File file;
    if (const int err = file.Open(path, FileMode::Replace))
        return CFileException(err, path).Report();
    // Only a file that reads as a log may be rewritten in place, where the folder refuses the
    // replacement: anything else under the name is not ours to overwrite.
    InPlace inPlace = InPlace::Allowed; // an empty file holds nothing to lose
    if (file.Size() > 0) {
        using Status = ResultsLogRead::Status;
        inPlace = InPlace::Refused;
        try {
            FileSource source(file, path);
            const Status status = ParseResultsLog(source).status;
            if (status == Status::Log || status == Status::NoRecords)
                inPlace = InPlace::Allowed;
        } catch (const std::exception&) {
            // a device error or no memory: not known to be ours, so left alone
        }
    }
    if (const int err = file.ReplaceWith(EncodeResultsLog(answers, operation), inPlace))
        return CFileException(err, path).Report();
    return std::nullopt;
}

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
        if (version == 0) {
            result.status = Status::NoRecords;
            return result;
        }
        uint16_t count = 0;
        ar >> count;
        // Only 100 problems exist; records beyond them are read past and dropped.
        CAnswerInfo spare;
        for (uint32_t i = 0; i < count; ++i)
            (i < kProblemCount ? result.records[i] : spare).Serialize(ar);
        if (version >= 2) {
            uint16_t operation = 0;
            ar >> operation;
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

ResultsLogRead ReadResultsLog(int folder, const char* name, const std::string& path) {
    File file;
    const int err = file.OpenToRead(folder, name);
    return ReadOpened(file, err, path);
}

std::optional<std::string> WhyNoAnswers(const ResultsLogRead& log, const std::string& path) {
    using Status = ResultsLogRead::Status;
    switch (log.status) {
    case Status::CannotOpen:
    case Status::Damaged: {
        if (!log.error)
            return "cannot be read";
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
