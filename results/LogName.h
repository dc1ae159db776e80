#pragma once
// The file name of a results log, "YYYYMMDD HHMMSS L name": the local date and time at which the
// drill ended, the operation's letter and the pupil's name. The writer composes it and every
// reader takes it apart by one layout (LogName.cpp), so what is written is what is read.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "results/Operations.h"

namespace pelmora {

// The pupil's name follows "YYYYMMDD HHMMSS L "; a file name holds at most 255 bytes.
constexpr size_t kResultsLogNameStart = 18;
constexpr size_t kMaxFileNameBytes = 255;

// A log's file name taken apart. The stamp is YYYYMMDDHHMMSS as a number, so it sorts by time.
struct LogName {
    int64_t stamp = 0;
    char letter = OperationLetter(kMultiplication);
    std::string name;
};

// The file name of the log of a drill of the operation that ended at the local time given.
std::string LogFileName(const std::tm& local, int32_t operation, std::string_view name);

// The name part of a path (after the last '/') read as a log's file name; nullopt when it is
// none.
std::optional<LogName> ParseLogName(std::string_view path);
bool IsResultsLogName(std::string_view fileName);

// "2026-12-18 10:15:00"
std::string StampText(int64_t stamp);

} // namespace pelmora
