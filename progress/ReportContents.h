#pragma once
// What the two reports say, as blocks for the page flow (progress/PageFlow.h): the pupil's
// pictures, tables and slowest facts, or the class table. Inside the progress window's library.
#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <functional>
#include <string>

#include "progress/PageFlow.h"
#include "progress/ProgressReport.h"

class QFontMetricsF;

namespace pelmora {

// Sizes in points: the painter is scaled so that one unit is 1/72 inch on every device.
inline constexpr double kReportBody = 10, kReportSmall = 8, kReportHeading = 14;
QFont ReportFont(double size, bool bold = false);
QString ReportSeconds(double seconds);

// The heading above every page. A pupil's name in it is shortened, never what follows it.
struct ReportHeading {
    std::string name; // as stored; none for the class
    std::function<QString(const QString& shownName)> compose;
    // The heading as wide as `width` at most where the name can give way.
    QString Fitted(const QFontMetricsF& metrics, double width) const;
};

// room: the height a page has for the blocks, which the pictures share with the words.
Flow PupilFlow(const ReportInput& in, double width, double room, ReportHeading& heading);
Flow ClassFlow(const ReportInput& in, double width, ReportHeading& heading);

} // namespace pelmora
