#include "results/LogName.h"

#include <algorithm>
#include <cstdio>

namespace pelmora {

namespace {

// A log's file name up to the pupil's name. Each run of one symbol is a number of as many
// digits: Y the year, M the month, D the day, h the hour, m the minute, s the second. L is the
// operation's letter, and a blank is a blank.
constexpr std::string_view kLayout = "YYYYMMDD hhmmss L ";
static_assert(kLayout.size() == kResultsLogNameStart);

constexpr char kLetter = 'L';

bool IsNumber(char symbol) {
    return symbol != ' ' && symbol != kLetter;
}

struct Range {
    int least, most;
};

// The values a number may take; the local time may give a leap second.
Range RangeOf(char symbol) {
    switch (symbol) {
    case 'M':
        return {1, 12};
    case 'D':
        return {1, 31};
    case 'h':
        return {0, 23};
    case 'm':
        return {0, 59};
    case 's':
        return {0, 60};
    default:
        return {0, 9999};
    }
}

int ValueOf(const std::tm& local, char symbol) {
    switch (symbol) {
    case 'Y':
        return local.tm_year + 1900;
    case 'M':
        return local.tm_mon + 1;
    case 'D':
        return local.tm_mday;
    case 'h':
        return local.tm_hour;
    case 'm':
        return local.tm_min;
    default:
        return local.tm_sec;
    }
}

// Where the run of the symbol at i ends.
size_t RunEnd(size_t i) {
    return std::min(kLayout.find_first_not_of(kLayout[i], i), kLayout.size());
}

} // namespace

std::string LogFileName(const std::tm& local, int32_t operation, std::string_view name) {
    std::string text(kLayout);
    for (size_t i = 0; i < kLayout.size(); i = RunEnd(i)) {
        const char symbol = kLayout[i];
        if (symbol == kLetter) {
            text[i] = OperationLetter(operation);
        } else if (IsNumber(symbol)) {
            // Within its digits, so that no part of the name moves (a clock past the year 9999).
            const Range range = RangeOf(symbol);
            int value = std::clamp(ValueOf(local, symbol), range.least, range.most);
            for (size_t k = RunEnd(i); k-- > i; value /= 10)
                text[k] = static_cast<char>('0' + value % 10);
        }
    }
    text += name;
    return text;
}

std::optional<LogName> ParseLogName(std::string_view path) {
    const size_t slash = path.rfind('/');
    const std::string_view text = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // The layout, then at least one character of the pupil's name.
    if (text.size() <= kLayout.size())
        return std::nullopt;
    LogName log;
    for (size_t i = 0; i < kLayout.size(); i = RunEnd(i)) {
        const char symbol = kLayout[i];
        if (symbol == kLetter) {
            if (!OperationOfLetter(text[i]))
                return std::nullopt;
            log.letter = text[i];
        } else if (IsNumber(symbol)) {
            int value = 0;
            for (size_t k = i; k < RunEnd(i); ++k) {
                if (text[k] < '0' || text[k] > '9')
                    return std::nullopt;
                value = value * 10 + (text[k] - '0');
                log.stamp = log.stamp * 10 + (text[k] - '0');
            }
            const Range range = RangeOf(symbol);
            if (value < range.least || value > range.most)
                return std::nullopt;
        } else if (text[i] != symbol) {
            return std::nullopt;
        }
    }
    log.name = std::string(text.substr(kLayout.size()));
    return log;
}

bool IsResultsLogName(std::string_view fileName) {
    return ParseLogName(fileName).has_value();
}

std::string StampText(int64_t stamp) {
    const auto date = static_cast<int>(stamp / 1000000), time = static_cast<int>(stamp % 1000000);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date / 10000,
                  date / 100 % 100, date % 100, time / 10000, time / 100 % 100, time % 100);
    return text;
}

} // namespace pelmora
