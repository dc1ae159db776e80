#pragma once
// The instant the file tests end their drills at: a fixed local time, so a log's name is known.
#include <ctime>

namespace pelmora::test {

inline std::tm Noon() {
    std::tm t{};
    t.tm_year = 126; // 2026
    t.tm_mon = 11;   // December
    t.tm_mday = 18;
    t.tm_hour = 12;
    return t;
}

} // namespace pelmora::test
