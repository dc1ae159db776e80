/*
 * Builds the multi-line text of one fact's history, or a two-line text where there are no
 * statistics to read. WindowFactHistory appends the parts in order (fact, counts, median and best,
 * trend, latest answers) and stops after the second if the fact was never asked. Parts after the
 * first line bring their own leading newline, so a part left out leaves no blank line.
 */
#include "progress/FactHistory.h"

#include <QCoreApplication>
#include <cmath>

#include "progress/ProgressWindowText.h"
#include "review/ProgressText.h"
#include "ui/Languages.h"

namespace pelmora {

namespace {

// Every text is marked where it stands, for lupdate.
QString Tr(const char* text) {
    // The context must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup misses
    // and the English text is shown.
    return QCoreApplication::translate("pelmora::FactMapView", text);
}

QString Seconds(double seconds) {
    return Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView", "%1 s")).arg(LocalSecondsText(seconds));
}

// The last ten answers, one a line, those of a practice round marked: a round is no drill.
QString LatestAnswers(const Progress& progress, const FactStats& fact) {
    QString text;
    // The size is compared before subtracting because size_t would wrap below zero. With 13
    // answers from is 3 and entries 3 to 12 are shown; with 4 it is 0.
    const size_t from = fact.latest.size() > 10 ? fact.latest.size() - 10 : 0;
    for (size_t i = from; i < fact.latest.size(); ++i) {
        const FactAnswer& a = fact.latest[i];
        // The index is not checked, so fact must belong to this same progress.
        const DrillSummary& drill = progress.drills[a.drill];
        const char* line = nullptr;
        if (drill.IsDrill())
            line = a.wrong ? QT_TRANSLATE_NOOP("pelmora::FactMapView", "%1  %2  wrong")
                           : QT_TRANSLATE_NOOP("pelmora::FactMapView", "%1  %2");
        else
            line = a.wrong ? QT_TRANSLATE_NOOP("pelmora::FactMapView", "%1  %2  wrong  (practice)")
                           : QT_TRANSLATE_NOOP("pelmora::FactMapView", "%1  %2  (practice)");
        text += QLatin1Char('\n') + Tr(line).arg(DateTimeText(drill.stamp), Seconds(a.ms / 1000.0));
    }
    return text;
}

} // namespace

QString WindowFactHistory(const Progress& progress, const FactStats& fact, int32_t p,
                          int32_t operation) {
    QString text = Text(FactText(p, operation)) + QLatin1Char('\n');
    if (fact.asked == 0)
        return text + Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView", "not asked yet"));
    // English keeps its two wordings; a translation gives each count its plural form.
    text += fact.asked == 1
                ? Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView", "asked 1 time, %1 wrong"))
                      .arg(fact.wrong)
                : QCoreApplication::translate("pelmora::FactMapView", "asked %n times, %1 wrong",
                                              nullptr, fact.asked)
                      .arg(fact.wrong);
    const double median = fact.Median();
    const QString none = QStringLiteral("-");
    // A NaN median or a bestMs of 0 means there is no such figure, and a dash stands in for it.
    text += QLatin1Char('\n') + Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView", "median %1, best %2"))
                                    .arg(std::isnan(median) ? none : Seconds(median),
                                         fact.bestMs ? Seconds(fact.bestMs / 1000.0) : none);
    // A NaN recent figure means no trend, and the whole line is left out.
    if (const FactStats::Trend t = fact.GetTrend(); !std::isnan(t.recent)) {
        // Positive is slower, negative faster; 0 gives both figures without a verdict.
        const int direction = fact.TrendDirection();
        text +=
            QLatin1Char('\n') +
            (direction > 0 ? Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView",
                                                  "last three %1 against %2 before: slower"))
             : direction < 0
                 ? Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView",
                                        "last three %1 against %2 before: faster"))
                 : Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView", "last three %1 against %2 before")))
                .arg(Seconds(t.recent), Seconds(t.earlier));
    }
    return text + LatestAnswers(progress, fact);
}

QString NotAskedFactHistory(int32_t p, int32_t operation) {
    return Text(FactText(p, operation)) + QLatin1Char('\n') +
           Tr(QT_TRANSLATE_NOOP("pelmora::FactMapView", "not asked yet"));
}

} // namespace pelmora
