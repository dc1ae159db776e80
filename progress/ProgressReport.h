#pragma once
// The progress window's report on paper: the pupil shown (the fact map, the drill chart, the
// fluent facts, each table's figures and the slowest facts in words) or the class view's table,
// laid out on the page the device has (A4 or US Letter portrait, or whatever a printer is set to),
// with the school's title line when the settings name one (Settings/ReportTitle), the date range
// and the page number on every page. The same painting goes to a printer and to a PDF file.
#include <QDate>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "review/ClassSummary.h"
#include "review/Mastery.h"

class QPagedPaintDevice;

namespace pelmora {

struct ReportInput {
    const Progress* progress = nullptr;
    int32_t operation = kMultiplication;
    // The pupil whose report it is; none: the class's, with its rows as the view orders them.
    std::optional<uint32_t> pupil;
    std::vector<ClassRow> rows;
    QDate today = QDate::currentDate();
    int unseenDays = 7;
    QString schoolTitle;                          // Settings/ReportTitle; empty: no such line
    double fluentSeconds = kDefaultFluentSeconds; // the bar a fluent fact is within
};

class ProgressReport {
public:
    // Paints every page on the device; returns the number of pages, 0 when the device could
    // not be painted on.
    static int Paint(QPagedPaintDevice& device, const ReportInput& input);
    // Writes the report as a PDF of the given page size, portrait; false when it could not be
    // written.
    static bool SavePdf(const QString& path, const ReportInput& input, QPageSize::PageSizeId size);
    // Letter where the locale's country uses it, A4 elsewhere.
    static QPageSize::PageSizeId DefaultPageSize();
    // Settings/ReportTitle as the settings store gives it; empty when unset.
    static QString SchoolTitle();
};

} // namespace pelmora
