#include "results/ResultsLog.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/File.h"
#include "results/Operations.h"

namespace pelmora {

std::string ResultsFolder(const std::string& directory) {
    return directory + "results";
}

std::string ResultsLogPath(const std::string& folder, const std::tm& local, int32_t operation,
                           const std::string& name) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "/%04d%02d%02d %02d%02d%02d %c ", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  OperationLetter(operation));
    return folder + stamp + name;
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

ResultsLogRead ReadResultsLog(const std::string& path) {
    File file;
    if (const int err = file.Open(path, FileMode::Read)) {
        ResultsLogRead result;
        result.error = CFileException(err, path).Report();
        return result;
    }
    FileSource source(file, path);
    ResultsLogRead result;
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

} // namespace pelmora
