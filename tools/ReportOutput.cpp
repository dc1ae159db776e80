/*
 * Turns one read log into plain report text at the end of the caller's string: wrong answers, slow
 * answers, then the mean and standard deviation.
 */
#include "tools/ReportOutput.h"

#include "review/Analysis.h"

namespace pelmora {

void AppendReport(const ResultsLogRead& log, std::string& out) {
    const Analysis a = AnalyzeTimes(log.records);
    ReviewLists lists = FillLists(log.records, a, log.operation);
    // Sorted before the loops below, which print in list order.
    SortAsListShows(lists.wrong);
    SortAsListShows(lists.slow);
    out += "These were wrong...\n";
    for (const auto& line : lists.wrong)
        out += line + '\n';
    out += "These were slow...\n";
    for (const auto& line : lists.slow)
        out += line + '\n';
    out += "Average Speed (seconds) per Problem: " + a.average + '\n';
    out += "Standard Deviation (seconds) " + a.stdDev + '\n';
}

} // namespace pelmora
