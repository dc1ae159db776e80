#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "progress/DrillChart.h"
#include "progress/FactMapView.h"
#include "progress/ProgressWindowText.h"
#include "progress/ReportContents.h"
#include "review/ProgressText.h"
#include "ui/Languages.h"

// The pupil's report: the map and the chart as large as the page leaves them, each table's
// figures in words and the slowest facts.
namespace pelmora {

namespace {

// Each text names its context at the call: lupdate reads only the calls it knows.

// A widget drawn at three times its size, so that it stays sharp on paper.
QImage Snapshot(QWidget& widget, QSize size) {
    widget.resize(size);
    widget.ensurePolished();
    QImage image(size * 3, QImage::Format_RGB32);
    image.setDevicePixelRatio(3);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

QString TableText(const ClassTable& table, int t) {
    return table.asked == 0
               ? QCoreApplication::translate("ProgressReport", "Table %1: not asked").arg(t + 1)
               : QCoreApplication::translate("ProgressReport",
                                             "Table %1: median %2 s, %3 of %4 answers wrong")
                     .arg(t + 1)
                     .arg(ReportSeconds(table.median))
                     .arg(table.wrong)
                     .arg(table.asked);
}

// Each table in words: what the map's rows add up to. Tables 1 to 5 on the left, 6 to 10 on
// the right.
void AddTables(std::vector<Block>& blocks, const ReportInput& in, uint32_t pupil) {
    const ClassSummary summary = SummarizeClass(*in.progress, in.operation);
    const auto row = std::find_if(summary.rows.begin(), summary.rows.end(),
                                  [&](const ClassRow& r) { return r.pupil == pupil; });
    blocks.push_back(TextBlock(QCoreApplication::translate("ProgressReport", "Tables"),
                               ReportFont(kReportBody, true)));
    if (row == summary.rows.end())
        return;
    for (int t = 0; t < kTableCount / 2; ++t)
        blocks.push_back(TextPairBlock(TableText(row->tables[static_cast<size_t>(t)], t),
                                       TableText(row->tables[static_cast<size_t>(t) + 5], t + 5),
                                       ReportFont(kReportBody)));
}

// The ten facts with the longest medians, longest first.
std::vector<int32_t> SlowestFacts(const FactMap& facts) {
    std::vector<int32_t> order;
    for (int32_t p = 0; p < kProblemCount; ++p)
        if (!std::isnan(facts[static_cast<size_t>(p)].Median()))
            order.push_back(p);
    std::stable_sort(order.begin(), order.end(), [&](int32_t x, int32_t y) {
        return facts[static_cast<size_t>(x)].Median() > facts[static_cast<size_t>(y)].Median();
    });
    order.resize(std::min<size_t>(order.size(), 10));
    return order;
}

void AddSlowestFacts(std::vector<Block>& blocks, const FactMap& facts, int32_t operation) {
    const std::vector<int32_t> order = SlowestFacts(facts);
    if (!order.empty()) {
        blocks.push_back(Gap(6));
        blocks.push_back(
            TextBlock(QCoreApplication::translate("ProgressReport", "The slowest facts"),
                      ReportFont(kReportBody, true)));
    }
    for (const int32_t p : order) {
        const FactStats& f = facts[static_cast<size_t>(p)];
        blocks.push_back(
            TextBlock(QCoreApplication::translate(
                          "ProgressReport", "%1: median %2 s, asked %3 times, %4 wrong, best %5 s")
                          .arg(Text(FactText(p, operation)))
                          .arg(ReportSeconds(f.Median()))
                          .arg(f.asked)
                          .arg(f.wrong)
                          .arg(ReportSeconds(f.bestMs / 1000.0)),
                      ReportFont(kReportBody)));
    }
}

} // namespace

Flow PupilFlow(const ReportInput& in, double width, double room, ReportHeading& heading) {
    const Progress& progress = *in.progress;
    const uint32_t pupil = *in.pupil;
    // A practice round is no drill: the facts count its answers, the chart and the count not.
    std::vector<DrillSummary> drills;
    for (const DrillSummary& d : progress.drills)
        if (d.pupil == pupil && d.operation == in.operation && d.IsDrill())
            drills.push_back(d);
    const FactMap* facts = progress.Facts(pupil, in.operation);
    FactMapView map;
    map.SetFacts(&progress, facts, in.operation, progress.PupilMedian(pupil, in.operation),
                 in.fluentSeconds);
    // The fluent facts in the heading, on every page: a line of their own would take the
    // pictures' room.
    heading.name = progress.pupils[pupil];
    heading.compose = [operation = in.operation, count = drills.size(),
                       fluent = FluentText(map.FluentCount(), kProblemCount)](const QString& name) {
        return QCoreApplication::translate("ProgressReport", "%1; %2")
            .arg(QCoreApplication::translate("ProgressReport", "%1, %2: %3")
                     .arg(name, OperationTitleText(operation), DrillsText(count)),
                 fluent);
    };
    QImage mapImage = Snapshot(map, map.sizeHint());
    DrillChart chart;
    chart.SetDrills(drills);
    QImage chartImage = Snapshot(chart, QSize(map.sizeHint().width(), chart.sizeHint().height()));

    Flow flow;
    AddTables(flow.blocks, in, pupil);
    if (facts)
        AddSlowestFacts(flow.blocks, *facts, in.operation);
    // The pictures as large as the page leaves them beside the words, within bounds: never
    // wider than most of the page, nor so small that a cell's figure cannot be read.
    double words = 0;
    for (const Block& b : flow.blocks)
        words += b.height;
    const double tall = static_cast<double>(mapImage.height()) / mapImage.width() +
                        static_cast<double>(chartImage.height()) / chartImage.width();
    const double pictureWidth = std::clamp((room - words - 16) / tall, width * 0.5, width * 0.8);
    flow.blocks.insert(flow.blocks.begin(), ImageBlock(std::move(chartImage), pictureWidth));
    flow.blocks.insert(flow.blocks.begin(), ImageBlock(std::move(mapImage), pictureWidth));
    return flow;
}

} // namespace pelmora
