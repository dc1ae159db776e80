#pragma once
// The texts the progress window's parts share, as Qt strings.
#include <QString>
#include <cstdint>
#include <string>

#include "review/Progress.h"

namespace pelmora {

inline QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// "1 drill", "45 drills"
inline QString DrillsText(size_t n) {
    return n == 1 ? QStringLiteral("1 drill") : QStringLiteral("%1 drills").arg(n);
}

// A drill's date, "2026-12-18"
inline QString DateText(int64_t stamp) {
    return Text(StampText(stamp).substr(0, 10));
}

} // namespace pelmora
