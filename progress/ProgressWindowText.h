#pragma once
// The texts the progress window's parts share, as Qt strings.
#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <cstdint>
#include <string>

#include "review/ClassSummary.h"
#include "review/Progress.h"
#include "ui/Languages.h"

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

// "fluent: 64 of 100": a pupil's fluent facts among those of the map (or of the page)
inline QString FluentText(int fluent, int of) {
    return QCoreApplication::translate("pelmora::ProgressDlg", "fluent: %1 of %2")
        .arg(fluent)
        .arg(of);
}

// A drill's date in the language's short form, "12/18/26"
inline QString DateText(int64_t stamp) {
    return LocalDateText(QDate(static_cast<int>(stamp / 10000000000),
                               static_cast<int>(stamp / 100000000 % 100),
                               static_cast<int>(stamp / 1000000 % 100)));
}

// A drill's date and time of day in the language's short forms, "12/18/26 3:12 PM"
inline QString DateTimeText(int64_t stamp) {
    const QDate day(static_cast<int>(stamp / 10000000000),
                    static_cast<int>(stamp / 100000000 % 100),
                    static_cast<int>(stamp / 1000000 % 100));
    const QTime time(static_cast<int>(stamp / 10000 % 100), static_cast<int>(stamp / 100 % 100));
    return LocalDateTimeText(QDateTime(day, time));
}

// Whole days from a drill's stamp to a day, as the class view and its page count them;
// negative for a drill dated after it.
inline int DaysSince(int64_t stamp, QDate day) {
    return DaysBetween(stamp, day.year() * 10000 + day.month() * 100 + day.day());
}

} // namespace pelmora
