#pragma once
// The texts the progress window's parts share, as Qt strings.
#include <QCoreApplication>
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
    // English keeps its two wordings; a translation gives each count its plural form.
    const int count = static_cast<int>(n);
    if (count == 1)
        return QCoreApplication::translate("pelmora::ProgressDlg", "1 drill");
    return QCoreApplication::translate("pelmora::ProgressDlg", "%n drills", nullptr, count);
}

// A drill's date, "2026-12-18"
inline QString DateText(int64_t stamp) {
    return Text(StampText(stamp).substr(0, 10));
}

} // namespace pelmora
