/*
 * Turns a fact's statistics into lines of text. FactHistoryText starts from FactText, stops early
 * for a fact not asked yet, and otherwise appends counts, times, trend and latest answers, with
 * its times written by SecondsText. Nothing is kept between calls.
 */
#include "review/ProgressText.h"

#include <cmath>

#include "results/Problems.h"
#include "review/Analysis.h"
#include "review/Progress.h"

namespace pelmora {

std::string FactText(int32_t p, int32_t operation) {
    const ProblemDescription d = DescribeProblem(p, operation);
    return NumberText(d.first) + ' ' + d.operatorText + " = " + NumberText(d.expected);
}

std::string SecondsText(double seconds) {
    if (std::isnan(seconds))
        return "-";
    // Not snprintf: its format parsing was most of the time of 20,000 pupils' grids.
    return FormatFixed(seconds, 1);
}

std::string FactHistoryText(const Progress& progress, const FactStats& fact, int32_t p,
                            int32_t operation, size_t answers) {
    std::string text = FactText(p, operation);
    if (fact.asked == 0)
        return text + "\nnot asked yet";
    text += "\nasked " + std::to_string(fact.asked) + (fact.asked == 1 ? " time, " : " times, ") +
            std::to_string(fact.wrong) + " wrong";
    // Without a right answer there is no time to give a unit to.
    const double median = fact.Median();
    text += "\nmedian " + (std::isnan(median) ? std::string("-") : SecondsText(median) + " s") +
            ", best " + (fact.bestMs ? SecondsText(fact.bestMs / 1000.0) + " s" : std::string("-"));
    if (const FactStats::Trend t = fact.GetTrend(); !std::isnan(t.recent)) {
        // TrendDirection must stay within -1 to 1: adding one makes it the index here, so -1 picks
        // ": faster" and 0 adds no word.
        static constexpr const char* kWords[] = {": faster", "", ": slower"};
        text += "\nlast three " + SecondsText(t.recent) + " s against " + SecondsText(t.earlier) +
                " s before" + kWords[fact.TrendDirection() + 1];
    }
    // Subtracting only when there are more keeps the unsigned difference from wrapping: 14 answers
    // with a limit of 10 start at index 4, 6 answers at 0.
    const size_t from = fact.latest.size() > answers ? fact.latest.size() - answers : 0;
    for (size_t i = from; i < fact.latest.size(); ++i) {
        const FactAnswer& a = fact.latest[i];
        // a.drill indexes progress.drills without a range check, so fact must belong to this same
        // progress.
        const std::string date = StampText(progress.drills[a.drill].stamp).substr(0, 16);
        text += "\n" + date + "  " + SecondsText(a.ms / 1000.0) + " s" +
                (a.wrong ? "  wrong" : "") +
                (progress.drills[a.drill].IsDrill() ? "" : "  (practice)");
    }
    return text;
}

} // namespace pelmora
